#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <array>

// The 16-byte device report a receiver sends: device information and the key code.
struct DeviceReport {
    // Byte offsets within the report.
    enum Offset : int {
        Marker = 0,     // 0x0A
        State = 1,      // 0 key code only, 1 mouse connected, other values not connected
        Battery = 3,    // percent
        Dpi = 4,        // DPI code
        Key = 5,        // key code, 0 = none
        Led = 6,        // light effect, 0 off, 1 on
        TypeAndLow = 7, // bits 0-3 mouse type, bits 4-7 low nibble of the device number
        Version = 8,    // firmware version (read over Bluetooth only)
        DeviceHigh = 9, // bits 4-7 high nibble of the device number
        Serial = 10,    // six serial number bytes, up to the end
        Size = 16,
    };
    static constexpr quint8 kMarker = 0x0A;
    static constexpr quint8 kStateKeyOnly = 0;
    static constexpr quint8 kStateConnected = 1;

    quint8 state = kStateConnected;
    quint8 battery = 100;
    quint8 dpi = 0;
    quint8 key = 0;
    quint8 led = 0;
    quint8 type = 0; // 0 to 15
    quint8 deviceNumber = 0;
    quint8 version = 0;
    std::array<quint8, 6> serial{};

    // A report that carries only a key code, as the mouse sends for a key press or release.
    static DeviceReport keyEvent(quint8 code);

    QByteArray toBytes() const;
};
