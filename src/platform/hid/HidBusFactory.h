#pragma once

#include "platform/hid/VirtualDeviceOptions.h"

#include <QStringList>

class HidBus;
class QObject;
class VirtualDeviceServer;

// Chooses the application's HID bus: the virtual device socket when asked for, else hidraw.
class HidBusFactory {
public:
    struct Buses {
        HidBus *hidBus = nullptr;
        VirtualDeviceServer *virtualDevices = nullptr; // only when virtual devices are enabled
    };

    // Both objects are children of parent. A socket that cannot listen is logged; the virtual
    // bus is still used then, so a test run never reaches a real receiver by accident.
    static Buses create(const VirtualDeviceOptions &options, QObject *parent);

    // Creates the buses for this process's arguments and environment and installs them in
    // Platform. Returns the HID bus.
    static HidBus *install(const QStringList &arguments, QObject *parent);
};
