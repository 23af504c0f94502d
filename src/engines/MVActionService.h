#pragma once

#include <QStringList>
#include <QtGlobal>
#include <functional>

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

    // The services.ini keys a cloud engine lacks; empty when it has its credentials.
    using CredentialCheck = std::function<QStringList(qint64 engine)>;

    // With the shared language manager, preferences, preferences store and service configuration.
    static qint64 getASRLanguageType();
    // Writes the language manager's asrLanguageType and returns the engine to use. A cloud engine
    // without credentials (missingCredentials answers keys) gives way to the offline one.
    static qint64 getASRLanguageType(MVLanguageManager &languages, const MVUserInfoData &user, bool offline,
                                     const CredentialCheck &missingCredentials = {});
    // The keys the chosen language's cloud engine lacks; empty for a language it does not serve.
    static QStringList missingCloudCredentials(MVLanguageManager &languages, const MVUserInfoData &user,
                                               bool offline, const CredentialCheck &missingCredentials);
    // With the shared instances.
    static QStringList missingCloudCredentials();

    // Whether an engine can recognise the recognition table's row: its cloud engine with
    // credentials, or the offline recogniser with a model for the row's locale.
    using OfflineModelCheck = std::function<bool(const QString &locale)>;
    static bool recognitionServed(MVLanguageManager &languages, uint index, const MVUserInfoData &user,
                                  bool offline, const CredentialCheck &missingCredentials,
                                  const OfflineModelCheck &hasOfflineModel);
    // With the shared instances, the service configuration and the installed models.
    static bool recognitionServed(uint index);
    // Whether the chosen language belongs to a cloud engine, so that the offline recogniser, when
    // it runs instead, stands in for that engine and delivers as it would.
    static bool cloudLanguage(MVLanguageManager &languages, const MVUserInfoData &user);
    static bool cloudLanguage();
    // Of the shared service configuration.
    static QStringList missingCredentials(qint64 engine);

    static bool offlineRecognition(const QSettings &store);
};
