#include "engines/MVActionService.h"

#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/UserDefaults.h"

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

template <std::size_t N>
bool isOneOf(const QString &name, const char *const (&languages)[N], const MVLanguageManager &manager) {
    for (const char *language : languages) {
        if (name == manager.localizedString(QString::fromUtf8(language)))
            return true;
    }
    return false;
}

} // namespace

qint64 MVActionService::getASRLanguageType() {
    return getASRLanguageType(MVLanguageManager::sharedMVLanguageManager(),
                              *MVUserInfoData::sharedMVUserInfoData(),
                              offlineRecognition(*UserDefaults::standardUserDefaults()));
}

qint64 MVActionService::getASRLanguageType(MVLanguageManager &languages, const MVUserInfoData &user,
                                           bool offline) {
    if (offline) {
        languages.setAsrLanguageType(int(kSystemEngine));
        return kSystemEngine;
    }
    const bool inChina = user.netIPAddress().startsWith(QStringLiteral("中国"));
    const QString name = languages.readAudioLanguageName();
    if (isOneOf(name, kAiuiLanguages, languages)) {
        const qint64 type = inChina ? kAiuiEngineInChina : kAiuiEngineAbroad;
        languages.setAsrLanguageType(int(type));
        return type;
    }
    if (isOneOf(name, kDictationLanguages, languages)) {
        if (inChina) {
            languages.setAsrLanguageType(int(kDictationEngine));
            return kDictationEngine;
        }
        // The language code then comes from the AIUI column while the system engine runs.
        languages.setAsrLanguageType(int(kAiuiEngineAbroad));
        return kSystemEngine;
    }
    languages.setAsrLanguageType(int(kSystemEngine));
    return kSystemEngine;
}

bool MVActionService::offlineRecognition(const QSettings &store) {
    if (qgetenv("TARVO_OFFLINE_RECOGNITION") == "1")
        return true;
    return UserDefaults::valueOfType(store.value(QString::fromLatin1(kOfflineRecognitionKey)),
                                     QMetaType::fromType<bool>())
        .toBool();
}
