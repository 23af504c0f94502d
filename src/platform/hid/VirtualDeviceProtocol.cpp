/*
 * Converts between newline-terminated JSON lines and VirtualDeviceProtocol messages. parse accepts
 * one object per line and looks up its op in kOps. It then reads the fields that op needs: a usb
 * or ble description for attach, hex data for input, a uuid and hex data for notify, and nothing
 * for detach. The first missing or ill-typed field sets error and yields nothing. The line
 * builders go the other way, writing compact JSON for output, write and subscribe, with bytes as
 * lowercase hex.
 */
#include "platform/hid/VirtualDeviceProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

// Operation and field names of the wire format.
struct Keys {
    static constexpr QLatin1StringView op{"op"};
    static constexpr QLatin1StringView link{"link"};
    static constexpr QLatin1StringView vendorId{"vendorId"};
    static constexpr QLatin1StringView productId{"productId"};
    static constexpr QLatin1StringView manufacturer{"manufacturer"};
    static constexpr QLatin1StringView usagePage{"usagePage"};
    static constexpr QLatin1StringView data{"data"};
    static constexpr QLatin1StringView name{"name"};
    static constexpr QLatin1StringView services{"services"};
    static constexpr QLatin1StringView characteristics{"characteristics"};
    static constexpr QLatin1StringView uuid{"uuid"};
    static constexpr QLatin1StringView properties{"properties"};
    static constexpr QLatin1StringView withResponse{"withResponse"};
    static constexpr QLatin1StringView enabled{"enabled"};
};

// Maps the wire name of each incoming op to its enum; outgoing ops are built by name in the line
// builders.
struct OpName {
    QLatin1StringView name;
    VirtualDeviceProtocol::Op op;
};
constexpr OpName kOps[] = {
    {QLatin1StringView("attach"), VirtualDeviceProtocol::Op::Attach},
    {QLatin1StringView("input"), VirtualDeviceProtocol::Op::Input},
    {QLatin1StringView("notify"), VirtualDeviceProtocol::Op::Notify},
    {QLatin1StringView("detach"), VirtualDeviceProtocol::Op::Detach},
};

constexpr QLatin1StringView kLinkUsb("usb");
constexpr QLatin1StringView kLinkBle("ble");

std::optional<quint16> readUInt16(const QJsonObject &object, QLatin1StringView key, QString *error) {
    const QJsonValue value = object.value(key);
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 0xFFFF || number != static_cast<quint16>(number)) {
        *error = QStringLiteral("\"%1\" must be an integer from 0 to 65535").arg(key);
        return std::nullopt;
    }
    return static_cast<quint16>(number);
}

std::optional<QString> readString(const QJsonObject &object, QLatin1StringView key, QString *error) {
    const QJsonValue value = object.value(key);
    if (!value.isString()) {
        *error = QStringLiteral("\"%1\" must be a string").arg(key);
        return std::nullopt;
    }
    return value.toString();
}

// Every item must be a string; an empty array is accepted.
std::optional<QStringList> readStringList(const QJsonObject &object, QLatin1StringView key, QString *error) {
    const QJsonValue value = object.value(key);
    if (!value.isArray()) {
        *error = QStringLiteral("\"%1\" must be an array of strings").arg(key);
        return std::nullopt;
    }
    QStringList list;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isString()) {
            *error = QStringLiteral("\"%1\" must be an array of strings").arg(key);
            return std::nullopt;
        }
        list << item.toString();
    }
    return list;
}

// A missing key, a non-string, an odd length, a non-hex digit and an empty string all give the
// same error.
std::optional<QByteArray> readHex(const QJsonObject &object, QLatin1StringView key, QString *error) {
    const QJsonValue value = object.value(key);
    std::optional<QByteArray> bytes;
    if (value.isString())
        bytes = VirtualDeviceProtocol::decodeHex(value.toString());
    if (!bytes || bytes->isEmpty()) {
        *error = QStringLiteral("\"%1\" must be a non-empty hex string").arg(key);
        return std::nullopt;
    }
    return bytes;
}

// The fields are read in a fixed order, and message changes only after all four pass; manufacturer
// may be an empty string.
bool parseUsbAttach(const QJsonObject &object, VirtualDeviceProtocol::Message &message, QString *error) {
    const auto vendorId = readUInt16(object, Keys::vendorId, error);
    if (!vendorId)
        return false;
    const auto productId = readUInt16(object, Keys::productId, error);
    if (!productId)
        return false;
    const auto usagePage = readUInt16(object, Keys::usagePage, error);
    if (!usagePage)
        return false;
    const auto manufacturer = readString(object, Keys::manufacturer, error);
    if (!manufacturer)
        return false;
    message.link = VirtualDeviceProtocol::Link::Usb;
    message.usb.vendorId = *vendorId;
    message.usb.productId = *productId;
    message.usb.usagePage = *usagePage;
    message.usb.manufacturer = *manufacturer;
    return true;
}

// message is filled in before the characteristics are checked; if any check then fails, parse
// returns nothing, so the partial message is never used.
bool parseBleAttach(const QJsonObject &object, VirtualDeviceProtocol::Message &message, QString *error) {
    const auto name = readString(object, Keys::name, error);
    if (!name)
        return false;
    const auto services = readStringList(object, Keys::services, error);
    if (!services)
        return false;
    // An empty characteristics array is accepted and gives a device with no characteristics.
    const QJsonValue characteristics = object.value(Keys::characteristics);
    if (!characteristics.isArray()) {
        *error = QStringLiteral("\"characteristics\" must be an array");
        return false;
    }
    message.link = VirtualDeviceProtocol::Link::Ble;
    message.ble.name = *name;
    message.ble.services = *services;
    for (const QJsonValue &item : characteristics.toArray()) {
        if (!item.isObject()) {
            *error = QStringLiteral("each characteristic must be an object");
            return false;
        }
        const auto uuid = readString(item.toObject(), Keys::uuid, error);
        if (!uuid)
            return false;
        const auto properties = readStringList(item.toObject(), Keys::properties, error);
        if (!properties)
            return false;
        // Each characteristic keeps its uuid and its property names, checked only for being
        // strings.
        message.ble.characteristics.append({*uuid, *properties});
    }
    return true;
}

QByteArray toLine(const QJsonObject &object) {
    // Compact JSON contains no newline, so each message arrives as exactly one line on the peer's
    // side.
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QString toHex(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

} // namespace

// For example, "0aFF" gives the bytes 0x0A 0xFF. "abc" (odd length) and "zz" give nothing. An
// empty string gives an empty array, which readHex then rejects.
std::optional<QByteArray> VirtualDeviceProtocol::decodeHex(QStringView hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    const auto nibble = [](QChar c) -> int {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        if (u >= u'a' && u <= u'f')
            return u - u'a' + 10;
        if (u >= u'A' && u <= u'F')
            return u - u'A' + 10;
        return -1;
    };
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // For the digits F and F this is 15 << 4 | 15 = 255.
        bytes.append(static_cast<char>(high << 4 | low));
    }
    return bytes;
}

std::optional<VirtualDeviceProtocol::Message> VirtualDeviceProtocol::parse(QByteArrayView line,
                                                                           QString *error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line.toByteArray(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: %1").arg(parseError.errorString());
        return std::nullopt;
    }
    // Valid JSON that is an array or a scalar is rejected here.
    if (!document.isObject()) {
        *error = QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // A missing or non-string op reads as an empty name, which matches no entry in kOps.
    const QString opName = object.value(Keys::op).toString();
    const auto found = std::find_if(std::begin(kOps), std::end(kOps),
                                    [&](const OpName &entry) { return entry.name == opName; });
    if (found == std::end(kOps)) {
        *error = QStringLiteral("unknown op \"%1\"").arg(opName);
        return std::nullopt;
    }

    Message message;
    message.op = found->op;
    switch (message.op) {
    case Op::Attach: {
        // link is read only for attach; other ops ignore it.
        const QString link = object.value(Keys::link).toString();
        if (link == kLinkUsb) {
            if (!parseUsbAttach(object, message, error))
                return std::nullopt;
        } else if (link == kLinkBle) {
            if (!parseBleAttach(object, message, error))
                return std::nullopt;
        } else {
            *error = QStringLiteral("unknown link \"%1\"").arg(link);
            return std::nullopt;
        }
        break;
    }
    case Op::Input: {
        const auto data = readHex(object, Keys::data, error);
        if (!data)
            return std::nullopt;
        message.data = *data;
        break;
    }
    case Op::Notify: {
        const auto uuid = readString(object, Keys::uuid, error);
        if (!uuid)
            return std::nullopt;
        const auto data = readHex(object, Keys::data, error);
        if (!data)
            return std::nullopt;
        message.uuid = *uuid;
        message.data = *data;
        break;
    }
    case Op::Detach:
        break;
    }
    return message;
}

// For example, the report bytes 01 02 go out with op "output" and data "0102" on one
// newline-terminated line.
QByteArray VirtualDeviceProtocol::outputLine(QByteArrayView report) {
    return toLine({{Keys::op, QStringLiteral("output")}, {Keys::data, toHex(report)}});
}

// withResponse goes out as a JSON boolean, and uuid is passed through unchecked.
QByteArray VirtualDeviceProtocol::writeLine(const QString &uuid, QByteArrayView data, bool withResponse) {
    return toLine({{Keys::op, QStringLiteral("write")},
                   {Keys::uuid, uuid},
                   {Keys::data, toHex(data)},
                   {Keys::withResponse, withResponse}});
}

// enabled goes out as a JSON boolean next to the uuid.
QByteArray VirtualDeviceProtocol::subscribeLine(const QString &uuid, bool enabled) {
    return toLine({{Keys::op, QStringLiteral("subscribe")}, {Keys::uuid, uuid}, {Keys::enabled, enabled}});
}
