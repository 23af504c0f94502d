#pragma once

#include "platform/bluetooth/BluetoothCentral.h"
#include "platform/hid/VirtualDeviceServer.h"

#include <QSet>
#include <map>

// BluetoothCentral over the virtual device socket: each ble attach is a peripheral the system
// is connected to, and the radio is always on. Notifications reach the application only for
// characteristics it subscribed to, as over the air.
class VirtualBluetoothCentral : public BluetoothCentral {
    Q_OBJECT
public:
    explicit VirtualBluetoothCentral(VirtualDeviceServer &server, QObject *parent = nullptr);

    void start() override;
    RadioState state() const override { return m_started ? RadioState::PoweredOn : RadioState::Unknown; }
    QList<Peripheral> retrieveConnectedPeripherals(const QString &serviceUuid) override;
    void connectPeripheral(PeripheralId id) override;
    void cancelPeripheralConnection(PeripheralId id) override;
    void setNotifyValue(PeripheralId id, const QString &uuid, bool enabled) override;
    void writeValue(PeripheralId id, const QString &uuid, QByteArrayView value, WriteType type) override;

private:
    struct Device {
        VirtualDeviceProtocol::BleDevice info;
        bool connected = false;
        QSet<QString> subscribed;
    };

    void attach(VirtualDeviceServer::ConnectionId connection, const VirtualDeviceProtocol::BleDevice &device);
    void notify(VirtualDeviceServer::ConnectionId connection, const QString &uuid, const QByteArray &data);
    void detach(VirtualDeviceServer::ConnectionId connection);
    void finishConnecting(PeripheralId id);
    bool hasCharacteristic(const Device &device, const QString &uuid) const;

    VirtualDeviceServer &m_server;
    // Keyed by the device's connection, which also serves as the peripheral's id.
    std::map<PeripheralId, Device> m_devices;
    bool m_started = false;
};
