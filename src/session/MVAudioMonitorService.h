#pragma once

#include "engines/AsrEngine.h"
#include "platform/time/Scheduler.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class AsrEngineLookup;
class Clock;
class MVAudioQueueCapture;
class MVHidapiManager;
class MVLanguageManager;
class MVSpeechViewShow;
class MVVoiceAuthorizeManager;
class NotificationCenter;

// The USB link's key-code dispatcher and voice-session controller: turns the receiver's key
// codes into sessions, mode prompts, presenter tools, the assistant window and the search key,
// and after a voice key's release delivers the text by the key that was used. Main thread only.
class MVAudioMonitorService : public QObject {
    Q_OBJECT
public:
    // The result window.
    struct ResultWindow {
        std::function<void(bool translation)> showWithType;
        std::function<void(const QString &text)> setContinueStr;
        std::function<void()> confirm;
        std::function<void()> hiden;
        std::function<QString()> getOrResultStr;
        std::function<QString()> getReResultStr;
    };
    // Text delivery, voice commands and search.
    struct Actions {
        std::function<void(const QString &text, bool isBlueTooth)> copyAndPasteResult;
        std::function<void(bool isBlueTooth)> sendEnterWithModeIsBlueTooth;
        std::function<void()> sendEnterWithKeyBoard;
        std::function<void()> sendDelWithKeyBoard;
        std::function<void(const QString &text)> requestMatchingCmd;
        std::function<void()> searchButtonShortClickAction;
        std::function<bool(const QString &path, const QString &cmdType)> openFileWithCmdPath;
    };
    // The assistant window and the presenter tools.
    struct Tools {
        std::function<bool()> isGPTModelDevice;
        std::function<void(bool isAiPress)> setIsAiPress;
        std::function<void()> showWebView;
        // Runs the given step once the assistant window is shown and focused (bounded), so that
        // what is typed lands in it.
        std::function<void(std::function<void()>)> whenWebViewShown = {};
        std::function<void()> showRedDot;
        std::function<void()> dismissRedDot;
        std::function<void()> showPartialZoom;
        std::function<void()> dismissPartialZoom;
    };
    // Everything must outlive the controller. Unset functions do nothing (and answer NO or "").
    struct Collaborators {
        MVHidapiManager &receiver;
        MVSpeechViewShow &indicator;
        MVVoiceAuthorizeManager &authorizer;
        MVLanguageManager &languages;
        NotificationCenter &center;
        AsrEngineLookup &engines;
        const Clock &clock;
        Scheduler &scheduler;
        std::function<qint64()> getASRLanguageType; // MVActionService
        std::function<qint64()> receiverKind;       // devieType of the mouse record
        // Whether the chosen language belongs to a cloud engine (MVActionService::cloudLanguage):
        // the offline recogniser standing in for it then delivers on release as that engine would.
        std::function<bool()> cloudLanguage = {};
        // The services.ini keys to set when nothing can recognise the chosen language: its cloud
        // engine lacks credentials and there is no offline model; empty otherwise.
        std::function<QStringList()> recognitionNotSetUp;
        // A capture of the default input, run only for the indicator's level.
        std::function<std::unique_ptr<MVAudioQueueCapture>()> makeLevelCapture;
        ResultWindow spManager;
        Actions actions;
        Tools tools;
        QString productSite; // opened by the website key
    };

    static constexpr qint64 kMinStartIntervalMs = 1000;
    static constexpr qint64 kTooFastDismissMs = 500;
    static constexpr qint64 kModePromptDismissMs = 800;
    static constexpr qint64 kAssistantReturnDelayMs = 750;
    static constexpr qint64 kNotSetUpDismissMs = 2000;
    // How long a release waits for the engine's final words before delivering what it has.
    static constexpr qint64 kFinalResultWaitMs = 2000;
    // The offline recogniser is local work that always ends: only a busy machine makes it late
    // (by tens of seconds under heavy load), and what it has at the release is a poor guess. The
    // bound only guards against a recogniser that hangs; a new press delivers at once.
    static constexpr qint64 kOfflineFinalResultWaitMs = 60000;

    // The application's controller over the shared instances (SessionWiring); created at start-up.
    static MVAudioMonitorService *sharedMVAudioMonitorService();

    // Registers itself as the receiver's key-code callback and asks for the voice permissions.
    explicit MVAudioMonitorService(Collaborators collaborators, QObject *parent = nullptr);
    ~MVAudioMonitorService() override;

    void hidCallbackType(qint64 code);
    void beginAsr();
    void endAsr();
    void dealWithAsrResult();
    void systemAsrIdentification();

    bool hadStart() const { return m_hadStart; }
    bool awaitingResult() const { return m_awaitingResult; }
    qint64 pressType() const { return m_pressType; }
    double startTime() const { return m_startTime; }
    qint64 currentASRLanguageType() const { return m_currentASRLanguageType; }
    MVAudioQueueCapture *audioQueueCapture() const { return m_audioQueueCapture.get(); }

private:
    void startSession();
    void endAsRelease(qint64 code);
    void showModePrompt(const char *text, qint64 type);
    void handleResult(quint64 session, bool success, const QString &text, qint64 resultType);
    void deliverAwaitedResult();
    void typeRecognisedText();
    void typeIntoAssistant();
    void pressAssistantKey(qint64 code);
    bool isGPTModelDevice() const;
    bool receiverCarriesMKeyFunctions() const;
    AsrEngine *currentEngine() const;
    QString recognisedText() const;

    Collaborators m_c;
    bool m_hadStart = false;
    qint64 m_pressType = 0;
    double m_startTime = 0;
    qint64 m_currentASRLanguageType = 0;
    std::unique_ptr<MVAudioQueueCapture> m_audioQueueCapture;
    QString m_lastInterimText;
    bool m_notSetUp = false; // the last press found no engine: its release keeps saying so
    quint64 m_session = 0;   // tells a replaced session's late results from the current one's
    bool m_awaitingResult = false;
    bool m_engineDone = false; // the engine ended before the release: nothing more will come
    qint64 m_releasedKey = 0;  // the release that decides how the awaited text is delivered
    Scheduler::TaskId m_finalWaitTimer = 0;
};
