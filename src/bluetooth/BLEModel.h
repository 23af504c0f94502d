#pragma once

#include <QByteArray>

// The Bluetooth link to the mouse. Not built yet: writing to the mouse only logs the frame,
// so that callers can already route their Bluetooth traffic here.
class BLEModel {
public:
    static BLEModel *sharedBLEModel();

    // Writes a command frame to the mouse's data characteristic.
    void sendData(const QByteArray &data);
};
