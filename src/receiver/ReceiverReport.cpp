/*
 * Reads the receiver's input reports byte by byte at fixed offsets and maps receiver USB IDs to
 * kinds through one table. classify() chooses the report kind, parseDevice() builds on it, and
 * ledValue() and serialNumber() decode single fields.
 */
#include "receiver/ReceiverReport.h"

namespace {

// Device report layout (16 bytes, byte 0 = 0x0A).
namespace Offset {
constexpr qsizetype kConnection = 1;
constexpr qsizetype kBattery = 3;
constexpr qsizetype kDpi = 4;
constexpr qsizetype kKeyCode = 5;
constexpr qsizetype kLed = 6;
constexpr qsizetype kTypeAndDeviceNumLow = 7; // bits 0-3 mouse type, bits 4-7 device number low nibble
constexpr qsizetype kDeviceNumHigh = 9;       // bits 4-7 device number high nibble
constexpr qsizetype kSerial = 10;
constexpr qsizetype kSerialLength = 6;
} // namespace Offset

// Receiver kinds by vendor and product ID, each written as upper-case hex with at least two
// digits (product 0x0930 is "930") and compared as text.
struct KindRow {
    const char *vendor;
    const char *product;
    qint64 kind;
};
constexpr KindRow kReceiverKinds[] = {
    {"5698", "8723", 1}, {"B75C", "A217", 2}, {"ABC8", "CA05", 3}, {"ABC8", "CA06", 4}, {"ABC8", "CA08", 4},
    {"6007", "930", 4},  {"25A7", "1064", 5}, {"ABC8", "CA01", 6}, {"ABC8", "CA07", 6}, {"ABC6", "CB01", 7},
};

// The caller keeps the index in range: parseDevice only reads after classify has seen exactly 16
// bytes.
quint8 at(QByteArrayView report, qsizetype index) {
    return quint8(report[index]);
}

} // namespace

ReceiverReport::Kind ReceiverReport::classify(QByteArrayView report) {
    if (report.isEmpty())
        return Kind::Ignored;
    // A device report needs both the exact length and the marker; a 15-byte report starting with
    // the marker is ignored.
    if (report.size() == kDeviceReportLength && at(report, 0) == kDeviceReportMarker)
        return Kind::Device;
    // An audio report may be any length; only its first byte is checked.
    if (at(report, 0) == kAudioReportMarker)
        return Kind::Audio;
    return Kind::Ignored;
}

std::optional<ReceiverReport::Device> ReceiverReport::parseDevice(QByteArrayView report) {
    if (classify(report) != Kind::Device)
        return std::nullopt;
    Device d;
    d.connection = at(report, Offset::kConnection);
    d.battery = at(report, Offset::kBattery);
    d.dpiCode = at(report, Offset::kDpi);
    d.keyCode = at(report, Offset::kKeyCode);
    d.led = ledValue(at(report, Offset::kLed));
    const quint8 typeByte = at(report, Offset::kTypeAndDeviceNumLow);
    d.mouseType = typeByte & 0x0F;
    // Example: byte 7 = 0x3B gives mouse type 11 and a low nibble of 3; byte 9 = 0x50 keeps 0x50,
    // so the device number is 0x53 = 83.
    d.deviceNum = ((typeByte >> 4) + (at(report, Offset::kDeviceNumHigh) & 0xF0)) % 256;
    // Bytes 10 to 15 hold the serial.
    d.sn = serialNumber(report.sliced(Offset::kSerial, Offset::kSerialLength));
    return d;
}

// Examples: 0x25 gives 25, 0x2A gives 2, and 0xA3 gives 0.
qint64 ReceiverReport::ledValue(quint8 byte) {
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (high > 9)
        return 0;
    if (low > 9)
        return high;
    return high * 10 + low;
}

QString ReceiverReport::serialNumber(QByteArrayView sixBytes) {
    if (sixBytes.size() < Offset::kSerialLength)
        return QString();
    return QString::asprintf("mivo%02x%s%02x%02x%02x%02x", unsigned(at(sixBytes, 0)), "00",
                             unsigned(at(sixBytes, 2)), unsigned(at(sixBytes, 3)), unsigned(at(sixBytes, 4)),
                             unsigned(at(sixBytes, 5)));
}

qint64 ReceiverReport::receiverKind(quint16 vendorId, quint16 productId) {
    // %02X writes at least two upper-case digits: 0x0A becomes "0A", and 0x0930 becomes "930",
    // which matches the table's text.
    const QString vendor = QString::asprintf("%02X", unsigned(vendorId));
    const QString product = QString::asprintf("%02X", unsigned(productId));
    for (const KindRow &row : kReceiverKinds) {
        if (vendor == QLatin1String(row.vendor) && product == QLatin1String(row.product))
            return row.kind;
    }
    // IDs that are not in the table give kind 0, which makes the frame builders use their default
    // frames.
    return 0;
}

QList<std::pair<quint16, quint16>> ReceiverReport::knownReceivers() {
    QList<std::pair<quint16, quint16>> ids;
    for (const KindRow &row : kReceiverKinds)
        ids.append({quint16(QByteArray(row.vendor).toUShort(nullptr, 16)),
                    quint16(QByteArray(row.product).toUShort(nullptr, 16))});
    return ids;
}
