/*
 * Converts UUIDs between the short upper-case form used for comparing and the full lower-case
 * 128-bit form, using the Bluetooth base UUID.
 */
#include "platform/bluetooth/BluetoothUuid.h"

namespace {
// The Bluetooth base UUID around a 16-bit value: 0000xxxx-0000-1000-8000-00805F9B34FB.
constexpr QLatin1StringView kBasePrefix("0000");
constexpr QLatin1StringView kBaseSuffix("-0000-1000-8000-00805F9B34FB");
constexpr qsizetype kFullLength = 36;
} // namespace

QString BluetoothUuid::normalized(const QString &uuid) {
    const QString upper = uuid.trimmed().toUpper();
    // Example: "0000fff0-0000-1000-8000-00805f9b34fb" becomes upper case, has length 36 and
    // matches both the prefix and the suffix, so it yields "FFF0". Anything else is returned
    // trimmed and upper-cased.
    if (upper.size() == kFullLength && upper.startsWith(kBasePrefix) && upper.endsWith(kBaseSuffix))
        return upper.mid(kBasePrefix.size(), 4);
    return upper;
}

QString BluetoothUuid::full(const QString &uuid) {
    const QString upper = normalized(uuid);
    // Example: "fff0" normalizes to "FFF0" and is rebuilt as
    // "0000fff0-0000-1000-8000-00805f9b34fb". Any other length is only lower-cased.
    if (upper.size() == 4)
        return (kBasePrefix + upper + kBaseSuffix).toLower();
    return upper.toLower();
}
