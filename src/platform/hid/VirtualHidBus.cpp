#include "platform/hid/VirtualHidBus.h"

#include "platform/hid/HidLog.h"

VirtualHidBus::VirtualHidBus(VirtualDeviceServer &server, QObject *parent)
    : HidBus(parent), m_server(server) {
    connect(&m_server, &VirtualDeviceServer::usbAttached, this, &VirtualHidBus::attach);
    connect(&m_server, &VirtualDeviceServer::usbInput, this, &VirtualHidBus::input);
    connect(&m_server, &VirtualDeviceServer::detached, this, &VirtualHidBus::detach);
}

void VirtualHidBus::start() {
    if (m_started)
        return;
    m_started = true;
    // Copy first: a receiver of deviceMatched may act on the bus.
    std::vector<std::pair<DeviceId, DeviceInfo>> present;
    for (const auto &[id, device] : m_devices)
        present.emplace_back(id, device.info);
    for (const auto &[id, info] : present) {
        if (m_devices.contains(id))
            emit deviceMatched(id, info);
    }
}

HidBus::OpenResult VirtualHidBus::open(DeviceId id) {
    const auto found = m_devices.find(id);
    if (found == m_devices.end())
        return OpenResult::Failed;
    found->second.open = true;
    return OpenResult::Opened;
}

bool VirtualHidBus::sendOutputReport(DeviceId id, QByteArrayView report) {
    const auto found = m_devices.find(id);
    if (found == m_devices.end() || !found->second.open)
        return false;
    return m_server.sendOutput(found->second.connection, report);
}

void VirtualHidBus::attach(VirtualDeviceServer::ConnectionId connection, const DeviceInfo &info) {
    const DeviceId id = m_nextId++;
    m_devices[id] = Device{connection, info, false};
    if (m_started)
        emit deviceMatched(id, info);
}

void VirtualHidBus::input(VirtualDeviceServer::ConnectionId connection, const QByteArray &report) {
    const auto found = findByConnection(connection);
    if (found == m_devices.end())
        return;
    if (!found->second.open) {
        qCDebug(lcHid) << "Virtual device" << connection << ": input before open dropped";
        return;
    }
    emit inputReport(found->first, report);
}

void VirtualHidBus::detach(VirtualDeviceServer::ConnectionId connection) {
    const auto found = findByConnection(connection);
    if (found == m_devices.end())
        return;
    const DeviceId id = found->first;
    m_devices.erase(found);
    if (m_started)
        emit deviceRemoved(id);
}

std::map<HidBus::DeviceId, VirtualHidBus::Device>::iterator
VirtualHidBus::findByConnection(VirtualDeviceServer::ConnectionId connection) {
    return std::find_if(m_devices.begin(), m_devices.end(),
                        [connection](const auto &entry) { return entry.second.connection == connection; });
}
