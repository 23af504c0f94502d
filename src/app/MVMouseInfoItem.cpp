/*
 * Keeps the mouse record's lasting fields in a QSettings store under fixed keys, writing and
 * syncing on every set. type, devieType and dpi also hold an in-memory copy that takes over once
 * it is above 0, while vid, pid, led and power are read back from the store on each call. Integer
 * reads go through storedInteger, which gives the default for a missing key or a value that does
 * not convert to an integer.
 */
#include "app/MVMouseInfoItem.h"

#include <QSettings>
#include <QVariant>

namespace {

// Keys of the stored fields; other installations' stores carry the same names.
constexpr char kVidKey[] = "MV_Kestro_Vid_Key";
constexpr char kPidKey[] = "MV_Kestro_Pid_Key";
constexpr char kTypeKey[] = "MV_Kestro_Type_Key";
constexpr char kDevieTypeKey[] = "MV_Kestro_DevieType_Key";
constexpr char kDpiKey[] = "MV_Kestro_Dpi_Key";
constexpr char kLedKey[] = "MV_Kestro_Led_Key";
constexpr char kPowerKey[] = "MV_Kestro_Power_Key";

// Returned by type() while neither this run nor the store has supplied a value.
constexpr qint64 kDefaultType = 2;

} // namespace

MVMouseInfoItem::MVMouseInfoItem(QSettings *store) : m_store(store) {}

qint64 MVMouseInfoItem::storedInteger(const char *key, qint64 defaultValue) const {
    const QVariant stored = m_store->value(QLatin1String(key));
    if (!stored.isValid())
        return defaultValue;
    bool ok = false;
    const qint64 value = stored.toLongLong(&ok);
    return ok ? value : defaultValue;
}

void MVMouseInfoItem::store(const char *key, const QVariant &value) {
    m_store->setValue(QLatin1String(key), value);
    m_store->sync();
}

quint16 MVMouseInfoItem::vid() const {
    const qint64 stored = storedInteger(kVidKey, 0);
    // A stored value outside 0 to 0xFFFF, such as 70000 or -1, reads as 0 instead of being
    // truncated.
    return stored >= 0 && stored <= 0xFFFF ? quint16(stored) : 0;
}

void MVMouseInfoItem::setVid(quint16 vid) {
    store(kVidKey, vid);
}

quint16 MVMouseInfoItem::pid() const {
    const qint64 stored = storedInteger(kPidKey, 0);
    return stored >= 0 && stored <= 0xFFFF ? quint16(stored) : 0;
}

void MVMouseInfoItem::setPid(quint16 pid) {
    store(kPidKey, pid);
}

qint64 MVMouseInfoItem::type() const {
    return m_type > 0 ? m_type : storedInteger(kTypeKey, kDefaultType);
}

void MVMouseInfoItem::setType(qint64 type) {
    // Compares with the in-memory copy, which starts at 0, so setType(0) before any other set
    // writes nothing to the store.
    if (type == m_type)
        return;
    m_type = type;
    store(kTypeKey, type);
}

qint64 MVMouseInfoItem::devieType() const {
    return m_devieType > 0 ? m_devieType : storedInteger(kDevieTypeKey, 0);
}

void MVMouseInfoItem::setDevieType(qint64 devieType) {
    m_devieType = devieType;
    store(kDevieTypeKey, devieType);
}

qint64 MVMouseInfoItem::dpi() const {
    return m_dpi > 0 ? m_dpi : storedInteger(kDpiKey, 0);
}

void MVMouseInfoItem::setDpi(qint64 dpi) {
    m_dpi = dpi;
    store(kDpiKey, dpi);
}

qint64 MVMouseInfoItem::led() const {
    return storedInteger(kLedKey, 0);
}

void MVMouseInfoItem::setLed(qint64 led) {
    store(kLedKey, led);
}

double MVMouseInfoItem::power() const {
    bool ok = false;
    const double stored = m_store->value(QLatin1String(kPowerKey)).toDouble(&ok);
    return ok ? stored : 0;
}

void MVMouseInfoItem::setPower(double power) {
    store(kPowerKey, power);
}
