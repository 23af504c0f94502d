/*
 * Frames JSON messages over a local socket. encode adds the version and operation and puts a
 * big-endian length in front. takeMessage peels whole frames off a growing buffer, and decode
 * checks their shape. readFrames passes socket data through these and emits each message in order.
 * The channel owns the socket and closes itself, emitting closed, when the peer disconnects or on
 * the first malformed frame.
 */
#include "assistant/client/AssistantChannel.h"

#include <QJsonDocument>
#include <QLocalSocket>
#include <QtEndian>

namespace {
constexpr auto kVersionKey = "v";
constexpr auto kOpKey = "op";
} // namespace

AssistantChannel::AssistantChannel(QLocalSocket *socket, QObject *parent)
    : QObject(parent), m_socket(socket) {
    socket->setParent(this);
    // A peer that never stops writing must not make us buffer without end.
    socket->setReadBufferSize(kMaxMessageBytes + kHeaderBytes);
    connect(socket, &QLocalSocket::readyRead, this, &AssistantChannel::readFrames);
    connect(socket, &QLocalSocket::disconnected, this, [this] {
        if (m_closed)
            return;
        m_closed = true;
        emit closed(QString());
    });
    // A socket handed over already disconnected leaves the channel closed without emitting closed,
    // so isOpen is false from the start.
    if (socket->state() == QLocalSocket::UnconnectedState) {
        m_closed = true;
        return;
    }
    // Bytes that arrived before readyRead was connected raise no new signal, so a queued
    // readFrames picks them up after the constructor returns.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &AssistantChannel::readFrames, Qt::QueuedConnection);
}

// Cuts the socket's signals to this channel, so a disconnect while the child socket is being
// destroyed does not reach the lambda that emits closed.
AssistantChannel::~AssistantChannel() {
    if (m_socket)
        m_socket->disconnect(this);
}

std::optional<QByteArray> AssistantChannel::encode(const QString &op, QJsonObject fields) {
    // These go in after the caller's fields, so any "v" or "op" the caller passed is overwritten.
    fields.insert(QLatin1String(kVersionKey), kVersion);
    fields.insert(QLatin1String(kOpKey), op);
    const QByteArray body = QJsonDocument(fields).toJson(QJsonDocument::Compact);
    if (body.size() > kMaxMessageBytes)
        return std::nullopt;
    QByteArray frame(kHeaderBytes, '\0');
    qToBigEndian(quint32(body.size()), frame.data());
    return frame + body;
}

QJsonObject AssistantChannel::decode(const QByteArray &body, QString *error) {
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parse);
    const auto fail = [error](const char *reason) {
        if (error)
            *error = QString::fromLatin1(reason);
        return QJsonObject();
    };
    if (parse.error != QJsonParseError::NoError || !document.isObject())
        return fail("a message that is not a JSON object");
    const QJsonObject message = document.object();
    // A missing or non-integer version reads as -1 and so never equals kVersion.
    if (message.value(QLatin1String(kVersionKey)).toInt(-1) != kVersion)
        return fail("a message of another format version");
    if (message.value(QLatin1String(kOpKey)).toString().isEmpty())
        return fail("a message without an operation");
    return message;
}

bool AssistantChannel::send(const QString &op, QJsonObject fields) {
    if (!isOpen())
        return false;
    const std::optional<QByteArray> frame = encode(op, std::move(fields));
    if (!frame)
        return false;
    m_socket->write(*frame);
    return true;
}

bool AssistantChannel::isOpen() const {
    return !m_closed && m_socket && m_socket->state() == QLocalSocket::ConnectedState;
}

void AssistantChannel::flush() {
    if (isOpen())
        m_socket->flush();
}

void AssistantChannel::close(const QString &reason) {
    if (m_closed)
        return;
    m_closed = true;
    m_buffer.clear();
    if (m_socket) {
        m_socket->disconnect(this);
        // Signals are cut before abort, so the socket's disconnected handler cannot emit a second
        // closed after this one.
        m_socket->abort();
    }
    emit closed(reason.isEmpty() ? QStringLiteral("closed") : reason);
}

AssistantChannel::Take AssistantChannel::takeMessage(QByteArray &buffer, QJsonObject *message,
                                                     QString *error) {
    if (buffer.size() < kHeaderBytes)
        return Take::Incomplete;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    // The length is checked before waiting for the body, so a header that announces too much fails
    // at once instead of leaving the read buffer to fill.
    if (length > kMaxMessageBytes) {
        *error = QStringLiteral("a message longer than %1 bytes").arg(kMaxMessageBytes);
        return Take::Malformed;
    }
    if (buffer.size() < kHeaderBytes + qsizetype(length))
        return Take::Incomplete;
    const QByteArray body = buffer.mid(kHeaderBytes, length);
    buffer.remove(0, kHeaderBytes + length);
    *message = decode(body, error);
    // The frame is already off the buffer either way. This relies on error being empty on entry,
    // because decode writes it only on failure.
    return error->isEmpty() ? Take::Message : Take::Malformed;
}

void AssistantChannel::readFrames() {
    if (m_closed || !m_socket)
        return;
    m_buffer += m_socket->readAll();
    // One read can carry several frames, so the loop takes them until one is incomplete; a partial
    // frame stays in m_buffer for the next read.
    while (!m_closed) {
        QJsonObject message;
        QString error;
        switch (takeMessage(m_buffer, &message, &error)) {
        case Take::Incomplete:
            return;
        case Take::Malformed:
            close(error);
            return;
        case Take::Message:
            break;
        }
        // The receiver may close the channel, or delete it later, from here.
        const QPointer<AssistantChannel> self(this);
        emit messageReceived(message.value(QLatin1String(kOpKey)).toString(), message);
        // If a receiver deleted the channel, its members must not be touched again, so the loop
        // stops.
        if (!self)
            return;
    }
}
