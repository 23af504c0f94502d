#include "platform/bluetooth/BluetoothCentralFactory.h"

#include "platform/Platform.h"
#include "platform/bluetooth/VirtualBluetoothCentral.h"

BluetoothCentral *BluetoothCentralFactory::create(VirtualDeviceServer *virtualDevices, QObject *parent) {
    if (virtualDevices)
        return new VirtualBluetoothCentral(*virtualDevices, parent);
    return nullptr;
}

BluetoothCentral *BluetoothCentralFactory::install(QObject *parent) {
    BluetoothCentral *central = create(Platform::virtualDevices(), parent);
    Platform::setBluetoothCentral(central);
    return central;
}
