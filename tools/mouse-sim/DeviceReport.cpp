/*
 * Builds device reports and writes their fields at the fixed offsets of the 16-byte format.
 */
#include "DeviceReport.h"

// State 0 and battery 0; dpi, led, type, device number, version and serial keep their zero
// defaults.
DeviceReport DeviceReport::keyEvent(quint8 code) {
    DeviceReport report;
    report.state = kStateKeyOnly;
    report.battery = 0;
    report.key = code;
    return report;
}

// Byte 2 stays zero. The device number is split across two bytes: deviceNumber 0x5A with type 3
// gives byte 7 as 0xA3 and byte 9 as 0x50.
QByteArray DeviceReport::toBytes() const {
    QByteArray bytes(Size, '\0');
    const auto put = [&bytes](int offset, quint8 value) { bytes[offset] = static_cast<char>(value); };
    put(Marker, kMarker);
    put(State, state);
    put(Battery, battery);
    put(Dpi, dpi);
    put(Key, key);
    put(Led, led);
    put(TypeAndLow, static_cast<quint8>((type & 0x0F) | (deviceNumber & 0x0F) << 4));
    put(Version, version);
    put(DeviceHigh, static_cast<quint8>(deviceNumber & 0xF0));
    for (size_t i = 0; i < serial.size(); ++i)
        put(Serial + static_cast<int>(i), serial[i]);
    return bytes;
}
