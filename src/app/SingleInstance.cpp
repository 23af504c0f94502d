/*
 * Lets one process per directory act as the primary instance. It takes a lock file and, while
 * holding it, listens on a user-only local socket beside it; a later launch reaches that socket
 * through connectToPrimary and sends one short line. An "open" line makes the primary emit
 * openRequested, and a "status" line gets one line back from the status provider. The lock, not
 * the socket, decides which process is primary.
 */
#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QThread>

Q_LOGGING_CATEGORY(lcSingleInstance, "tarvo.app")

namespace {
constexpr char kOpenRequest[] = "open\n";
constexpr char kStatusRequest[] = "status\n";
// A request is one short line; anything longer is not ours.
constexpr qint64 kMaxRequest = 64;
// A status answer is one JSON line; a longer one is not a status.
constexpr qint64 kMaxStatus = 64 * 1024;
} // namespace

QString SingleInstance::defaultDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tarvo");
}

SingleInstance::SingleInstance(QString directory, QObject *parent)
    : QObject(parent), m_directory(std::move(directory)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName() const {
    return m_directory + QStringLiteral("/instance.sock");
}

bool SingleInstance::tryBecomePrimary() {
    QDir().mkpath(m_directory);
    QFile::setPermissions(m_directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_lock = std::make_unique<QLockFile>(m_directory + QStringLiteral("/instance.lock"));
    m_lock->setStaleLockTime(0);
    // A zero timeout makes the attempt return at once; on failure the lock object is dropped, so
    // this process holds nothing and acts as a later launch.
    if (!m_lock->tryLock(0)) {
        m_lock.reset();
        return false;
    }
    // We hold the lock, so a socket left there belongs to a process that is gone.
    QLocalServer::removeServer(serverName());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName()))
        qCWarning(lcSingleInstance) << "cannot listen for later launches:" << m_server->errorString();
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    return true;
}

void SingleInstance::readRequest() {
    // Takes every pending connection in one go, since one newConnection signal can stand for
    // several.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Waits until a full line or kMaxRequest bytes are buffered; a longer request is cut,
            // matches neither line, and the socket is only closed.
            if (!socket->canReadLine() && socket->bytesAvailable() < kMaxRequest)
                return;
            const QByteArray request = socket->readLine(kMaxRequest);
            // Without a provider a status request gets no answer, so requestStatus on the other
            // side sees no newline and returns nothing.
            if (request == kStatusRequest && m_statusProvider) {
                QByteArray answer = m_statusProvider();
                answer.replace('\n', ' ');
                socket->write(answer + '\n');
            }
            socket->disconnectFromServer();
            if (request == kOpenRequest) {
                qCInfo(lcSingleInstance) << "a later launch asks for the window";
                emit openRequested();
            }
        });
    }
}

std::unique_ptr<QLocalSocket> SingleInstance::connectToPrimary(int timeoutMs) {
    // The first launch may still be on its way to listening.
    const QDeadlineTimer deadline(timeoutMs);
    auto socket = std::make_unique<QLocalSocket>();
    // Each round is a 100 ms connect attempt and then a 50 ms pause until the deadline passes; at
    // least one attempt is made even with a zero timeout.
    while (true) {
        socket->connectToServer(serverName());
        if (socket->waitForConnected(100))
            return socket;
        if (deadline.hasExpired())
            return nullptr;
        socket->abort();
        QThread::msleep(50);
    }
}

bool SingleInstance::notifyPrimary(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const std::unique_ptr<QLocalSocket> socket = connectToPrimary(timeoutMs);
    if (!socket)
        return false;
    socket->write(kOpenRequest);
    // Waits at least 100 ms for the write, even when connecting used up the deadline.
    const bool written =
        socket->waitForBytesWritten(static_cast<int>(std::max<qint64>(100, deadline.remainingTime())));
    socket->disconnectFromServer();
    return written;
}

std::optional<QByteArray> SingleInstance::requestStatus(int timeoutMs) {
    // Without the lock held, nothing runs: no need to wait for a listener.
    QLockFile lock(m_directory + QStringLiteral("/instance.lock"));
    lock.setStaleLockTime(0);
    // Getting the lock means no primary runs; it is released at once, so this check does not block
    // a launch that follows.
    if (lock.tryLock(0)) {
        lock.unlock();
        return std::nullopt;
    }
    const QDeadlineTimer deadline(timeoutMs);
    const std::unique_ptr<QLocalSocket> socket = connectToPrimary(timeoutMs);
    if (!socket)
        return std::nullopt;
    socket->write(kStatusRequest);
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() < kMaxStatus) {
        if (socket->bytesAvailable() == 0 &&
            !socket->waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime()))))
            break;
        answer += socket->read(kMaxStatus - answer.size());
    }
    // An answer cut off by the size limit or the deadline has no final newline and counts as none;
    // the newline itself is dropped from the result.
    if (!answer.endsWith('\n'))
        return std::nullopt;
    answer.chop(1);
    return answer;
}
