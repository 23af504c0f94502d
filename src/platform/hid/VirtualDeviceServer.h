#pragma once

#include "platform/hid/HidBus.h"
#include "platform/hid/VirtualDeviceProtocol.h"

#include <QObject>
#include <QString>
#include <map>

class QLocalServer;
class VirtualDeviceConnection;

// The Unix socket on which virtual devices (tarvo-mouse-sim, end-to-end tests) attach. Each
// connection is one device. Checks every line and reports only well-formed, in-order messages;
// anything else is logged and skipped without closing the connection.
class VirtualDeviceServer : public QObject {
    Q_OBJECT
public:
    using ConnectionId = quint64;

    explicit VirtualDeviceServer(QString socketPath, QObject *parent = nullptr);
    ~VirtualDeviceServer() override;

    // $XDG_RUNTIME_DIR/tarvo/devices.sock
    static QString defaultSocketPath();

    // Creates the parent folder (0700) when missing, replaces a stale socket file and listens
    // with mode 0600. Refuses when another process is already listening on the path.
    bool listen();
    QString socketPath() const { return m_socketPath; }

    // Messages to a device; false when the connection is gone.
    bool sendOutput(ConnectionId connection, QByteArrayView report);
    bool sendBleWrite(ConnectionId connection, const QString &uuid, QByteArrayView data, bool withResponse);
    bool sendBleSubscribe(ConnectionId connection, const QString &uuid, bool enabled);

signals:
    void usbAttached(VirtualDeviceServer::ConnectionId connection, const HidBus::DeviceInfo &info);
    void usbInput(VirtualDeviceServer::ConnectionId connection, const QByteArray &report);
    void bleAttached(VirtualDeviceServer::ConnectionId connection,
                     const VirtualDeviceProtocol::BleDevice &device);
    void bleNotify(VirtualDeviceServer::ConnectionId connection, const QString &uuid, const QByteArray &data);
    // The attached device sent detach or closed its connection.
    void detached(VirtualDeviceServer::ConnectionId connection);

private:
    enum class State { Idle, Usb, Ble };
    struct Peer {
        VirtualDeviceConnection *connection = nullptr;
        State state = State::Idle;
    };

    void acceptConnections();
    void handleLine(ConnectionId id, const QByteArray &line);
    void handleMessage(ConnectionId id, Peer &peer, const VirtualDeviceProtocol::Message &message);
    void handleClosed(ConnectionId id);
    bool sendTo(ConnectionId id, const QByteArray &line);

    QString m_socketPath;
    QLocalServer *m_server;
    std::map<ConnectionId, Peer> m_peers;
    ConnectionId m_nextId = 1;
};
