/*
 * Handles the mouse's Bluetooth event codes, with the same voice keys, M-key functions and
 * assistant handling as the USB link but its own code numbers. beginIMouseMonitorVid installs the
 * event callback. A press runs beginAsr, which ignores presses while a session runs, refuses
 * presses within a second of the last one, and starts the engine with a session number. A release
 * runs endAsr, which sets m_awaitingResult before telling the engine. The engine's finished
 * result, hopped to this object's thread, reaches dealWithAsrResultWithasrResultType, which
 * delivers once, by release code. An offline translation polls the result window until text
 * appears or a deadline passes, and linkLost ends everything without delivery.
 */
#include "session/MVAudioMonitorServiceForBLE.h"

#include "app/MVLanguageManager.h"
#include "app/ServiceConfig.h"
#include "app/XLTLocalizedString.h"
#include "engines/WebSocketAsrEngine.h"
#include "platform/ThreadHop.h"
#include "platform/time/Clock.h"
#include "session/AsrEngineLookup.h"
#include "session/MVSpeechViewShow.h"
#include "session/SessionLog.h"
#include "session/SessionWiring.h"

#include <QPointer>

namespace {
// The mouse's Bluetooth event codes.
enum EventCode : qint32 {
    kTypingPressed = 21,
    kTypingReleased = 22,
    kCommandPressed = 23,
    kCommandReleased = 24,
    kTranslationPressed = 25,
    kTranslationReleased = 26,
    kMKeyPressed = 27,
    kMKeyReleased = 28,
    kSecondTypingPressed = 31,
    kSecondTypingReleased = 32,
    kSearchKey = 41,
};

// M-key functions (the language manager's mKeyIndex).
enum MKeyFunction : uint {
    kMKeyReturn = 0,
    kMKeyDelete = 1,
    kMKeyDpi = 2,
    kMKeyVoiceSearch = 3,
    kMKeyVoiceTyping = 4,
    kMKeyTranslationTyping = 5,
};

// The indicator's type argument on this link; the event code picks the image.
constexpr qint64 kIndicatorType = 0;

// Invokes a collaborator only when it is set, so unset members do nothing instead of throwing
// std::bad_function_call.
template <typename F, typename... Args> void call(const F &fn, Args &&...args) {
    if (fn)
        fn(std::forward<Args>(args)...);
}

// What the user said stays out of the log unless asked for.
QString spoken(const QString &text) {
    // The text is logged only when TARVO_LOG_TEXT is exactly 1; otherwise only its length is
    // logged, for example "<12 characters>".
    if (qEnvironmentVariableIntValue("TARVO_LOG_TEXT") == 1)
        return text;
    return QStringLiteral("<%1 characters>").arg(text.size());
}
} // namespace

MVAudioMonitorServiceForBLE *MVAudioMonitorServiceForBLE::sharedMVAudioMonitorServiceForBLE() {
    // Function-local static: built on first use and never deleted.
    static MVAudioMonitorServiceForBLE *shared =
        new MVAudioMonitorServiceForBLE(SessionWiring::bleMonitorCollaborators());
    return shared;
}

// Installs nothing; key events arrive only after beginIMouseMonitorVid.
MVAudioMonitorServiceForBLE::MVAudioMonitorServiceForBLE(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {}

// The two arguments are not used. Each call hands installEventCallBack a new callback, whose
// QPointer drops events that arrive after destruction.
void MVAudioMonitorServiceForBLE::beginIMouseMonitorVid(qint64, qint64) {
    QPointer<MVAudioMonitorServiceForBLE> self(this);
    call(m_c.installEventCallBack, [self](qint32 code, const QString &, const QByteArray &) {
        if (self)
            self->hidCallbackType(code);
    });
}

void MVAudioMonitorServiceForBLE::hidCallbackType(qint32 code) {
    // Opens the assistant window as the USB link does. Releases here set m_pressType and call
    // endAsr directly, with no last-packet marking.
    if (isGPTModelDevice() &&
        (code == kCommandPressed || code == kSearchKey || code == kTranslationPressed)) {
        call(m_c.tools.setIsAiPress, code != kTranslationPressed);
        call(m_c.tools.showWebView);
    }

    switch (code) {
    case kTypingPressed:
    case kCommandPressed:
    case kTranslationPressed:
    case kSecondTypingPressed:
        m_pressType = code;
        beginAsr();
        break;
    case kTypingReleased:
    case kCommandReleased:
    case kTranslationReleased:
    case kSecondTypingReleased:
        m_pressType = code;
        endAsr();
        break;
    case kMKeyPressed:
        // There is no receiver-kind check on this link: the M key always follows mKeyIndex, and a
        // press starts a session only for the three voice functions.
        if (const uint function = m_c.languages.mKeyIndex(); function == kMKeyVoiceSearch ||
                                                             function == kMKeyVoiceTyping ||
                                                             function == kMKeyTranslationTyping) {
            m_pressType = code;
            beginAsr();
        }
        break;
    case kMKeyReleased:
        switch (m_c.languages.mKeyIndex()) {
        case kMKeyReturn:
            call(m_c.actions.sendEnterWithKeyBoard);
            break;
        case kMKeyDelete:
            call(m_c.actions.sendDelWithKeyBoard);
            break;
        case kMKeyDpi:
            // DPI is changed through the changeDpi collaborator rather than a notification.
            call(m_c.changeDpi);
            break;
        case kMKeyVoiceSearch:
        case kMKeyVoiceTyping:
        case kMKeyTranslationTyping:
            m_pressType = code;
            endAsr();
            break;
        default:
            break;
        }
        break;
    case kSearchKey:
        if (!isGPTModelDevice())
            call(m_c.actions.searchButtonShortClickAction);
        break;
    default:
        break;
    }
}

void MVAudioMonitorServiceForBLE::beginAsr() {
    // A press during a running session is dropped silently; that session goes on, and the next
    // release ends it with its own code.
    if (m_hadStart)
        return;
    const double now = double(m_c.clock.nowMs()) / 1000.0;
    // Same spacing as the USB link: m_startTime moves even on refusal, so presses 600 ms apart
    // keep being refused.
    if (m_startTime > 0) {
        const double previous = m_startTime;
        m_startTime = now;
        if ((now - previous) * 1000.0 < double(kMinStartIntervalMs)) {
            qCInfo(lcSession) << "Bluetooth session refused: pressed again within a second";
            m_c.indicator.showSpeechView(XLTLocalizedString::xltAppLocalizedString("点击太快了"),
                                         kIndicatorType, m_pressType);
            m_c.indicator.dismissSpeechView(double(kTooFastDismissMs) / 1000.0);
            return;
        }
    }
    m_startTime = now;
    m_notSetUp = false;
    // A non-empty key list keeps the not-set-up text up; m_notSetUp makes the release dismiss it
    // after kNotSetUpDismissMs.
    if (const QStringList keys = m_c.recognitionNotSetUp ? m_c.recognitionNotSetUp() : QStringList();
        !keys.isEmpty()) {
        ServiceConfig::logUnconfigured(QStringLiteral("recognition"), keys);
        m_notSetUp = true;
        // A stable line that scripts read, as the indicator says it.
        qCInfo(lcSession).noquote() << "session not started:" << WebSocketAsrEngine::notSetUpText();
        m_c.indicator.showSpeechView(WebSocketAsrEngine::notSetUpText(), kIndicatorType, m_pressType);
        return;
    }
    m_hadStart = true;
    // The previous utterance, if still finishing, gives way to this one.
    m_awaitingResult = false;
    // Also stops a translation poll left from the previous release, so it cannot paste into this
    // session.
    cancelTimer();
    // The new number makes handleResult drop anything the previous session's engine still reports.
    const quint64 session = ++m_session;
    m_c.indicator.showSpeechView(XLTLocalizedString::xltAppLocalizedString("请说话······"), kIndicatorType,
                                 m_pressType);

    // The engine type is fixed here for the session; deliversAsCloud reads the setting live on
    // each call.
    m_currentASRLanguageType = engineTypeNow();
    AsrEngine *engine = currentEngine();
    engine->setByBluetooth(true);
    call(m_c.spManager.showWithType, m_pressType == kTranslationPressed);
    m_lastInterimText.clear();
    const QString language = m_c.languages.readAudioLanguageCode();
    qCInfo(lcSession) << "Bluetooth session started: event" << m_pressType << "engine"
                      << m_currentASRLanguageType << "language" << language;
    QPointer<MVAudioMonitorServiceForBLE> self(this);
    engine->beginAsrWithRecognitionLanguage(
        language, [self, session](bool success, const QString &text, bool, qint64 resultType) {
            if (!self)
                return;
            // The system engine reports from its own queue.
            ThreadHop::runOnThreadOf(self.data(), [self, session, success, text, resultType] {
                if (self)
                    self->handleResult(session, success, text, resultType);
            });
        });
}

void MVAudioMonitorServiceForBLE::endAsr() {
    // With cloud delivery the result window is hidden as soon as the key is released, even when no
    // session was running.
    if (deliversAsCloud())
        call(m_c.spManager.hiden);
    if (!m_hadStart) {
        if (m_notSetUp)
            m_c.indicator.dismissWithFinishString(WebSocketAsrEngine::notSetUpText(),
                                                  double(MVAudioMonitorService::kNotSetUpDismissMs) / 1000.0);
        else
            m_c.indicator.dismissSpeechView();
        return;
    }
    m_c.indicator.dismissWithFinishString(XLTLocalizedString::xltAppLocalizedString("处理中..."));
    // Before the engine hears of it: an engine may finish inside endAsr.
    m_hadStart = false;
    m_awaitingResult = true;
    // The engine may finish inside this call; the flags set above let that result be delivered.
    currentEngine()->endAsr();
    qCInfo(lcSession) << "Bluetooth session ended: event" << m_pressType;
}

void MVAudioMonitorServiceForBLE::handleResult(quint64 session, bool success, const QString &text,
                                               qint64 resultType) {
    if (session != m_session)
        return; // a replaced session's engine callback
    // A failure with a final type clears m_awaitingResult, so nothing is delivered for that
    // release.
    if (!success) {
        qCInfo(lcSession) << "recognition failed over Bluetooth";
        call(m_c.spManager.hiden);
        if (resultType == AsrRecognitionFinished || resultType == AsrConnectionFailed)
            m_awaitingResult = false;
        return;
    }
    switch (resultType) {
    case AsrInterimText:
        m_lastInterimText = text;
        call(m_c.spManager.setContinueStr, text);
        break;
    case AsrSentenceComplete:
        call(m_c.spManager.confirm);
        // Stable lines that scripts and the demo read.
        qCInfo(lcSession).noquote() << "recognised:" << spoken(m_lastInterimText);
        qCInfo(lcSession).noquote() << "result window:" << spoken(recognisedText());
        break;
    // Only the finished type delivers. AsrConnectionFailed with success set falls through to
    // default and delivers nothing.
    case AsrRecognitionFinished:
        dealWithAsrResultWithasrResultType(resultType);
        break;
    default:
        break;
    }
}

void MVAudioMonitorServiceForBLE::dealWithAsrResultWithasrResultType(qint64) {
    // Only once per release: a final result while the key is held, or a second one, types nothing.
    if (!m_awaitingResult)
        return;
    m_awaitingResult = false;
    // Routes by release code the same way as the USB link, except that the command key on an
    // assistant device types and then sends return, and some devices do the same for translation.
    switch (m_pressType) {
    case kTypingReleased:
    case kSecondTypingReleased:
        typeRecognisedText();
        break;
    case kCommandReleased:
        if (!isGPTModelDevice()) {
            call(m_c.actions.requestMatchingCmd, recognisedText());
        } else if (m_c.tools.whenWebViewShown) {
            // What is typed must land in the assistant window, so it waits for its focus.
            const QPointer<MVAudioMonitorServiceForBLE> self(this);
            m_c.tools.whenWebViewShown([self] {
                if (self)
                    self->typeThenReturn();
            });
        } else {
            typeThenReturn();
        }
        break;
    case kTranslationReleased:
        // A mouse whose deviceType equals kReturnAfterTranslationType types the recognised text
        // and presses return instead of pasting a translation.
        if (m_c.deviceType && m_c.deviceType() == kReturnAfterTranslationType)
            typeThenReturn();
        else
            systemAsrIdentification();
        break;
    case kMKeyReleased:
        switch (m_c.languages.mKeyIndex()) {
        case kMKeyVoiceSearch:
            call(m_c.actions.requestMatchingCmd, recognisedText());
            break;
        case kMKeyVoiceTyping:
            typeRecognisedText();
            break;
        case kMKeyTranslationTyping:
            systemAsrIdentification();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void MVAudioMonitorServiceForBLE::systemAsrIdentification() {
    // Cloud delivery pastes the result window's translation at once; otherwise initTimer polls the
    // window for it.
    if (deliversAsCloud()) {
        typeTranslation(translationText());
        return;
    }
    initTimer();
}

void MVAudioMonitorServiceForBLE::initTimer() {
    // A poll already running is kept, so its deadline is not extended. The first check runs from
    // the scheduler at 0 delay rather than inline.
    if (m_gcdTimer)
        return;
    m_translationDeadlineMs = m_c.clock.nowMs() + kTranslationWaitMs;
    m_gcdTimer = m_c.scheduler.schedule(0, [this] { changeLabelText(); });
}

void MVAudioMonitorServiceForBLE::changeLabelText() {
    // Cleared first so that, while a check runs, cancelTimer and linkLost see no poll pending. The
    // poll is re-armed every kTranslationPollMs until text appears; started at t, it stops at the
    // first check at or after t + kTranslationWaitMs.
    m_gcdTimer = 0;
    if (const QString translation = translationText(); !translation.isEmpty()) {
        call(m_c.spManager.hiden);
        typeTranslation(translation);
        return;
    }
    // On timeout nothing is typed and the result window is left as it is.
    if (m_c.clock.nowMs() >= m_translationDeadlineMs) {
        qCWarning(lcSession) << "no translation arrived within" << kTranslationWaitMs / 1000
                             << "s; nothing typed";
        return;
    }
    m_gcdTimer = m_c.scheduler.schedule(kTranslationPollMs, [this] { changeLabelText(); });
}

void MVAudioMonitorServiceForBLE::cancelTimer() {
    // Safe to call with no poll pending; either way m_gcdTimer ends at 0.
    if (m_gcdTimer)
        m_c.scheduler.cancel(m_gcdTimer);
    m_gcdTimer = 0;
}

void MVAudioMonitorServiceForBLE::linkLost() {
    const bool running = m_hadStart;
    // Does nothing when no session runs, no delivery is awaited and no poll is pending.
    if (!running && !m_awaitingResult && !m_gcdTimer)
        return;
    qCInfo(lcSession) << "the mouse left during a Bluetooth session: the session ends without delivery";
    m_hadStart = false;
    m_awaitingResult = false;
    cancelTimer();
    ++m_session; // whatever the engine still reports belongs to no session
    // Only a running session has its indicator, window and engine closed; an ended one has already
    // told its engine.
    if (running) {
        m_c.indicator.dismissSpeechView();
        call(m_c.spManager.hiden);
        currentEngine()->endAsr();
    }
}

void MVAudioMonitorServiceForBLE::typeRecognisedText() {
    const QString text = recognisedText();
    qCInfo(lcSession).noquote() << "delivering text over Bluetooth:" << spoken(text);
    // true selects the Bluetooth route for the paste.
    call(m_c.actions.copyAndPasteResult, text, true);
}

void MVAudioMonitorServiceForBLE::typeThenReturn() {
    typeRecognisedText();
    // The return is sent kReturnDelayMs after the paste. sendEnter is copied so the task does not
    // reach back into the service.
    const auto sendEnter = m_c.actions.sendEnterWithModeIsBlueTooth;
    m_c.scheduler.schedule(kReturnDelayMs, [sendEnter] { call(sendEnter, true); });
}

bool MVAudioMonitorServiceForBLE::isGPTModelDevice() const {
    return m_c.tools.isGPTModelDevice && m_c.tools.isGPTModelDevice();
}

qint64 MVAudioMonitorServiceForBLE::engineTypeNow() const {
    return m_c.getASRLanguageType ? m_c.getASRLanguageType() : 0;
}

bool MVAudioMonitorServiceForBLE::deliversAsCloud() const {
    // True for any non-zero engine type, or for type 0 with a cloud language. Because it is read
    // live, changing the language after the press changes how the release delivers.
    return engineTypeNow() != 0 || (m_c.cloudLanguage && m_c.cloudLanguage());
}

AsrEngine *MVAudioMonitorServiceForBLE::currentEngine() const {
    // Looks up the engine for the type stored at session start.
    return m_c.engines.engineForType(m_currentASRLanguageType);
}

QString MVAudioMonitorServiceForBLE::recognisedText() const {
    return m_c.spManager.getOrResultStr ? m_c.spManager.getOrResultStr() : QString();
}

QString MVAudioMonitorServiceForBLE::translationText() const {
    return m_c.spManager.getReResultStr ? m_c.spManager.getReResultStr() : QString();
}

void MVAudioMonitorServiceForBLE::typeTranslation(const QString &translation) {
    qCInfo(lcSession).noquote() << "delivering translation over Bluetooth:" << spoken(translation);
    call(m_c.actions.copyAndPasteResult, translation, true);
}
