/*
 * Carries the device page's status as JSON over the single-instance channel, reads it back on the
 * other side and renders it as aligned text for a terminal. fromJson accepts only an object whose
 * link is a string; every other field that is missing or of another type falls back to its
 * default. toJson writes an unset battery or DPI as JSON null, which fromJson reads back as unset,
 * so a round trip keeps the difference between unknown and zero.
 */
#include "app/DeviceStatus.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {
// The stable keys of `tarvo --status --json`.
constexpr QLatin1StringView kLink{"link"};
constexpr QLatin1StringView kReceiverKind{"receiverKind"};
constexpr QLatin1StringView kMouseName{"mouseName"};
constexpr QLatin1StringView kSerialNumber{"serialNumber"};
constexpr QLatin1StringView kBattery{"battery"};
constexpr QLatin1StringView kDpi{"dpi"};
constexpr QLatin1StringView kFirmwareVersion{"firmwareVersion"};
constexpr QLatin1StringView kFirmwareUpdateOffered{"firmwareUpdateOffered"};
constexpr QLatin1StringView kMicrophone{"microphone"};
constexpr QLatin1StringView kRecognitionLanguage{"recognitionLanguage"};
constexpr QLatin1StringView kRecognitionEngine{"recognitionEngine"};
constexpr QLatin1StringView kRecognitionSetUp{"recognitionSetUp"};
constexpr QLatin1StringView kAppVersion{"appVersion"};

// Characters kept at each end of a shortened serial number.
constexpr qsizetype kSerialEnds = 4;

// Empty fields print as a dash in the text form.
QString orNone(const QString &value) {
    return value.isEmpty() ? QStringLiteral("-") : value;
}
} // namespace

// Any other mode, including negatives, reads as "none".
QString DeviceStatus::linkName(qint64 connectionMode) {
    switch (connectionMode) {
    case 1:
        return QStringLiteral("receiver");
    case 2:
        return QStringLiteral("bluetooth");
    case 3:
        return QStringLiteral("both");
    default:
        return QStringLiteral("none");
    }
}

QString DeviceStatus::shortenedSerial(const QString &serial) {
    // Eight characters or fewer would show almost whole, so they become a lone ellipsis, while
    // empty stays empty: "abcd1234" gives "…", and "mivo0123456789ab" (16) gives "mivo", "…" and
    // "89ab".
    if (serial.size() <= 2 * kSerialEnds)
        return serial.isEmpty() ? QString() : QStringLiteral("…");
    return serial.left(kSerialEnds) + QStringLiteral("…") + serial.right(kSerialEnds);
}

QJsonObject DeviceStatus::toJson() const {
    QJsonObject o{
        {kLink, link},
        {kReceiverKind, receiverKind},
        {kMouseName, mouseName},
        {kSerialNumber, serialNumber},
        {kBattery, battery ? QJsonValue(*battery) : QJsonValue()},
        {kDpi, dpi ? QJsonValue(*dpi) : QJsonValue()},
        {kFirmwareVersion, firmwareVersion},
        {kFirmwareUpdateOffered, firmwareUpdateOffered},
        {kMicrophone, microphone},
        {kRecognitionLanguage, recognitionLanguage},
        {kRecognitionEngine, recognitionEngine},
        {kRecognitionSetUp, recognitionSetUp},
        {kAppVersion, appVersion},
    };
    return o;
}

std::optional<DeviceStatus> DeviceStatus::fromJson(const QByteArray &json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    if (!o.value(kLink).isString())
        return std::nullopt;
    DeviceStatus s;
    s.link = o.value(kLink).toString();
    // toInteger gives 0 when the key is missing or holds no number.
    s.receiverKind = o.value(kReceiverKind).toInteger();
    s.mouseName = o.value(kMouseName).toString();
    s.serialNumber = o.value(kSerialNumber).toString();
    // Any JSON number, 0 included, sets the battery; null or a missing key leaves it unset, which
    // the text shows as a dash.
    if (o.value(kBattery).isDouble())
        s.battery = o.value(kBattery).toInt();
    if (o.value(kDpi).isDouble())
        s.dpi = o.value(kDpi).toInteger();
    s.firmwareVersion = o.value(kFirmwareVersion).toString();
    s.firmwareUpdateOffered = o.value(kFirmwareUpdateOffered).toBool();
    s.microphone = o.value(kMicrophone).toString();
    s.recognitionLanguage = o.value(kRecognitionLanguage).toString();
    s.recognitionEngine = o.value(kRecognitionEngine).toString();
    s.recognitionSetUp = o.value(kRecognitionSetUp).toBool();
    s.appVersion = o.value(kAppVersion).toString();
    return s;
}

QString DeviceStatus::toText() const {
    QString link = this->link;
    // The receiver kind is shown only when it is positive and the link goes over a receiver, so
    // "both" with kind 2 reads "both (kind 2)".
    if (receiverKind > 0 && (this->link == QLatin1String("receiver") || this->link == QLatin1String("both")))
        link += QStringLiteral(" (kind %1)").arg(receiverKind);
    // The update mark follows only a known firmware version; without one the line is a dash.
    const QString firmware =
        firmwareVersion.isEmpty()
            ? QStringLiteral("-")
            : firmwareVersion + (firmwareUpdateOffered ? QStringLiteral(" (update available)") : QString());
    // The engine name is printed as given, even when empty, with a mark when recognition is not
    // set up.
    const QString engine =
        recognitionEngine + (recognitionSetUp ? QString() : QStringLiteral(" (not set up)"));
    const QList<std::pair<const char *, QString>> lines{
        {"Link", link},
        {"Mouse", orNone(mouseName)},
        {"Serial number", orNone(serialNumber)},
        {"Battery", battery ? QStringLiteral("%1%").arg(*battery) : QStringLiteral("-")},
        {"DPI", dpi ? QString::number(*dpi) : QStringLiteral("-")},
        {"Firmware", firmware},
        {"Microphone", orNone(microphone)},
        {"Recognition", QStringLiteral("%1, %2").arg(orNone(recognitionLanguage), engine)},
        {"Tarvo", orNone(appVersion)},
    };
    QString text;
    for (const auto &[name, value] : lines)
        text += QStringLiteral("%1%2\n").arg(QString::fromLatin1(name) + QLatin1Char(':'), -15).arg(value);
    return text;
}
