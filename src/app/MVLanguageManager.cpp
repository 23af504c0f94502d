/*
 * Stores the user's choice in the fixed option tables (interface, recognition and translation
 * languages, M-key functions, search engines) as row indexes in a QSettings store, read once in
 * the constructor and written and synced by every setter. Table labels are only marked with
 * QT_TRANSLATE_NOOP, which leaves the Chinese source text in place; they are translated when a
 * list is built, through localizedString and the current interface code. Code readers reach rows
 * through rowAt, so an index past a table gives an empty string. An observer on the
 * interface-language notification rebuilds the interface, recognition and translation name lists.
 */
#include "app/MVLanguageManager.h"

#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "app/XLTLocalizedString.h"

#include <QSettings>
#include <iterator>

namespace {

// One interface option: its untranslated title and its code; the row's position in kUiLanguages is
// the stored uiLanguageIndex, and readUILanguageCode returns the code that localizedString passes
// to the lookup.
struct UiLanguageRow {
    const char *title;
    const char *code;
};

// "code" names the string table (tarvo_<code>.qm) of the language.
constexpr UiLanguageRow kUiLanguages[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "简体中文"), "zh-Hans"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "繁体中文"), "zh-Hant"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "英语"), "en"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "法语"), "fr"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "日语"), "ja"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "阿拉伯语"), "ar"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "德语"), "de"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "印度尼西亚语"), "id"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "意大利语"), "it"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "韩语"), "ko"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "波斯语"), "fa"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "波兰语"), "pl"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "葡萄牙语"), "pt"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "俄语"), "ru"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "西班牙语"), "es"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "泰语"), "th"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "土耳其语"), "tr"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "乌克兰语"), "uk"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "越南语"), "vi"},
};

// One recognition option with one code per engine; readAudioLanguageCode picks the field from
// asrLanguageType, and an empty field makes that read return an empty string for the row.
struct RecognitionRow {
    const char *language;
    const char *system;
    const char *aiui;
    const char *ifly;
    const char *google;
};

// Codes are sent exactly as written, including the short "es" and "ar" of the system recogniser
// and "tl-PH" beside "fil".
constexpr RecognitionRow kRecognitionLanguages[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "简体中文"), "zh-Hans", "main", "zh_cn", "cmn-Hans-CN"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "闽南话"), "zh-Hans", "minnanhua", "", ""},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "四川话"), "zh-Hans", "sichuanhua", "", ""},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "上海话"), "zh-Hans", "shanghaihua", "", ""},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "英语"), "en-US", "english", "en", "en-US"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "日语"), "ja-JP", "", "ja", "ja-JP"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "韩语"), "ko-KR", "", "ko", "ko-KR"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "法语"), "fr-FR", "", "fr", "fr-FR"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "西班牙语"), "es", "", "es", "es-ES"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "泰语"), "th-TH", "", "th", "th-TH"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "越南语"), "vi-VN", "", "vi", "vi-VN"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "阿拉伯语"), "ar", "", "ar", "ar-SA"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "俄语"), "ru-RU", "", "ru", "ru-RU"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "葡萄牙语"), "pt-PT", "", "pt", "pt-PT"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "德语"), "de-DE", "", "de", "de-DE"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "意大利语"), "it-IT", "", "it", "it-IT"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "菲律宾语"), "tl-PH", "", "fil", "fil-PH"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "希腊语"), "el-GR", "", "el", "el-GR"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "荷兰语"), "nl-NL", "", "nl", "nl-NL"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "波兰语"), "pl-PL", "", "pl", "pl-PL"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "印地语"), "hi-IN", "", "hi", "hi-IN"},
};

// One translation option; positions are the stored toLanguageIndex, and readToLanguageCode returns
// the baidu field of the chosen row.
struct TranslationRow {
    const char *language;
    const char *baidu;
};

// The order must match toLanguageArray's positions, since readToLanguageName indexes the built
// name list with the same index that readToLanguageCode uses here.
constexpr TranslationRow kTranslationLanguages[] = {
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "简体中文"), "zh"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "繁体中文"), "cht"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "英语"), "en"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "粤语"), "yue"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "日语"), "jp"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "韩语"), "kor"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "法语"), "fra"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "西班牙语"), "spa"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "泰语"), "th"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "越南语"), "vie"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "菲律宾语"), "fil"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "阿拉伯语"), "ara"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "俄语"), "ru"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "葡萄牙语"), "pt"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "德语"), "de"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "意大利语"), "it"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "希腊语"), "el"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "荷兰语"), "nl"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "波兰语"), "pl"},
    {QT_TRANSLATE_NOOP("XLTLocalizedString", "印地语"), "hi"},
};

// Positions are the stored mKeyIndex; the session controllers act on them.
constexpr const char *kMKeyFunctions[] = {
    QT_TRANSLATE_NOOP("XLTLocalizedString", "回车"),     QT_TRANSLATE_NOOP("XLTLocalizedString", "回退"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "DPI"),      QT_TRANSLATE_NOOP("XLTLocalizedString", "语音搜索"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "语音打字"), QT_TRANSLATE_NOOP("XLTLocalizedString", "翻译打字"),
};

// Positions are the stored searchEngineTag: Baidu, Google, Yahoo (Japanese site).
constexpr const char *kSearchEngines[] = {
    QT_TRANSLATE_NOOP("XLTLocalizedString", "百度"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "谷歌"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "雅虎"),
};

// Labels only: deviceTypeArray localizes them, and this manager stores no index into this table.
constexpr const char *kFeedbackDeviceTypes[] = {
    QT_TRANSLATE_NOOP("XLTLocalizedString", "鼠标"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "激光笔"),
};

// Fallbacks for a missing or unreadable key in the constructor; the audio default is also the
// answer audioLanguageIndex falls back to before the user chooses.
constexpr uint kDefaultAudioLanguageIndex = 0; // 简体中文
constexpr uint kDefaultToLanguageIndex = 2;    // 英语
constexpr uint kDefaultSearchEngineTag = 0;    // 百度
constexpr uint kDefaultMKeyIndex = 0;          // 回车
// 1 pastes with Control+V; Command+V, the other variant, pastes nothing on Linux.
constexpr uint kDefaultCopyCmdIndex = 1;

// The constructor registers its observer under this exact string, so a poster must use the same
// name for the lists to be rebuilt.
const QString kUILanguageChangeNotification = QStringLiteral("HadUILanguageChangeNotifation");

// Bounds-checked row pointer; kUiLanguages has 19 rows, so index 19 or uint(-1) gives nullptr and
// the code readers return an empty string.
template <typename Row, qsizetype N> const Row *rowAt(const Row (&table)[N], uint index) {
    return index < N ? &table[index] : nullptr;
}

// The same guard for a built name list: the size is compared as unsigned, and an index at or past
// the end yields an empty QString.
QString elementAt(const QStringList &list, uint index) {
    return index < uint(list.size()) ? list.at(index) : QString();
}

} // namespace

// The first call builds the manager from the standard preferences, the localized-int hook and the
// default center; the function-local static is initialized once, so every later call returns that
// same object.
MVLanguageManager &MVLanguageManager::sharedMVLanguageManager() {
    // Lives until the process ends, like the preferences it reads.
    static MVLanguageManager *manager = [] {
        return new MVLanguageManager(
            *UserDefaults::standardUserDefaults(), [] { return XLTLocalizedString::xltLocalizedInt(); },
            NotificationCenter::defaultCenter());
    }();
    return *manager;
}

MVLanguageManager::MVLanguageManager(QSettings &store, std::function<int()> initialUiLanguageIndex,
                                     NotificationCenter &center, QObject *parent)
    : QObject(parent), m_store(store) {
    // A stored interface, recognition or target language outside its table counts as absent.
    m_uiLanguageIndex = loadIndex(kUiLanguageIndexKey, uint(-1), std::size(kUiLanguages));
    // uint(-1) is the absent marker, never a valid row here; loadIndex returns it for a missing,
    // unreadable or out-of-range value, and without a hook the interface falls back to row 2,
    // whose code is en.
    if (m_uiLanguageIndex == uint(-1))
        m_uiLanguageIndex = uint(initialUiLanguageIndex ? initialUiLanguageIndex() : 2);
    m_audioLanguageIndex = loadIndex(kAudioLanguageIndexKey, uint(-1), std::size(kRecognitionLanguages));
    // Records whether the store held a usable choice; a stored 25 against the 21 recognition rows
    // reads as absent and leaves this false, so audioLanguageIndex applies the first-start rule.
    m_audioLanguageChosen = m_audioLanguageIndex != uint(-1);
    if (!m_audioLanguageChosen)
        m_audioLanguageIndex = kDefaultAudioLanguageIndex;
    m_toLanguageIndex =
        loadIndex(kToLanguageIndexKey, kDefaultToLanguageIndex, std::size(kTranslationLanguages));
    // These three are read without a table size, so any stored unsigned value is kept as it is.
    m_searchEngineTag = loadIndex(kSearchEngineKey, kDefaultSearchEngineTag);
    m_mKeyIndex = loadIndex(kMKeyFunctionKey, kDefaultMKeyIndex);
    m_copyCmdIndex = loadIndex(kCopyCmdIndexKey, kDefaultCopyCmdIndex);

    // The observer rebuilds only the three per-read lists; the cached M-key, search-engine and
    // device-type lists are reset by setUiLanguageIndex instead.
    center.addObserver(this, kUILanguageChangeNotification, [this] { initLanguageArray(); });
}

// Returns defaultValue when the key is missing, when the value does not convert to an unsigned
// integer, or, when tableSize is not negative, when the value is at or past the table's end.
uint MVLanguageManager::loadIndex(const char *key, uint defaultValue, qsizetype tableSize) const {
    const QVariant stored = m_store.value(QLatin1String(key));
    if (!stored.isValid())
        return defaultValue;
    bool ok = false;
    const uint value = stored.toUInt(&ok);
    if (!ok || (tableSize >= 0 && value >= uint(tableSize)))
        return defaultValue;
    return value;
}

// Syncs after each write, so every setter has handed its value to permanent storage before it
// returns.
void MVLanguageManager::userDefaultSave(const char *key, uint value) {
    m_store.setValue(QLatin1String(key), value);
    m_store.sync();
}

// An index past kUiLanguages is kept and stored as given; readUILanguageCode then returns an empty
// code.
void MVLanguageManager::setUiLanguageIndex(uint index) {
    m_uiLanguageIndex = index;
    userDefaultSave(kUiLanguageIndexKey, index);
    // The option lists are built in the interface language; the next request builds them anew.
    m_mKeyArrayBuilt = false;
    m_searchEngineArrayBuilt = false;
    m_deviceTypeArrayBuilt = false;
}

// From here on audioLanguageIndex returns this index and no longer consults the first-start hooks,
// in this run and, through the stored value, in later ones.
void MVLanguageManager::setAudioLanguageIndex(uint index) {
    m_audioLanguageIndex = index;
    m_audioLanguageChosen = true;
    userDefaultSave(kAudioLanguageIndexKey, index);
}

uint MVLanguageManager::audioLanguageIndex() const {
    // A user choice, or an unset served hook, returns the field as is; otherwise the first-start
    // rule below runs again on each call.
    if (m_audioLanguageChosen || !m_recognitionServed)
        return m_audioLanguageIndex;
    // The default language came with a cloud account built in; without one, a first start
    // listens in the system's language if something here can recognise it.
    if (m_recognitionServed(kDefaultAudioLanguageIndex))
        return kDefaultAudioLanguageIndex;
    // The tag from preferredLanguage goes through recognitionRowForLanguage; for example en-US
    // gives row 4, which is returned only when served(4) is true, otherwise row 0.
    const auto environment = m_environment ? m_environment : XLTLocalizedString::processEnvironment();
    const int row = recognitionRowForLanguage(XLTLocalizedString::preferredLanguage(environment));
    if (row >= 0 && m_recognitionServed(uint(row)))
        return uint(row);
    return kDefaultAudioLanguageIndex;
}

// Both hooks are kept and called on later audioLanguageIndex reads; passing an empty served hook
// turns the first-start rule off again.
void MVLanguageManager::setFirstStartRecognition(RecognitionServed served,
                                                 std::function<QString(const char *name)> environment) {
    m_recognitionServed = std::move(served);
    m_environment = std::move(environment);
}

int MVLanguageManager::recognitionRowForLanguage(const QString &languageTag) {
    // Only the primary subtag counts, lowercased: en-US gives en, FIL-PH gives fil, which the next
    // step turns into tl.
    QString language = languageTag.section(QLatin1Char('-'), 0, 0).toLower();
    // The system recogniser's code for Filipino is the older "tl".
    if (language == QLatin1String("fil"))
        language = QStringLiteral("tl");
    // A tag that is empty or starts with '-' leaves no primary subtag and matches no row.
    if (language.isEmpty())
        return -1;
    // The first row whose system code has the same primary subtag wins, so zh matches row 0 and
    // never the dialect rows 1 to 3 that share zh-Hans; tl matches row 16, tl-PH.
    for (qsizetype i = 0; i < qsizetype(std::size(kRecognitionLanguages)); ++i) {
        if (QString::fromLatin1(kRecognitionLanguages[i].system).section(QLatin1Char('-'), 0, 0) == language)
            return int(i);
    }
    return -1;
}

void MVLanguageManager::setToLanguageIndex(uint index) {
    m_toLanguageIndex = index;
    userDefaultSave(kToLanguageIndexKey, index);
}

void MVLanguageManager::setSearchEngineTag(uint tag) {
    m_searchEngineTag = tag;
    userDefaultSave(kSearchEngineKey, tag);
}

void MVLanguageManager::setMKeyIndex(uint index) {
    m_mKeyIndex = index;
    userDefaultSave(kMKeyFunctionKey, index);
}

void MVLanguageManager::setCopyCmdIndex(uint index) {
    m_copyCmdIndex = index;
    userDefaultSave(kCopyCmdIndexKey, index);
}

// Selects only which column readAudioLanguageCode returns; it lives in memory and is not stored.
void MVLanguageManager::setAsrLanguageType(int type) {
    m_asrLanguageType = type;
}

// Translates with the current interface code, so every list built through here changes after
// setUiLanguageIndex.
QString MVLanguageManager::localizedString(const QString &text) const {
    return XLTLocalizedString::localizedString(text, readUILanguageCode());
}

// labels must point at count UTF-8 strings; the result keeps their order, so positions still match
// the stored indexes.
QStringList MVLanguageManager::localizedLabels(const char *const *labels, qsizetype count) const {
    QStringList list;
    list.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        list.append(localizedString(QString::fromUtf8(labels[i])));
    return list;
}

// Rebuilt and re-cached on every call; position i is row i of kUiLanguages, matching
// uiLanguageIndex.
QStringList MVLanguageManager::uiLanguageArray() {
    QStringList list;
    for (const UiLanguageRow &row : kUiLanguages)
        list.append(localizedString(QString::fromUtf8(row.title)));
    m_uiLanguageArray = list;
    return m_uiLanguageArray;
}

// Names come from each model's language(), in recognition-table order, so readAudioLanguageName
// can index the list with the audio index.
QStringList MVLanguageManager::asrLanguageArray() {
    QStringList list;
    for (const LanguageModel &model : audioAsrArray())
        list.append(model.language());
    m_asrLanguageArray = list;
    return m_asrLanguageArray;
}

QStringList MVLanguageManager::toLanguageArray() {
    QStringList list;
    for (const LanguageModel &model : baiduTranslateArray())
        list.append(model.language());
    m_toLanguageArray = list;
    return m_toLanguageArray;
}

// Built once with the interface language of the first call; setUiLanguageIndex clears the flag so
// the next call translates again.
QStringList MVLanguageManager::mKeyArray() {
    if (!m_mKeyArrayBuilt) {
        m_mKeyArray = localizedLabels(kMKeyFunctions, std::size(kMKeyFunctions));
        m_mKeyArrayBuilt = true;
    }
    return m_mKeyArray;
}

QStringList MVLanguageManager::searchEngineArray() {
    if (!m_searchEngineArrayBuilt) {
        m_searchEngineArray = localizedLabels(kSearchEngines, std::size(kSearchEngines));
        m_searchEngineArrayBuilt = true;
    }
    return m_searchEngineArray;
}

QStringList MVLanguageManager::deviceTypeArray() {
    if (!m_deviceTypeArrayBuilt) {
        m_deviceTypeArray = localizedLabels(kFeedbackDeviceTypes, std::size(kFeedbackDeviceTypes));
        m_deviceTypeArrayBuilt = true;
    }
    return m_deviceTypeArray;
}

// Titles stay the untranslated source text, unlike uiLanguageArray, which translates them.
QList<QVariantMap> MVLanguageManager::getUILanguageDicList() const {
    QList<QVariantMap> rows;
    for (const UiLanguageRow &row : kUiLanguages) {
        rows.append({{QStringLiteral("title"), QString::fromUtf8(row.title)},
                     {QStringLiteral("code"), QString::fromLatin1(row.code)}});
    }
    return rows;
}

// One model per recognition row in table order, each given a lambda that translates with this
// manager's interface language.
QList<LanguageModel> MVLanguageManager::audioAsrArray() const {
    const auto localize = [this](const QString &text) { return localizedString(text); };
    QList<LanguageModel> rows;
    for (const RecognitionRow &row : kRecognitionLanguages) {
        rows.append(LanguageModel::initWithLanguage(
            QString::fromUtf8(row.language), QString::fromLatin1(row.system), QString::fromLatin1(row.aiui),
            QString::fromLatin1(row.ifly), QString::fromLatin1(row.google), localize));
    }
    return rows;
}

QList<LanguageModel> MVLanguageManager::baiduTranslateArray() const {
    const auto localize = [this](const QString &text) { return localizedString(text); };
    QList<LanguageModel> rows;
    for (const TranslationRow &row : kTranslationLanguages) {
        rows.append(LanguageModel::initWithLanguage(QString::fromUtf8(row.language),
                                                    QString::fromLatin1(row.baidu), localize));
    }
    return rows;
}

QString MVLanguageManager::readUILanguageCode() const {
    const UiLanguageRow *row = rowAt(kUiLanguages, m_uiLanguageIndex);
    return row ? QString::fromLatin1(row->code) : QString();
}

QString MVLanguageManager::readAudioLanguageCode() const {
    // Goes through audioLanguageIndex(), so before a user choice the code follows the first-start
    // rule.
    const RecognitionRow *row = rowAt(kRecognitionLanguages, audioLanguageIndex());
    if (!row)
        return QString();
    // Types 3 and 4 take the aiui column, 1 ifly, 2 google, any other the system column; for
    // example 日语 with type 3 gives an empty string because its aiui field is empty.
    switch (m_asrLanguageType) {
    case 3:
    case 4:
        return QString::fromLatin1(row->aiui);
    case 1:
        return QString::fromLatin1(row->ifly);
    case 2:
        return QString::fromLatin1(row->google);
    default:
        return QString::fromLatin1(row->system);
    }
}

QString MVLanguageManager::readToLanguageCode() const {
    const TranslationRow *row = rowAt(kTranslationLanguages, m_toLanguageIndex);
    return row ? QString::fromLatin1(row->baidu) : QString();
}

// Builds the whole recognition name list to read one element; an index past it gives an empty
// string.
QString MVLanguageManager::readAudioLanguageName() {
    return elementAt(asrLanguageArray(), audioLanguageIndex());
}

QString MVLanguageManager::readToLanguageName() {
    return elementAt(toLanguageArray(), m_toLanguageIndex);
}

// Calls the three builders for their caching; the returned lists are dropped.
void MVLanguageManager::initLanguageArray() {
    uiLanguageArray();
    asrLanguageArray();
    toLanguageArray();
}
