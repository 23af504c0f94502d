#pragma once

class BluetoothCentral;
class QObject;
class VirtualDeviceServer;

// Chooses the application's Bluetooth central: the virtual device socket when this run listens
// for virtual devices (so a test never reaches a real mouse), else BlueZ.
class BluetoothCentralFactory {
public:
    // The central is a child of parent.
    static BluetoothCentral *create(VirtualDeviceServer *virtualDevices, QObject *parent);
    // Creates it for the installed platform and installs it in Platform.
    static BluetoothCentral *install(QObject *parent);
};
