/*
 * Plays the Bluetooth central against VirtualDeviceServer: each attached BLE device becomes an
 * entry in m_devices under its connection id, connectPeripheral marks it connected on a later
 * event-loop turn and reports its characteristics, and setNotifyValue records subscriptions and
 * forwards them to the server. Incoming notifications pass only for connected devices and
 * subscribed characteristics. Detaching removes the entry and reports a disconnection only if the
 * device had been connected. Every UUID goes through BluetoothUuid::normalized before it is stored
 * or compared, so stored keys and incoming ones match whatever form the caller used.
 */
#include "platform/bluetooth/VirtualBluetoothCentral.h"

#include "platform/bluetooth/BluetoothLog.h"
#include "platform/bluetooth/BluetoothUuid.h"

#include <QPointer>

VirtualBluetoothCentral::VirtualBluetoothCentral(VirtualDeviceServer &server, QObject *parent)
    : BluetoothCentral(parent), m_server(server) {
    connect(&m_server, &VirtualDeviceServer::bleAttached, this, &VirtualBluetoothCentral::attach);
    connect(&m_server, &VirtualDeviceServer::bleNotify, this, &VirtualBluetoothCentral::notify);
    connect(&m_server, &VirtualDeviceServer::detached, this, &VirtualBluetoothCentral::detach);
}

void VirtualBluetoothCentral::start() {
    if (m_started)
        return;
    m_started = true;
    // A second start() returns early, so stateChanged fires at most once.
    emit stateChanged(RadioState::PoweredOn);
}

QList<BluetoothCentral::Peripheral>
VirtualBluetoothCentral::retrieveConnectedPeripherals(const QString &serviceUuid) {
    const QString wanted = BluetoothUuid::normalized(serviceUuid);
    QList<Peripheral> found;
    // Matches any attached device, whether or not connectPeripheral has run for it; the loop stops
    // at the device's first matching service so a device is listed once.
    for (const auto &[id, device] : m_devices) {
        for (const QString &service : device.info.services) {
            if (BluetoothUuid::normalized(service) == wanted) {
                found.append({id, device.info.name, device.info.name});
                break;
            }
        }
    }
    return found;
}

void VirtualBluetoothCentral::connectPeripheral(PeripheralId id) {
    // Discovery answers later, as it does over the air, never inside the caller's loop.
    QMetaObject::invokeMethod(
        this, [this, id] { finishConnecting(id); }, Qt::QueuedConnection);
}

void VirtualBluetoothCentral::finishConnecting(PeripheralId id) {
    const auto found = m_devices.find(id);
    if (found == m_devices.end()) {
        emit peripheralDisconnected(id); // vanished between discovery and connection
        return;
    }
    // Set before the signal so writes and notifications issued from a peripheralConnected handler
    // are already accepted.
    found->second.connected = true;
    QList<Characteristic> characteristics;
    for (const auto &characteristic : found->second.info.characteristics)
        characteristics.append({BluetoothUuid::normalized(characteristic.uuid), characteristic.properties});
    emit peripheralConnected(id, characteristics);
}

void VirtualBluetoothCentral::cancelPeripheralConnection(PeripheralId id) {
    const auto found = m_devices.find(id);
    if (found == m_devices.end())
        return;
    // Tells the server about each live subscription so it stops notifying; no disconnection signal
    // is emitted here.
    for (const QString &uuid : std::as_const(found->second.subscribed))
        m_server.sendBleSubscribe(id, uuid, false);
    found->second.subscribed.clear();
    found->second.connected = false;
}

void VirtualBluetoothCentral::setNotifyValue(PeripheralId id, const QString &uuid, bool enabled) {
    const auto found = m_devices.find(id);
    // Only checks that the device and characteristic exist, not that the device is connected.
    if (found == m_devices.end() || !hasCharacteristic(found->second, uuid)) {
        qCWarning(lcBluetoothPlatform) << "Virtual device" << id << "has no characteristic" << uuid;
        return;
    }
    const QString key = BluetoothUuid::normalized(uuid);
    if (enabled)
        found->second.subscribed.insert(key);
    else
        found->second.subscribed.remove(key);
    // Sent even when the subscription set did not change, e.g. enabling twice.
    m_server.sendBleSubscribe(id, key, enabled);
}

void VirtualBluetoothCentral::writeValue(PeripheralId id, const QString &uuid, QByteArrayView value,
                                         WriteType type) {
    const auto found = m_devices.find(id);
    // Writes to unknown or unconnected devices are dropped silently; the write type becomes the
    // server's with-response flag.
    if (found == m_devices.end() || !found->second.connected)
        return;
    m_server.sendBleWrite(id, BluetoothUuid::normalized(uuid), value, type == WriteType::WithResponse);
}

void VirtualBluetoothCentral::attach(VirtualDeviceServer::ConnectionId connection,
                                     const VirtualDeviceProtocol::BleDevice &device) {
    // A repeated attach on the same connection replaces the entry and resets it to unconnected
    // with no subscriptions.
    m_devices[connection] = Device{device, false, {}};
}

void VirtualBluetoothCentral::notify(VirtualDeviceServer::ConnectionId connection, const QString &uuid,
                                     const QByteArray &data) {
    const auto found = m_devices.find(connection);
    if (found == m_devices.end() || !found->second.connected)
        return;
    const QString key = BluetoothUuid::normalized(uuid);
    if (!found->second.subscribed.contains(key)) {
        qCDebug(lcBluetoothPlatform) << "Virtual device" << connection << ": notification of" << key
                                     << "without a subscription dropped";
        return;
    }
    emit valueUpdated(connection, key, data);
}

void VirtualBluetoothCentral::detach(VirtualDeviceServer::ConnectionId connection) {
    const auto found = m_devices.find(connection);
    if (found == m_devices.end())
        return;
    const bool connected = found->second.connected;
    // Erased before emitting so a handler sees the device already gone.
    m_devices.erase(found);
    if (connected)
        emit peripheralDisconnected(connection);
}

bool VirtualBluetoothCentral::hasCharacteristic(const Device &device, const QString &uuid) const {
    const QString wanted = BluetoothUuid::normalized(uuid);
    return std::any_of(device.info.characteristics.begin(), device.info.characteristics.end(),
                       [&](const auto &c) { return BluetoothUuid::normalized(c.uuid) == wanted; });
}
