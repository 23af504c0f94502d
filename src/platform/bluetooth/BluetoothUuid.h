#pragma once

#include <QString>

// UUIDs as the Bluetooth link compares them: upper-case text, with the 16-bit UUIDs of the
// Bluetooth base range in their short form, so "0000fff0-0000-1000-8000-00805f9b34fb" and
// "fff0" both read "FFF0".
class BluetoothUuid {
public:
    static QString normalized(const QString &uuid);
    // The 128-bit lower-case form BlueZ uses.
    static QString full(const QString &uuid);
};
