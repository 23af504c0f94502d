/*
 * Holds the process-wide ports as plain pointers, written by the setters and read by the getters;
 * nothing here owns them. Whoever installs an object must keep it alive for as long as it can be
 * read. clock() and scheduler() fall back to the system clock and the Qt scheduler singletons when
 * none is set, and the other getters return null until one is set.
 */
#include "platform/Platform.h"

#include "platform/time/QtScheduler.h"
#include "platform/time/SystemClock.h"

namespace {
Clock *g_clock = nullptr;
Scheduler *g_scheduler = nullptr;
HidBus *g_hidBus = nullptr;
VirtualDeviceServer *g_virtualDevices = nullptr;
KeystrokeInjector *g_keystrokeInjector = nullptr;
BluetoothCentral *g_bluetoothCentral = nullptr;
} // namespace

namespace Platform {
Clock &clock() {
    return g_clock ? *g_clock : SystemClock::instance();
}
Scheduler &scheduler() {
    return g_scheduler ? *g_scheduler : QtScheduler::instance();
}
HidBus *hidBus() {
    return g_hidBus;
}
VirtualDeviceServer *virtualDevices() {
    return g_virtualDevices;
}
KeystrokeInjector *keystrokeInjector() {
    return g_keystrokeInjector;
}
BluetoothCentral *bluetoothCentral() {
    return g_bluetoothCentral;
}

// Setting null makes clock() return the system clock again; setScheduler(nullptr) does the same
// for the scheduler.
void setClock(Clock *clock) {
    g_clock = clock;
}
void setScheduler(Scheduler *scheduler) {
    g_scheduler = scheduler;
}
void setHidBus(HidBus *bus) {
    g_hidBus = bus;
}
void setVirtualDevices(VirtualDeviceServer *server) {
    g_virtualDevices = server;
}
// main installs an injector owned by a unique_ptr in its own scope, so the pointer stays valid
// until main returns.
void setKeystrokeInjector(KeystrokeInjector *injector) {
    g_keystrokeInjector = injector;
}
void setBluetoothCentral(BluetoothCentral *central) {
    g_bluetoothCentral = central;
}
} // namespace Platform
