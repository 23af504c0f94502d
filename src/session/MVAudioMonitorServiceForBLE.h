#pragma once

#include "bluetooth/BLETool.h"
#include "engines/AsrEngine.h"
#include "platform/time/Scheduler.h"
#include "session/MVAudioMonitorService.h"

#include <QObject>
#include <QString>
#include <functional>

class AsrEngineLookup;
class Clock;
class MVLanguageManager;
class MVSpeechViewShow;

// The Bluetooth link's session controller: turns the mouse's Bluetooth event codes into voice
// sessions and key actions, and delivers the text through the mouse when the engine reports
// that recognition has finished. Main thread only.
class MVAudioMonitorServiceForBLE : public QObject {
    Q_OBJECT
public:
    using EventCallBack =
        std::function<void(qint32 code, const QString &packetText, const QByteArray &bytes)>;

    // Everything must outlive the controller. Unset functions do nothing (and answer NO or "").
    struct Collaborators {
        MVSpeechViewShow &indicator;
        MVLanguageManager &languages;
        AsrEngineLookup &engines;
        const Clock &clock;
        Scheduler &scheduler;
        std::function<qint64()> getASRLanguageType; // MVActionService
        std::function<qint64()> deviceType;         // type of the mouse record
        // Whether the chosen language belongs to a cloud engine (MVActionService::cloudLanguage):
        // the offline recogniser standing in for it then delivers as that engine would.
        std::function<bool()> cloudLanguage = {};
        std::function<void(EventCallBack)> installEventCallBack; // bleEventCallBack of BLETool
        std::function<void()> changeDpi;                         // MVActionManager
        // The services.ini keys to set when no engine can serve the language; empty when one can.
        std::function<QStringList()> recognitionNotSetUp;
        MVAudioMonitorService::ResultWindow spManager;
        MVAudioMonitorService::Actions actions;
        MVAudioMonitorService::Tools tools;
    };

    static constexpr qint64 kMinStartIntervalMs = 1000;
    static constexpr qint64 kTooFastDismissMs = 300;
    static constexpr qint64 kReturnDelayMs = 750;
    static constexpr qint64 kTranslationPollMs = 500;
    // As long as the translation request itself may take.
    static constexpr qint64 kTranslationWaitMs = 15000;
    // The mouse type that presses Return after the translation key's text.
    static constexpr qint64 kReturnAfterTranslationType = 18;

    static MVAudioMonitorServiceForBLE *sharedMVAudioMonitorServiceForBLE();

    explicit MVAudioMonitorServiceForBLE(Collaborators collaborators, QObject *parent = nullptr);

    // Installs hidCallbackType as the parser's event callback; both IDs are ignored.
    void beginIMouseMonitorVid(qint64 vendorId, qint64 productId);
    void hidCallbackType(qint32 code);
    void beginAsr();
    void endAsr();
    void dealWithAsrResultWithasrResultType(qint64 resultType);
    void systemAsrIdentification();
    // The mouse left: a running or finishing session ends without delivering anything.
    void linkLost();

    bool hadStart() const { return m_hadStart; }
    qint32 pressType() const { return m_pressType; }
    double startTime() const { return m_startTime; }
    qint64 currentASRLanguageType() const { return m_currentASRLanguageType; }
    bool isWaitingForTranslation() const { return m_gcdTimer != 0; }

private:
    void handleResult(quint64 session, bool success, const QString &text, qint64 resultType);
    void initTimer();
    void changeLabelText();
    void cancelTimer();
    void typeRecognisedText();
    void typeThenReturn();
    bool isGPTModelDevice() const;
    qint64 engineTypeNow() const;
    bool deliversAsCloud() const;
    AsrEngine *currentEngine() const;
    QString recognisedText() const;
    QString translationText() const;
    void typeTranslation(const QString &translation);

    Collaborators m_c;
    bool m_hadStart = false;
    bool m_notSetUp = false; // the last press found no engine: its release keeps saying so
    qint32 m_pressType = 0;
    double m_startTime = 0;
    qint64 m_currentASRLanguageType = 0;
    // Set on release, cleared by the delivery: one utterance is typed at most once.
    bool m_awaitingResult = false;
    quint64 m_session = 0;
    Scheduler::TaskId m_gcdTimer = 0;
    qint64 m_translationDeadlineMs = 0;
    QString m_lastInterimText;
};
