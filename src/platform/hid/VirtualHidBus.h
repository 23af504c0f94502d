#pragma once

#include "platform/hid/HidBus.h"
#include "platform/hid/VirtualDeviceServer.h"

#include <map>

// HidBus over the virtual device socket: each usb attach is one matched HID interface.
// Devices that attach before start() are reported by start(), as present devices are on Linux.
class VirtualHidBus : public HidBus {
    Q_OBJECT
public:
    explicit VirtualHidBus(VirtualDeviceServer &server, QObject *parent = nullptr);

    void start() override;
    OpenResult open(DeviceId id) override;
    // Only opened devices receive output, and only opened devices deliver input, as with hidraw.
    bool sendOutputReport(DeviceId id, QByteArrayView report) override;

private:
    struct Device {
        VirtualDeviceServer::ConnectionId connection = 0;
        DeviceInfo info;
        bool open = false;
    };

    void attach(VirtualDeviceServer::ConnectionId connection, const DeviceInfo &info);
    void input(VirtualDeviceServer::ConnectionId connection, const QByteArray &report);
    void detach(VirtualDeviceServer::ConnectionId connection);
    std::map<DeviceId, Device>::iterator findByConnection(VirtualDeviceServer::ConnectionId connection);

    VirtualDeviceServer &m_server;
    std::map<DeviceId, Device> m_devices;
    DeviceId m_nextId = 1;
    bool m_started = false;
};
