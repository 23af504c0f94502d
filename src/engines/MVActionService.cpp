/*
 * Maps the chosen audio language to a recognition engine and to the recognition-table column the
 * language manager should read. choose does the mapping: offline mode forces the system engine,
 * two fixed language lists pick a cloud engine, and a prefix on the user's network address picks
 * the in-China variant. Each public query has a form that takes the language manager, user data,
 * offline flag and credential check, and a form that passes the shared instances. Only
 * getASRLanguageType writes back, through setAsrLanguageType; the other queries only read the
 * choice.
 */
#include "engines/MVActionService.h"

#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/ServiceConfig.h"
#include "app/UserDefaults.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MViFlyWebApiAsrService.h"
#include "engines/SpeechModelLocator.h"

#include <QSettings>

namespace {

// Recognition languages the AIUI engine serves.
constexpr const char *kAiuiLanguages[] = {
    QT_TRANSLATE_NOOP("XLTLocalizedString", "简体中文"), QT_TRANSLATE_NOOP("XLTLocalizedString", "闽南话"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "上海话"),   QT_TRANSLATE_NOOP("XLTLocalizedString", "四川话"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "英语"),
};
// Recognition languages of the streaming dictation engine inside China.
constexpr const char *kDictationLanguages[] = {
    QT_TRANSLATE_NOOP("XLTLocalizedString", "繁体中文"),
    QT_TRANSLATE_NOOP("XLTLocalizedString", "粤语"),
};

// Compares against each entry's localized form, so the name must be spelled as the language
// manager currently translates it.
template <std::size_t N>
bool isOneOf(const QString &name, const char *const (&languages)[N], const MVLanguageManager &manager) {
    for (const char *language : languages) {
        if (name == manager.localizedString(QString::fromUtf8(language)))
            return true;
    }
    return false;
}

struct Choice {
    qint64 engine;
    int asrLanguageType; // the column of the recognition table the engine reads
};

// For example, a kAiuiLanguages name with a netIPAddress not starting with the prefix gives {4,
// 4}, while a kDictationLanguages name in that case gives {0, 4}. The engine and the column then
// differ. Any name in neither list stays on the system engine and column.
Choice choose(const QString &name, const MVLanguageManager &languages, const MVUserInfoData &user,
              bool offline) {
    using S = MVActionService;
    if (offline)
        return {S::kSystemEngine, int(S::kSystemEngine)};
    const bool inChina = user.netIPAddress().startsWith(QStringLiteral("中国"));
    if (isOneOf(name, kAiuiLanguages, languages)) {
        const qint64 type = inChina ? S::kAiuiEngineInChina : S::kAiuiEngineAbroad;
        return {type, int(type)};
    }
    if (isOneOf(name, kDictationLanguages, languages)) {
        if (inChina)
            return {S::kDictationEngine, int(S::kDictationEngine)};
        // The language code then comes from the AIUI column while the system engine runs.
        return {S::kSystemEngine, int(S::kAiuiEngineAbroad)};
    }
    return {S::kSystemEngine, int(S::kSystemEngine)};
}

Choice choose(MVLanguageManager &languages, const MVUserInfoData &user, bool offline) {
    return choose(languages.readAudioLanguageName(), languages, user, offline);
}

} // namespace

qint64 MVActionService::getASRLanguageType() {
    return getASRLanguageType(MVLanguageManager::sharedMVLanguageManager(),
                              *MVUserInfoData::sharedMVUserInfoData(),
                              offlineRecognition(*UserDefaults::standardUserDefaults()), &missingCredentials);
}

qint64 MVActionService::getASRLanguageType(MVLanguageManager &languages, const MVUserInfoData &user,
                                           bool offline, const CredentialCheck &missingCredentials) {
    // The fallback replaces the column as well, so a credential-less cloud language reads column 0
    // rather than its cloud column. The column is written only after this decision. An empty check
    // skips the fallback entirely.
    Choice choice = choose(languages, user, offline);
    if (choice.engine != kSystemEngine && missingCredentials && !missingCredentials(choice.engine).isEmpty())
        choice = {kSystemEngine, int(kSystemEngine)};
    languages.setAsrLanguageType(choice.asrLanguageType);
    return choice.engine;
}

QStringList MVActionService::missingCloudCredentials(MVLanguageManager &languages, const MVUserInfoData &user,
                                                     bool offline,
                                                     const CredentialCheck &missingCredentials) {
    // A missing check answers empty, the same as a cloud engine that has every key.
    const Choice choice = choose(languages, user, offline);
    if (choice.engine == kSystemEngine || !missingCredentials)
        return {};
    return missingCredentials(choice.engine);
}

QStringList MVActionService::missingCloudCredentials() {
    return missingCloudCredentials(
        MVLanguageManager::sharedMVLanguageManager(), *MVUserInfoData::sharedMVUserInfoData(),
        offlineRecognition(*UserDefaults::standardUserDefaults()), &missingCredentials);
}

// Judges the given table row by its own language name, not the currently chosen audio language.
bool MVActionService::recognitionServed(MVLanguageManager &languages, uint index, const MVUserInfoData &user,
                                        bool offline, const CredentialCheck &missingCredentials,
                                        const OfflineModelCheck &hasOfflineModel) {
    const QList<LanguageModel> rows = languages.audioAsrArray();
    // An index past the end counts as not served.
    if (index >= uint(rows.size()))
        return false;
    const LanguageModel &row = rows.at(index);
    const Choice choice = choose(row.language(), languages, user, offline);
    // With offline set, choose returns the system engine, so only the offline model decides.
    if (choice.engine != kSystemEngine && missingCredentials && missingCredentials(choice.engine).isEmpty())
        return true;
    // Without its cloud engine a language falls back to the offline column.
    return hasOfflineModel && hasOfflineModel(row.system());
}

bool MVActionService::recognitionServed(uint index) {
    return recognitionServed(
        MVLanguageManager::sharedMVLanguageManager(), index, *MVUserInfoData::sharedMVUserInfoData(),
        offlineRecognition(*UserDefaults::standardUserDefaults()), &missingCredentials,
        [](const QString &locale) { return SpeechModelLocator().modelFor(locale).has_value(); });
}

bool MVActionService::cloudLanguage(MVLanguageManager &languages, const MVUserInfoData &user) {
    // Passes offline as false so the answer does not change when offline recognition is switched
    // on.
    return choose(languages, user, false).engine != kSystemEngine;
}

bool MVActionService::cloudLanguage() {
    return cloudLanguage(MVLanguageManager::sharedMVLanguageManager(),
                         *MVUserInfoData::sharedMVUserInfoData());
}

// The system and relay engines fall to the default case, which needs no keys.
QStringList MVActionService::missingCredentials(qint64 engine) {
    const ServiceConfig &config = ServiceConfig::shared();
    switch (engine) {
    case kDictationEngine:
        return MViFlyWebApiAsrService::Service::fromConfig(config).missingKeys();
    case kAiuiEngineInChina:
    case kAiuiEngineAbroad:
        return MVAIUIWebApiAsrService::Service::fromConfig(config).missingKeys();
    default:
        return {};
    }
}

bool MVActionService::offlineRecognition(const QSettings &store) {
    // Only the exact value "1" forces offline mode; any other value defers to the stored
    // preference.
    if (qgetenv("TARVO_OFFLINE_RECOGNITION") == "1")
        return true;
    return UserDefaults::valueOfType(store.value(QString::fromLatin1(kOfflineRecognitionKey)),
                                     QMetaType::fromType<bool>())
        .toBool();
}
