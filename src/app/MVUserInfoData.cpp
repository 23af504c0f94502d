/*
 * Keeps the user's preferences in memory, read once from a QSettings store at construction and
 * written back with an immediate sync by each setter that changes a value. Three of the switch
 * setters also pass a usage event to an optional reporter, but only when the value really changed.
 * The file also holds the DPI choice lists by mouse type and converts between a mouse's DPI codes
 * and positions in such a list, by the type read from a lazily created MVMouseInfoItem over the
 * same store.
 */
#include "app/MVUserInfoData.h"

#include "app/MVMouseInfoItem.h"
#include "app/UserDefaults.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QVariant>
#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(lcUserInfo, "tarvo.app")

namespace {

// These strings are the keys of values already stored; changing one makes load miss the value
// saved under the old spelling.
constexpr char kBootUpSwitchKey[] = "bootUpSwitchKey";
constexpr char kWordInputSwitchKey[] = "wordInputSwitchKey";
constexpr char kSprtPuncSwitchKey[] = "sprtPuncSwitchKey";
constexpr char kMagnifyingSwitchKey[] = "MagnifyingSwitchKey";
constexpr char kCaptionWordColorKey[] = "captionWordColorKey";
constexpr char kDigitalLaserColorKey[] = "digitalLaserColorKey";
constexpr char kLargeNumKey[] = "largeNumKey";
constexpr char kNoRemindVersionKey[] = "NoRemindVersionKey";

// Used when the stored factor is missing, is not a number or is infinite or NaN.
constexpr double kDefaultLargeNum = 1.5;

QColor defaultColor() {
    return QColor(Qt::red);
}

// Usage events of the switches: type id when switched on and off, and the event name.
struct SwitchEvent {
    const char *onTypeId;
    const char *offTypeId;
    const char *name;
};
// Boot-up uses the same type id in both directions; only the on/off info text tells them apart.
constexpr SwitchEvent kBootUpEvent{"19", "19", "开机自启开关"};
constexpr SwitchEvent kWordInputEvent{"11", "12", "划词翻译开关"};
constexpr SwitchEvent kSprtPuncEvent{"15", "16", "识别带标点开关"};
constexpr char kOnInfo[] = "开";
constexpr char kOffInfo[] = "关";

// DPI choices by mouse type.
struct DpiChoices {
    qint64 type;
    QList<int> dpis;
};
const QList<DpiChoices> &dpiChoices() {
    // Built once on first call; a type missing from this table leaves the DPI list unchanged in
    // setMouseDpiArrayWithType.
    static const QList<DpiChoices> table = {
        {1, {600, 800, 1000, 1200, 1600}}, {2, {800, 1200, 1600, 2400}},
        {3, {600, 800, 1000, 1300, 1600}}, {4, {800, 1000, 1200, 1600}},
        {5, {800, 1000, 1200, 1600}},      {6, {800, 1200, 1600, 2400, 3200, 4000}},
        {7, {800, 1000, 1200, 1600}},
    };
    return table;
}
const QList<int> kDefaultDpis = {600, 800, 1000, 1200, 1600};

QStringList dpiTitles(const QList<int> &dpis) {
    QStringList titles;
    for (int dpi : dpis)
        titles.append(QString::number(dpi) + QLatin1String("dpi"));
    return titles;
}

// DPI codes of the mouse types whose codes are not simply the position: the code of each
// position, and the lowest code that reads as each position after the first.
struct DpiCodes {
    qint64 type;
    QList<qint64> codes;
    QList<qint64> bounds;
};
const QList<DpiCodes> &dpiCodes() {
    // Each bounds list has one entry fewer than its codes list; for type 2, code 40 is at least 30
    // but below 46, so it reads as position 1.
    static const QList<DpiCodes> table = {
        {2, {17, 30, 46, 62}, {30, 46, 62}},
        {6, {14, 23, 34, 45, 56, 66}, {20, 30, 40, 50, 60}},
    };
    return table;
}
constexpr qint64 kOffsetCodeType = 5;
// Mouse type 5 numbers its codes from 3, so code 3 is position 0.
constexpr qint64 kCodeOffset = 3;

// Returns a pointer into the static table, valid for the rest of the program, or null for types
// with simple codes.
const DpiCodes *dpiCodesOfType(qint64 type) {
    for (const DpiCodes &codes : dpiCodes()) {
        if (codes.type == type)
            return &codes;
    }
    return nullptr;
}

} // namespace

MVUserInfoData *MVUserInfoData::sharedMVUserInfoData() {
    // Created on first call and never deleted.
    static MVUserInfoData *shared = new MVUserInfoData(UserDefaults::standardUserDefaults());
    return shared;
}

MVUserInfoData::MVUserInfoData(QSettings *store) : m_store(store) {
    // Later changes made to the store by other code are not seen, because the getters return only
    // these loaded fields.
    load();
}

MVUserInfoData::~MVUserInfoData() = default;

void MVUserInfoData::setUsageEventReporter(UsageEventReporter reporter) {
    m_usageEventReporter = std::move(reporter);
}

void MVUserInfoData::load() {
    // Falls back to the given default whenever valueOfType returns an invalid variant.
    const auto readBool = [this](const char *key, bool defaultValue) {
        const QVariant typed =
            UserDefaults::valueOfType(m_store->value(QLatin1String(key)), QMetaType::fromType<bool>());
        return typed.isValid() ? typed.toBool() : defaultValue;
    };
    const auto readColor = [this](const char *key) {
        const QVariant stored = m_store->value(QLatin1String(key));
        QColor color;
        // Accepts a stored QColor or a string that QColor::fromString parses, such as the
        // "#AARRGGBB" text persistColor writes; anything else gives red, with a warning only when
        // something was stored.
        if (stored.metaType() == QMetaType::fromType<QColor>())
            color = stored.value<QColor>();
        else if (stored.metaType() == QMetaType::fromType<QString>())
            color = QColor::fromString(stored.toString());
        if (color.isValid())
            return color;
        if (stored.isValid())
            qCWarning(lcUserInfo) << "unreadable colour under" << key << "- using red";
        return defaultColor();
    };

    m_bootUpSwitch = readBool(kBootUpSwitchKey, false);
    m_wordInputSwitch = readBool(kWordInputSwitchKey, false);
    // Punctuation recognition defaults to on; the other switches default to off.
    m_sprtPuncSwitch = readBool(kSprtPuncSwitchKey, true);
    m_MagnifyingSwitch = readBool(kMagnifyingSwitchKey, false);
    m_captionWordColor = readColor(kCaptionWordColorKey);
    m_digitalLaserColor = readColor(kDigitalLaserColorKey);

    // An unreadable factor would size the laser dot to nothing; it reads as missing.
    bool ok = false;
    const double largeNum = m_store->value(QLatin1String(kLargeNumKey)).toDouble(&ok);
    m_largeNum = ok && std::isfinite(largeNum) ? largeNum : kDefaultLargeNum;

    const QVariant version = m_store->value(QLatin1String(kNoRemindVersionKey));
    // A missing key gives an empty version.
    m_NoRemindVersion = version.isValid() ? version.toString() : QString(QLatin1String(""));
}

// Returns true only when the value changed, so callers report a usage event once per real change
// and not on repeated calls with the same value.
bool MVUserInfoData::persistSwitch(bool &field, bool on, const char *key) {
    if (field == on)
        return false;
    field = on;
    m_store->setValue(QLatin1String(key), on);
    m_store->sync();
    return true;
}

void MVUserInfoData::persistColor(QColor &field, const QColor &color, const char *key) {
    // An invalid colour has no stored form; keep the current one.
    if (!color.isValid() || field == color)
        return;
    field = color;
    // HexArgb keeps the alpha channel: opaque red is stored as "#ffff0000".
    m_store->setValue(QLatin1String(key), color.name(QColor::HexArgb));
    m_store->sync();
}

void MVUserInfoData::reportUsageEvent(const QString &typeId, const QString &name, bool on) {
    // With no reporter installed, the event is dropped.
    if (m_usageEventReporter)
        m_usageEventReporter(typeId, name, QString::fromUtf8(on ? kOnInfo : kOffInfo));
}

void MVUserInfoData::setBootUpSwitch(bool on) {
    if (persistSwitch(m_bootUpSwitch, on, kBootUpSwitchKey))
        reportUsageEvent(QLatin1String(on ? kBootUpEvent.onTypeId : kBootUpEvent.offTypeId),
                         QString::fromUtf8(kBootUpEvent.name), on);
}

void MVUserInfoData::setWordInputSwitch(bool on) {
    if (persistSwitch(m_wordInputSwitch, on, kWordInputSwitchKey))
        reportUsageEvent(QLatin1String(on ? kWordInputEvent.onTypeId : kWordInputEvent.offTypeId),
                         QString::fromUtf8(kWordInputEvent.name), on);
}

void MVUserInfoData::setSprtPuncSwitch(bool on) {
    if (persistSwitch(m_sprtPuncSwitch, on, kSprtPuncSwitchKey))
        reportUsageEvent(QLatin1String(on ? kSprtPuncEvent.onTypeId : kSprtPuncEvent.offTypeId),
                         QString::fromUtf8(kSprtPuncEvent.name), on);
}

void MVUserInfoData::setMagnifyingSwitch(bool on) {
    // The magnifier switch is stored but produces no usage event.
    persistSwitch(m_MagnifyingSwitch, on, kMagnifyingSwitchKey);
}

void MVUserInfoData::setCaptionWordColor(const QColor &color) {
    persistColor(m_captionWordColor, color, kCaptionWordColorKey);
}

void MVUserInfoData::setDigitalLaserColor(const QColor &color) {
    persistColor(m_digitalLaserColor, color, kDigitalLaserColorKey);
}

MVMouseInfoItem *MVUserInfoData::mouseInfoItem() const {
    // Created inside a const method through the mutable pointer; it reads the same store this
    // object uses.
    if (!m_mouseInfoItem)
        m_mouseInfoItem = std::make_unique<MVMouseInfoItem>(m_store);
    return m_mouseInfoItem.get();
}

void MVUserInfoData::setLargeNum(double largeNum) {
    if (m_largeNum == largeNum)
        return;
    m_largeNum = largeNum;
    m_store->setValue(QLatin1String(kLargeNumKey), largeNum);
    m_store->sync();
}

bool MVUserInfoData::hasBootUpSwitch() const {
    // Asks the store and not the loaded field, so it is false until setBootUpSwitch first writes a
    // value.
    return m_store->contains(QLatin1String(kBootUpSwitchKey));
}

void MVUserInfoData::setNoRemindVersion(const QString &version) {
    if (m_NoRemindVersion == version)
        return;
    m_NoRemindVersion = version;
    m_store->setValue(QLatin1String(kNoRemindVersionKey), version);
    m_store->sync();
}

void MVUserInfoData::setMouseDpiArrayWithType(qint64 type) {
    // Stops at the first matching type; an unknown type leaves m_dpiArray as it was, possibly
    // unset.
    for (const DpiChoices &choices : dpiChoices()) {
        if (choices.type == type) {
            m_dpiArray = dpiTitles(choices.dpis);
            return;
        }
    }
}

QStringList MVUserInfoData::getMouseDpiArray() const {
    // Without a list set, this returns the five default titles, "600dpi" to "1600dpi".
    return m_dpiArray.value_or(dpiTitles(kDefaultDpis));
}

qint64 MVUserInfoData::getIndexWithDpiNum(qint64 code) const {
    const qint64 type = mouseInfoItem()->type();
    if (const DpiCodes *codes = dpiCodesOfType(type))
        return std::count_if(codes->bounds.cbegin(), codes->bounds.cend(),
                             [code](qint64 bound) { return code >= bound; });
    if (type == kOffsetCodeType)
        return code - kCodeOffset;
    return code;
}

qint64 MVUserInfoData::getDpiNumWithIndex(qint64 index) const {
    const qint64 type = mouseInfoItem()->type();
    if (const DpiCodes *codes = dpiCodesOfType(type)) {
        // A position beyond the table (the default choices are longer than some tables)
        // takes the nearest code the mouse knows rather than one it would misread.
        const qint64 last = codes->codes.size() - 1;
        // For type 2, with four codes, position 4 from the five default choices clamps to 3 and
        // gives 62; position -1 clamps to 0 and gives 17.
        return codes->codes.at(std::clamp<qint64>(index, 0, last));
    }
    if (type == kOffsetCodeType)
        return index + kCodeOffset;
    // For the remaining types, code and position are the same number.
    return index;
}
