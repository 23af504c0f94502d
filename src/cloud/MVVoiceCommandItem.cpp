/*
 * Drives comparison, JSON writing, JSON reading and the table column list of a voice command from
 * one table of name, getter and setter, so the five fields are handled in the same order
 * everywhere. A null string marks a field without a value. Comparison tells a null field from an
 * empty one, JSON writing leaves null fields out, and JSON reading turns an empty JSON string into
 * an empty, non-null value.
 */
#include "cloud/MVVoiceCommandItem.h"

#include <QJsonValue>
#include <algorithm>
#include <array>

namespace {

using Property = KPWSqliteTool::Property<MVVoiceCommandItem>;

// This order is the column order that sqliteProperties hands to the command tables. A field
// missing from this table takes no part in comparison, JSON or storage.
constexpr std::array<Property, 5> kProperties = {{
    {"cmdType", &MVVoiceCommandItem::cmdType, &MVVoiceCommandItem::setCmdType},
    {"customCmd", &MVVoiceCommandItem::customCmd, &MVVoiceCommandItem::setCustomCmd},
    {"customName", &MVVoiceCommandItem::customName, &MVVoiceCommandItem::setCustomName},
    {"cmdWord", &MVVoiceCommandItem::cmdWord, &MVVoiceCommandItem::setCmdWord},
    {"cmdExecute", &MVVoiceCommandItem::cmdExecute, &MVVoiceCommandItem::setCmdExecute},
}};

// QString's own == treats null and empty as equal, so nullness is compared first: a null field
// against "" gives false.
bool sameField(const QString &a, const QString &b) {
    return a.isNull() == b.isNull() && a == b;
}

} // namespace

std::span<const KPWSqliteTool::Property<MVVoiceCommandItem>> MVVoiceCommandItem::sqliteProperties() {
    return kProperties;
}

bool MVVoiceCommandItem::operator==(const MVVoiceCommandItem &other) const {
    return std::all_of(kProperties.begin(), kProperties.end(), [&](const Property &property) {
        return sameField((this->*property.get)(), (other.*property.get)());
    });
}

QJsonObject MVVoiceCommandItem::toJson() const {
    QJsonObject object;
    for (const Property &property : kProperties) {
        const QString value = (this->*property.get)();
        if (!value.isNull())
            object.insert(QLatin1String(property.name), value);
    }
    return object;
}

// Numbers come out in shortest form, so 3 gives "3" and 2.5 gives "2.5". Booleans, null, arrays
// and objects leave the field null, as a missing key does.
MVVoiceCommandItem MVVoiceCommandItem::fromJson(const QJsonObject &object) {
    MVVoiceCommandItem item;
    for (const Property &property : kProperties) {
        const QJsonValue value = object.value(QLatin1String(property.name));
        QString text;
        if (value.isString())
            text = value.toString();
        else if (value.isDouble())
            text = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
        else
            continue;
        // An empty JSON string is a value, so it must not come out as a null string.
        (item.*property.set)(text.isNull() ? QStringLiteral("") : text);
    }
    return item;
}
