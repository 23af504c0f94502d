/*
 * Wraps QSettings in INI format as a store that writes through, synchronising to the file on every
 * write. The typed read repairs a key whose stored value cannot serve as the wanted type by
 * writing the default over it. valueOfType carries the conversions, because the INI file hands
 * scalars back as text.
 */
#include "app/UserDefaults.h"

#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcUserDefaults, "tarvo.app")

namespace {

// The meta-type ids treated as numbers; Bool counts as one, so that "1" and "true" can both read
// as booleans.
bool isNumberType(int id) {
    switch (id) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// The INI file gives every scalar back as text: a number or a boolean is one only when the
// whole text reads as one.
QVariant numberFromText(const QString &text, int id) {
    const QString trimmed = text.trimmed();
    if (id == QMetaType::Bool) {
        if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
            return false;
    }
    // Whole numbers are tried first, then reals: "5" becomes the qlonglong 5 and "2.5" becomes
    // 2.5, while "5 apples" yields an invalid value.
    bool ok = false;
    const qlonglong whole = trimmed.toLongLong(&ok);
    if (ok)
        return whole;
    const double real = trimmed.toDouble(&ok);
    if (ok)
        return real;
    return {};
}

} // namespace

UserDefaults *UserDefaults::standardUserDefaults() {
    // Function-local static initialisation makes the first call thread-safe.
    static UserDefaults *store = new UserDefaults();
    return store;
}

UserDefaults::UserDefaults(QObject *parent)
    : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvo"), QStringLiteral("Tarvo"),
                parent) {}

UserDefaults::UserDefaults(const QString &fileName, QObject *parent)
    : QSettings(fileName, QSettings::IniFormat, parent) {}

QVariant UserDefaults::wq_read(const QString &key) const {
    return value(key);
}

QVariant UserDefaults::wq_read(const QString &key, const QVariant &defaultValue, QMetaType type) {
    const QVariant stored = value(key);
    const QVariant typed = valueOfType(stored, type);
    if (typed.isValid())
        return typed;
    if (stored.isValid())
        qCWarning(lcUserDefaults) << "replacing" << key << "of type" << stored.metaType().name() << "with"
                                  << type.name();
    // The default also replaces a stored value of another type, so a repaired key reads back right
    // next time; an invalid default removes the key.
    wq_write(defaultValue, key);
    return defaultValue;
}

void UserDefaults::wq_write(const QVariant &value, const QString &key) {
    if (value.isValid())
        setValue(key, value);
    else
        remove(key);
    sync();
}

QVariant UserDefaults::valueOfType(const QVariant &stored, QMetaType type) {
    if (!stored.isValid() || !type.isValid())
        return {};
    if (stored.metaType() == type)
        return stored;

    const int storedId = stored.metaType().id();
    const int wantedId = type.id();
    QVariant source;
    // For example, stored text "true" wanted as Bool gives true, and "1" gives the qlonglong 1,
    // which convert turns into true; "yes" gives nothing.
    if (isNumberType(wantedId)) {
        if (storedId == QMetaType::QString)
            source = numberFromText(stored.toString(), wantedId);
        else if (isNumberType(storedId))
            source = stored;
    } else if (wantedId == QMetaType::QStringList && storedId == QMetaType::QString) {
        // A one-entry list comes back from the INI file as its only string.
        return QStringList{stored.toString()};
    } else if (wantedId == QMetaType::QVariantList && storedId == QMetaType::QStringList) {
        source = stored;
    } else if (wantedId == QMetaType::QString && isNumberType(storedId)) {
        // The file cannot tell "5" from 5; a number read back before a reload is still text.
        source = stored;
    }
    if (!source.isValid())
        return {};
    // The converted copy is returned only when QVariant::convert succeeds; otherwise the typed
    // read falls back to its default.
    QVariant converted = source;
    if (!converted.convert(type))
        return {};
    return converted;
}
