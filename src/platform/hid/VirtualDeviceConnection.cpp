/*
 * Turns a local socket's byte stream into lines. readAvailable reads chunks of up to 64 KiB and
 * appends bytes to m_buffer until a newline; it then strips a trailing carriage return and emits
 * lineReceived. A line that grows past kMaxLineLength switches to counting the bytes until its
 * newline, then emits lineTooLong. handleDisconnect acts only once: it first drains complete
 * lines, then marks the connection closed and emits closed.
 */
#include "platform/hid/VirtualDeviceConnection.h"

#include <QLocalSocket>

VirtualDeviceConnection::VirtualDeviceConnection(QLocalSocket *socket, QObject *parent)
    : QObject(parent), m_socket(socket) {
    // Reparenting makes the socket be destroyed together with this object.
    m_socket->setParent(this);
    connect(m_socket, &QLocalSocket::readyRead, this, &VirtualDeviceConnection::readAvailable);
    connect(m_socket, &QLocalSocket::disconnected, this, &VirtualDeviceConnection::handleDisconnect);
    // OperationError is not taken as a disconnect; every other socket error closes the connection.
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this](QLocalSocket::LocalSocketError error) {
        if (error != QLocalSocket::OperationError)
            handleDisconnect();
    });
}

bool VirtualDeviceConnection::isConnected() const {
    return !m_closed && m_socket->state() == QLocalSocket::ConnectedState;
}

bool VirtualDeviceConnection::send(const QByteArray &bytes) {
    if (!isConnected())
        return false;
    // A write that queues fewer bytes than given counts as a failure.
    return m_socket->write(bytes) == bytes.size();
}

void VirtualDeviceConnection::readAvailable() {
    // Signal handlers may close the connection; stop as soon as that happens.
    while (!m_closed && m_socket->bytesAvailable() > 0) {
        const QByteArray chunk = m_socket->read(64 * 1024);
        if (chunk.isEmpty())
            break;
        qsizetype start = 0;
        while (!m_closed && start < chunk.size()) {
            const qsizetype newline = chunk.indexOf('\n', start);
            const qsizetype end = newline < 0 ? chunk.size() : newline;
            if (m_discarding) {
                m_discarded += end - start;
            } else {
                m_buffer.append(chunk.constData() + start, end - start);
                // For example, with the 1 MiB limit, a line that reaches 1048577 bytes before its
                // newline frees the buffer. m_discarded starts at that size and grows by every
                // later piece.
                if (m_buffer.size() > kMaxLineLength) {
                    m_discarding = true;
                    m_discarded = m_buffer.size();
                    m_buffer.clear();
                    m_buffer.squeeze();
                }
            }
            // With no newline in the rest of the chunk, the partial line waits in m_buffer for the
            // next chunk.
            if (newline < 0)
                break;
            start = newline + 1;
            if (m_discarding) {
                m_discarding = false;
                emit lineTooLong(m_discarded);
                m_discarded = 0;
            } else {
                QByteArray line;
                // Swapping hands the line over without copying and leaves m_buffer empty for the
                // next line.
                line.swap(m_buffer);
                if (line.endsWith('\r'))
                    line.chop(1);
                emit lineReceived(line);
            }
        }
    }
}

void VirtualDeviceConnection::handleDisconnect() {
    if (m_closed)
        return;
    readAvailable(); // lines that arrived complete before the close still count
    m_closed = true;
    m_buffer.clear();
    emit closed();
}
