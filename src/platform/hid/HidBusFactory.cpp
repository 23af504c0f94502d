/*
 * Builds either the hidraw bus alone or a virtual device server with a virtual bus on top of it;
 * install() then registers both pointers with Platform.
 */
#include "platform/hid/HidBusFactory.h"

#include "platform/Platform.h"
#include "platform/hid/HidLog.h"
#include "platform/hid/LinuxHidBus.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"

HidBusFactory::Buses HidBusFactory::create(const VirtualDeviceOptions &options, QObject *parent) {
    Buses buses;
    if (!options.enabled) {
        buses.hidBus = new LinuxHidBus(parent);
        return buses;
    }
    buses.virtualDevices = new VirtualDeviceServer(options.socketPath, parent);
    // Failing to listen does not fall back to hidraw; the virtual bus is still created below.
    if (!buses.virtualDevices->listen())
        qCWarning(lcHid) << "Virtual devices were asked for but cannot attach; no receiver will be found";
    buses.hidBus = new VirtualHidBus(*buses.virtualDevices, parent);
    return buses;
}

HidBus *HidBusFactory::install(const QStringList &arguments, QObject *parent) {
    const Buses buses = create(VirtualDeviceOptions::fromProcess(arguments), parent);
    Platform::setHidBus(buses.hidBus);
    // Null when virtual devices are off, which clears any server Platform held.
    Platform::setVirtualDevices(buses.virtualDevices);
    return buses.hidBus;
}
