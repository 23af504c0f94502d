#pragma once

#include <QtGlobal>

class MVLanguageManager;
class MVUserInfoData;
class QSettings;

// Picks the recognition engine for the next session.
class MVActionService {
public:
    // Engine selection values, as asrLanguageType keeps them.
    static constexpr qint64 kSystemEngine = 0;
    static constexpr qint64 kDictationEngine = 1;
    static constexpr qint64 kRelayEngine = 2;
    static constexpr qint64 kAiuiEngineInChina = 3;
    static constexpr qint64 kAiuiEngineAbroad = 4;

    // Preference that keeps every language on the offline recogniser; the environment variable
    // TARVO_OFFLINE_RECOGNITION=1 turns it on as well.
    static constexpr const char *kOfflineRecognitionKey = "offlineRecognitionKey";

    // With the shared language manager, preferences and preferences store.
    static qint64 getASRLanguageType();
    // Writes the language manager's asrLanguageType and returns the engine to use.
    static qint64 getASRLanguageType(MVLanguageManager &languages, const MVUserInfoData &user, bool offline);

    static bool offlineRecognition(const QSettings &store);
};
