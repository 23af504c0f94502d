#include "platform/hid/VirtualDeviceServer.h"

#include "platform/hid/HidLog.h"
#include "platform/hid/VirtualDeviceConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QStandardPaths>
#include <sys/stat.h>

namespace {

constexpr qsizetype kLoggedLinePrefix = 120;

QString preview(const QByteArray &line) {
    QString text = QString::fromUtf8(line.left(kLoggedLinePrefix));
    if (line.size() > kLoggedLinePrefix)
        text += QStringLiteral("…");
    return text;
}

QString virtualPath(VirtualDeviceServer::ConnectionId id) {
    return QStringLiteral("virtual:%1").arg(id);
}

} // namespace

VirtualDeviceServer::VirtualDeviceServer(QString socketPath, QObject *parent)
    : QObject(parent), m_socketPath(std::move(socketPath)), m_server(new QLocalServer(this)) {
    connect(m_server, &QLocalServer::newConnection, this, &VirtualDeviceServer::acceptConnections);
}

VirtualDeviceServer::~VirtualDeviceServer() {
    // Closing sockets below must not call back into a half-destroyed server.
    for (auto &[id, peer] : m_peers)
        peer.connection->disconnect(this);
    if (m_server->isListening()) {
        m_server->close();
        QFile::remove(m_socketPath);
    }
}

QString VirtualDeviceServer::defaultSocketPath() {
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/tarvo/devices.sock");
}

bool VirtualDeviceServer::listen() {
    const QFileInfo socketInfo(m_socketPath);
    const QString folder = socketInfo.absolutePath();
    if (!QFileInfo::exists(folder)) {
        // Only a folder we create is ours to restrict; an existing one (e.g. /tmp) is left alone.
        if (!QDir().mkpath(folder) ||
            !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            qCWarning(lcHid) << "Virtual devices: cannot create the folder" << folder;
            return false;
        }
    }

    const QByteArray nativePath = QFile::encodeName(m_socketPath);
    struct stat existing {};
    if (::lstat(nativePath.constData(), &existing) == 0) {
        if (!S_ISSOCK(existing.st_mode)) {
            qCWarning(lcHid) << "Virtual devices:" << m_socketPath
                             << "exists and is not a socket; not replacing it";
            return false;
        }
        QLocalSocket probe;
        probe.connectToServer(m_socketPath);
        if (probe.waitForConnected(500)) {
            qCWarning(lcHid) << "Virtual devices: another program already listens on" << m_socketPath;
            return false;
        }
        QLocalServer::removeServer(m_socketPath); // stale, left by a run that did not exit cleanly
    }

    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        qCWarning(lcHid) << "Virtual devices: cannot listen on" << m_socketPath << ":"
                         << m_server->errorString();
        return false;
    }
    if (::chmod(nativePath.constData(), S_IRUSR | S_IWUSR) != 0) {
        qCWarning(lcHid) << "Virtual devices: cannot restrict" << m_socketPath << "to its owner";
        m_server->close();
        QFile::remove(m_socketPath);
        return false;
    }
    qCInfo(lcHid) << "Virtual devices: listening on" << m_socketPath;
    return true;
}

void VirtualDeviceServer::acceptConnections() {
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        const ConnectionId id = m_nextId++;
        auto *connection = new VirtualDeviceConnection(socket, this);
        m_peers[id].connection = connection;
        connect(connection, &VirtualDeviceConnection::lineReceived, this,
                [this, id](const QByteArray &line) { handleLine(id, line); });
        connect(connection, &VirtualDeviceConnection::lineTooLong, this, [id](qsizetype length) {
            qCWarning(lcHid).nospace()
                << "Virtual device " << id << ": skipped a line of " << length << " bytes (longer than "
                << VirtualDeviceConnection::kMaxLineLength << ")";
        });
        connect(connection, &VirtualDeviceConnection::closed, this, [this, id] { handleClosed(id); });
        qCInfo(lcHid) << "Virtual device" << id << "connected";
    }
}

void VirtualDeviceServer::handleLine(ConnectionId id, const QByteArray &line) {
    const auto found = m_peers.find(id);
    if (found == m_peers.end() || line.trimmed().isEmpty())
        return;
    QString error;
    const auto message = VirtualDeviceProtocol::parse(line, &error);
    if (!message) {
        qCWarning(lcHid).nospace() << "Virtual device " << id << ": skipped a malformed line (" << error
                                   << "): " << preview(line);
        return;
    }
    handleMessage(id, found->second, *message);
}

void VirtualDeviceServer::handleMessage(ConnectionId id, Peer &peer,
                                        const VirtualDeviceProtocol::Message &message) {
    using Op = VirtualDeviceProtocol::Op;
    const auto skip = [id](const char *why) {
        qCWarning(lcHid).nospace() << "Virtual device " << id << ": skipped a line: " << why;
    };
    switch (message.op) {
    case Op::Attach:
        if (peer.state != State::Idle)
            return skip("already attached; detach first");
        if (message.link == VirtualDeviceProtocol::Link::Usb) {
            peer.state = State::Usb;
            HidBus::DeviceInfo info = message.usb;
            info.path = virtualPath(id);
            qCInfo(lcHid).nospace() << "Virtual device " << id << " attached over usb: vendor " << Qt::hex
                                    << info.vendorId << ", product " << info.productId << ", usage page "
                                    << info.usagePage << Qt::dec << ", manufacturer " << info.manufacturer;
            emit usbAttached(id, info);
        } else {
            peer.state = State::Ble;
            qCInfo(lcHid) << "Virtual device" << id << "attached over ble:" << message.ble.name;
            if (!isSignalConnected(QMetaMethod::fromSignal(&VirtualDeviceServer::bleAttached)))
                qCWarning(lcHid) << "Virtual device" << id
                                 << ": nothing in this run takes Bluetooth devices; keeping the connection";
            emit bleAttached(id, message.ble);
        }
        return;
    case Op::Input:
        if (peer.state != State::Usb)
            return skip("input needs a usb attach first");
        emit usbInput(id, message.data);
        return;
    case Op::Notify:
        if (peer.state != State::Ble)
            return skip("notify needs a ble attach first");
        emit bleNotify(id, message.uuid, message.data);
        return;
    case Op::Detach:
        if (peer.state == State::Idle)
            return skip("detach without attach");
        peer.state = State::Idle;
        qCInfo(lcHid) << "Virtual device" << id << "detached";
        emit detached(id);
        return;
    }
}

void VirtualDeviceServer::handleClosed(ConnectionId id) {
    const auto found = m_peers.find(id);
    if (found == m_peers.end())
        return;
    const bool attached = found->second.state != State::Idle;
    found->second.connection->deleteLater();
    m_peers.erase(found);
    qCInfo(lcHid) << "Virtual device" << id << "disconnected";
    if (attached)
        emit detached(id);
}

bool VirtualDeviceServer::sendTo(ConnectionId id, const QByteArray &line) {
    const auto found = m_peers.find(id);
    return found != m_peers.end() && found->second.connection->send(line);
}

bool VirtualDeviceServer::sendOutput(ConnectionId connection, QByteArrayView report) {
    return sendTo(connection, VirtualDeviceProtocol::outputLine(report));
}

bool VirtualDeviceServer::sendBleWrite(ConnectionId connection, const QString &uuid, QByteArrayView data,
                                       bool withResponse) {
    return sendTo(connection, VirtualDeviceProtocol::writeLine(uuid, data, withResponse));
}

bool VirtualDeviceServer::sendBleSubscribe(ConnectionId connection, const QString &uuid, bool enabled) {
    return sendTo(connection, VirtualDeviceProtocol::subscribeLine(uuid, enabled));
}
