/*
 * Builds the Bluetooth central: a virtual one when a virtual device server is given, otherwise the
 * BlueZ one on its default connection. install also registers it with Platform.
 */
#include "platform/bluetooth/BluetoothCentralFactory.h"

#include "platform/Platform.h"
#include "platform/bluetooth/BluezBluetoothCentral.h"
#include "platform/bluetooth/VirtualBluetoothCentral.h"

BluetoothCentral *BluetoothCentralFactory::create(VirtualDeviceServer *virtualDevices, QObject *parent) {
    // A non-null server always wins, so BlueZ is never touched in that run.
    if (virtualDevices)
        return new VirtualBluetoothCentral(*virtualDevices, parent);
    return new BluezBluetoothCentral(BluezBluetoothCentral::defaultConnection(), parent);
}

BluetoothCentral *BluetoothCentralFactory::install(QObject *parent) {
    BluetoothCentral *central = create(Platform::virtualDevices(), parent);
    Platform::setBluetoothCentral(central);
    return central;
}
