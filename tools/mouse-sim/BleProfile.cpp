/*
 * Describes the virtual Bluetooth mouse's GATT characteristics, both as a list and as the JSON of
 * the attach message. Turns event codes into notified key packets. Names frames written to the
 * data characteristic by matching them against a table of known byte prefixes.
 */
#include "BleProfile.h"

#include "DeviceReport.h"

#include <QJsonObject>

namespace {

// A known frame. With takesArgument the frame is the prefix plus exactly one byte, and that byte
// fills %1 in the name.
struct NamedFrame {
    QByteArray prefix; // the frame up to its argument byte, or the whole frame
    bool takesArgument;
    const char *name;
};

const NamedFrame kFrames[] = {
    {QByteArray::fromHex("0f04a00000"), false, "request device info"},
    {QByteArray::fromHex("0f05a1011901"), false, "paste Control+V"},
    {QByteArray::fromHex("0f05a1081901"), false, "paste Command+V"},
    {QByteArray::fromHex("0a05a1002803"), false, "Return"},
    {QByteArray::fromHex("0f0323"), true, "set URL state %1"},
    {QByteArray::fromHex("0a0322"), true, "set DPI %1"},
};

// The event codes isRelease treats as releases; any other code is not one.
constexpr int kReleaseCodes[] = {22, 24, 26, 28, 32};

} // namespace

QList<BleProfile::Characteristic> BleProfile::characteristics() {
    return {
        {kData, {QStringLiteral("notify"), QStringLiteral("write-without-response")}},
        {kUpdateWrite, {QStringLiteral("write"), QStringLiteral("write-without-response")}},
        {kUpdateResponse, {QStringLiteral("notify")}},
    };
}

QJsonArray BleProfile::characteristicsJson() {
    QJsonArray array;
    for (const Characteristic &characteristic : characteristics())
        array.append(QJsonObject{{"uuid", QString(characteristic.uuid)},
                                 {"properties", QJsonArray::fromStringList(characteristic.properties)}});
    return array;
}

// The code's decimal digits are read as hex, so 21 gives 0x21. 256 gives 0x256, which is over
// 0xFF, and a negative code fails to parse; both return an empty array.
QByteArray BleProfile::eventPacket(int code) {
    bool ok = false;
    const uint byte = QString::number(code).toUInt(&ok, 16);
    if (!ok || byte > 0xFF)
        return {};
    return DeviceReport::keyEvent(static_cast<quint8>(byte)).toBytes();
}

bool BleProfile::isRelease(int code) {
    return std::find(std::begin(kReleaseCodes), std::end(kReleaseCodes), code) != std::end(kReleaseCodes);
}

// The first entry that matches wins. An argument frame one byte too long or too short matches
// nothing. The DPI prefix followed by byte 46 reads "set DPI 46".
QString BleProfile::frameName(QByteArrayView frame) {
    for (const NamedFrame &known : kFrames) {
        if (!known.takesArgument && frame == known.prefix)
            return QString::fromLatin1(known.name);
        if (known.takesArgument && frame.size() == known.prefix.size() + 1 && frame.startsWith(known.prefix))
            return QString::fromLatin1(known.name).arg(static_cast<quint8>(frame.back()));
    }
    return QStringLiteral("unknown");
}
