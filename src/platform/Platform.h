#pragma once

class Clock;
class Scheduler;
class HidBus;
class VirtualDeviceServer;
class KeystrokeInjector;
class BluetoothCentral;

// The ports main.cpp chose for this run. Shared instances take their collaborators from here;
// classes themselves take them in their constructors, so tests pass fakes directly.
// Unset ports fall back to the real clock and scheduler; the others must be installed first.
namespace Platform {
Clock &clock();
Scheduler &scheduler();
HidBus *hidBus();
// The virtual device socket when this run listens for virtual devices, else null.
VirtualDeviceServer *virtualDevices();
// Posts synthetic keystrokes; null until main.cpp installs one (KeystrokeInjectorFactory).
KeystrokeInjector *keystrokeInjector();
// The Bluetooth central; null until main.cpp installs one (BluetoothCentralFactory).
BluetoothCentral *bluetoothCentral();

void setClock(Clock *clock);
void setScheduler(Scheduler *scheduler);
void setHidBus(HidBus *bus);
void setVirtualDevices(VirtualDeviceServer *server);
void setKeystrokeInjector(KeystrokeInjector *injector);
void setBluetoothCentral(BluetoothCentral *central);
} // namespace Platform
