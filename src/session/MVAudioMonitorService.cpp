/*
 * Dispatches the USB receiver's key codes. Voice keys start and end recognition sessions,
 * mode-prompt codes flash the indicator, and the M key runs either the language manager's chosen
 * function or the red dot, depending on the receiver kind. The magnifier, website and search keys
 * call their collaborators. A press goes through the authorizer to startSession, which applies the
 * one-second spacing and the configuration check, numbers the session and starts the engine; the
 * engine's callback hops to this object's thread and feeds handleResult. A release goes through
 * endAsRelease to endAsr. For a cloud engine, or the offline recogniser standing in for one,
 * delivery waits for a final result or a timer, after which deliverAwaitedResult routes the text
 * by the released key.
 */
#include "session/MVAudioMonitorService.h"

#include "app/LogText.h"
#include "app/MVLanguageManager.h"
#include "app/NotificationCenter.h"
#include "app/ServiceConfig.h"
#include "app/XLTLocalizedString.h"
#include "engines/EngineThreads.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/MVVoiceAuthorizeManager.h"
#include "engines/WebSocketAsrEngine.h"
#include "platform/ThreadHop.h"
#include "platform/time/Clock.h"
#include "receiver/MVHidapiManager.h"
#include "session/AsrEngineLookup.h"
#include "session/MVSpeechViewShow.h"
#include "session/SessionLog.h"
#include "session/SessionWiring.h"

#include <QPointer>

namespace {
// The receiver's key codes.
enum KeyCode : qint64 {
    kWebsiteKey = 2,
    kSilentPressed = 24,
    kTypingModePrompt = 30,
    kTranslationModePrompt = 31,
    kSilentReleased = 32,
    kTypingPressed = 33,
    kTypingReleased = 34,
    kCommandPressed = 35,
    kCommandReleased = 36,
    kTranslationPressed = 37,
    kTranslationReleased = 38,
    kMKeyPressed = 39,
    kMKeyReleased = 40,
    kMagnifierPressed = 41,
    kMagnifierReleased = 48,
    kSecondTypingPressed = 49,
    kSecondTypingReleased = 50,
    kSearchKey = 65,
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

// Receiver kinds whose M key runs the chosen M-key function; the others carry the laser dot.
constexpr qint64 kMKeyFunctionReceivers[] = {1, 3, 4, 6};

// Invokes a collaborator only when it is set, so unset std::function members do nothing instead of
// throwing std::bad_function_call.
template <typename F, typename... Args> void call(const F &fn, Args &&...args) {
    if (fn)
        fn(std::forward<Args>(args)...);
}
} // namespace

// Function-local static: built on the first call with the language's thread-safe initialisation,
// and never deleted.
MVAudioMonitorService *MVAudioMonitorService::sharedMVAudioMonitorService() {
    // Lives until the process ends, like the shared instances it talks to.
    static MVAudioMonitorService *shared =
        new MVAudioMonitorService(SessionWiring::audioMonitorCollaborators());
    return shared;
}

MVAudioMonitorService::MVAudioMonitorService(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {
    // Asks for the voice permissions up front with an empty continuation; each press asks again in
    // beginAsr, with startSession as the continuation.
    m_c.authorizer.authorize({});
    QPointer<MVAudioMonitorService> self(this);
    // The receiver's bool argument is ignored. The QPointer turns a call that arrives after
    // destruction into nothing; the destructor also clears the block.
    m_c.receiver.setCallbackBlock([self](bool, qint64 code) {
        if (self)
            self->hidCallbackType(code);
    });
    // The receiver leaving takes the voice key's release with it: end the session here instead
    // of listening on.
    m_c.center.addObserver(this, QStringLiteral("HadUSBDpiInfoNotification"), [this] {
        // Only a started session whose receiver handle is now gone is ended. kSilentReleased
        // matches no delivery case in dealWithAsrResult, so any awaited text is dropped.
        if (m_hadStart && !m_c.receiver.deviceRef()) {
            qCInfo(lcSession) << "receiver removed during a session: the session ends without delivery";
            endAsRelease(kSilentReleased);
        }
    });
}

// Clears the key callback, cancels a pending final-result wait whose task captures this, and stops
// the level capture before handing it to a pool thread to be released.
MVAudioMonitorService::~MVAudioMonitorService() {
    m_c.receiver.setCallbackBlock({});
    if (m_finalWaitTimer)
        m_c.scheduler.cancel(m_finalWaitTimer);
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    EngineThreads::releaseOffMainThread(std::move(m_audioQueueCapture));
}

void MVAudioMonitorService::hidCallbackType(qint64 code) {
    // On an assistant-model device the command, search and translation presses also open the
    // assistant window; command and translation still start a session below.
    if (isGPTModelDevice() && (code == kCommandPressed || code == kSearchKey || code == kTranslationPressed))
        pressAssistantKey(code);

    switch (code) {
    case kWebsiteKey:
        // Success only dismisses the indicator; an unset opener or a false return shows the
        // failure text instead.
        if (m_c.actions.openFileWithCmdPath && m_c.actions.openFileWithCmdPath(m_c.productSite, QString()))
            m_c.indicator.dismissSpeechView();
        else
            m_c.indicator.dismissWithFinishString(XLTLocalizedString::xltAppLocalizedString("打开失败"));
        break;
    case kSilentPressed:
    case kTypingPressed:
    case kCommandPressed:
    case kTranslationPressed:
    case kSecondTypingPressed:
        // The press code is kept only until the release, which overwrites m_pressType;
        // dealWithAsrResult switches on the release code.
        m_pressType = code;
        beginAsr();
        break;
    case kSilentReleased:
    case kTypingReleased:
    case kCommandReleased:
    case kTranslationReleased:
    case kSecondTypingReleased:
        endAsRelease(code);
        break;
    case kTypingModePrompt:
        // A mode prompt starts no session; it leaves m_pressType on that mode's press code and
        // shows or swaps the prompt image.
        m_pressType = kTypingPressed;
        showModePrompt(QT_TRANSLATE_NOOP("XLTLocalizedString", "切换到打字模式"), kTypingModePrompt);
        break;
    case kTranslationModePrompt:
        m_pressType = kTranslationPressed;
        showModePrompt(QT_TRANSLATE_NOOP("XLTLocalizedString", "切换到翻译模式"), kTranslationModePrompt);
        break;
    case kMKeyPressed:
        // Receiver kinds outside kMKeyFunctionReceivers use the M key for the red dot. On the
        // others only the three voice functions start a session on press, while return, delete and
        // DPI act on release.
        if (!receiverCarriesMKeyFunctions()) {
            call(m_c.tools.showRedDot);
        } else if (const uint function = m_c.languages.mKeyIndex(); function == kMKeyVoiceSearch ||
                                                                    function == kMKeyVoiceTyping ||
                                                                    function == kMKeyTranslationTyping) {
            m_pressType = kMKeyPressed;
            beginAsr();
        }
        break;
    case kMKeyReleased:
        if (!receiverCarriesMKeyFunctions()) {
            call(m_c.tools.dismissRedDot);
            break;
        }
        // mKeyIndex is read again here and at delivery, so the release follows the function chosen
        // at that moment.
        switch (m_c.languages.mKeyIndex()) {
        case kMKeyReturn:
            call(m_c.actions.sendEnterWithKeyBoard);
            break;
        case kMKeyDelete:
            call(m_c.actions.sendDelWithKeyBoard);
            break;
        case kMKeyDpi:
            // The DPI step is posted as a notification rather than done here.
            m_c.center.post(QStringLiteral("HadMKeyDpiChangeNotification"));
            break;
        case kMKeyVoiceSearch:
        case kMKeyVoiceTyping:
        case kMKeyTranslationTyping:
            endAsRelease(code);
            break;
        default:
            break;
        }
        break;
    case kMagnifierPressed:
        call(m_c.tools.showPartialZoom);
        break;
    case kMagnifierReleased:
        call(m_c.tools.dismissPartialZoom);
        break;
    case kSearchKey:
        // On assistant-model devices the search key already opened the assistant window above, so
        // the short-click action runs only on other devices.
        if (!isGPTModelDevice())
            call(m_c.actions.searchButtonShortClickAction);
        break;
    default:
        break;
    }
}

void MVAudioMonitorService::beginAsr() {
    QPointer<MVAudioMonitorService> self(this);
    // The session starts only when the authorizer calls back; the QPointer drops the start if the
    // service is gone by then.
    m_c.authorizer.authorize([self] {
        if (self)
            self->startSession();
    });
}

void MVAudioMonitorService::startSession() {
    // Clears the flags before any early return. A running session's m_hadStart is cleared too, so
    // if this press is refused, the next release only dismisses the indicator.
    m_c.receiver.setTheLastPcmPack(false);
    m_hadStart = false;
    m_notSetUp = false;
    const double now = double(m_c.clock.nowMs()) / 1000.0;
    // m_startTime moves to now even when the press is refused, so a run of fast presses stays
    // refused. For example, presses at 10.0 s and 10.6 s are 600 ms apart (under 1000 ms), so the
    // second is refused; a third at 11.2 s is 600 ms after the refused one and is refused too. The
    // first press ever, with m_startTime still 0, skips the check.
    if (m_startTime > 0) {
        const double previous = m_startTime;
        m_startTime = now;
        if ((now - previous) * 1000.0 < double(kMinStartIntervalMs)) {
            qCInfo(lcSession) << "session refused: pressed again within a second";
            m_c.indicator.showSpeechView(XLTLocalizedString::xltAppLocalizedString("点击太快了"), m_pressType,
                                         0);
            m_c.indicator.dismissSpeechView(double(kTooFastDismissMs) / 1000.0);
            return;
        }
    }
    m_startTime = now;
    // Fixes the engine for this session: currentEngine and its callbacks use this stored type,
    // while endAsr reads the type afresh to decide how to deliver.
    m_currentASRLanguageType = m_c.getASRLanguageType ? m_c.getASRLanguageType() : 0;
    // A non-empty key list means nothing can recognise the chosen language. The indicator keeps
    // the not-set-up text, and m_notSetUp makes the release dismiss it after kNotSetUpDismissMs.
    if (const QStringList keys = m_c.recognitionNotSetUp ? m_c.recognitionNotSetUp() : QStringList();
        !keys.isEmpty()) {
        ServiceConfig::logUnconfigured(QStringLiteral("recognition"), keys);
        m_notSetUp = true;
        // A stable line that scripts read, as the indicator says it.
        qCInfo(lcSession).noquote() << "session not started:" << WebSocketAsrEngine::notSetUpText();
        m_c.indicator.showSpeechView(WebSocketAsrEngine::notSetUpText(), m_pressType, 0);
        return;
    }
    // The previous release's words, if still on their way, go out now rather than never.
    if (m_awaitingResult)
        deliverAwaitedResult();
    m_hadStart = true;
    m_engineDone = false;
    // Each started session gets a new number, which its engine callback captures; handleResult
    // drops results that carry an older number.
    const quint64 session = ++m_session;
    // A silent press shows no indicator.
    if (m_pressType != kSilentPressed)
        m_c.indicator.showSpeechView(XLTLocalizedString::xltAppLocalizedString("请说话······"), m_pressType,
                                     0);

    AsrEngine *engine = currentEngine();
    engine->setByBluetooth(false);

    const qint64 engineType = AsrEngineLookup::normalizedType(m_currentASRLanguageType);
    // Normalised engine types 1 and 2 get no level capture. Any other type gets a separate capture
    // of the default input, used only for the indicator's volume level.
    if (engineType != 1 && engineType != 2) {
        // Runs only for the level display; its audio is dropped. A session started over a running
        // one replaces its capture.
        if (m_audioQueueCapture)
            m_audioQueueCapture->stopRecord();
        // Closing the sound server's stream blocks, so the old capture goes on a pool thread.
        EngineThreads::releaseOffMainThread(std::move(m_audioQueueCapture));
        // makeLevelCapture may be unset or may return null; the session then runs without a level
        // display.
        m_audioQueueCapture = m_c.makeLevelCapture ? m_c.makeLevelCapture() : nullptr;
        if (m_audioQueueCapture) {
            // The level block captures the indicator rather than this; Collaborators requires the
            // indicator to outlive the service.
            MVSpeechViewShow *indicator = &m_c.indicator;
            m_audioQueueCapture->setLevelBlock(
                [indicator](qint32 level) { indicator->changeVolumeLevel(level); });
            m_audioQueueCapture->setFailureBlock(
                [](const QString &reason) { qCWarning(lcSession) << "level capture stopped:" << reason; });
            m_audioQueueCapture->startRecordWithBlock([](const QByteArray &) {});
        }
    }

    // The result window opens in translation form only for the translation key. m_lastInterimText
    // is cleared so the recognised log line shows only this session's words.
    call(m_c.spManager.showWithType, m_pressType == kTranslationPressed);
    m_lastInterimText.clear();
    const QString language = m_c.languages.readAudioLanguageCode();
    qCInfo(lcSession) << "session started: key" << m_pressType << "engine" << m_currentASRLanguageType
                      << "language" << language;
    QPointer<MVAudioMonitorService> self(this);
    engine->beginAsrWithRecognitionLanguage(
        language, [self, session](bool success, const QString &text, bool, qint64 resultType) {
            if (!self)
                return;
            // Engines report on the main thread; one that does not is moved there.
            ThreadHop::runOnThreadOf(self.data(), [self, session, success, text, resultType] {
                if (self)
                    self->handleResult(session, success, text, resultType);
            });
        });
}

void MVAudioMonitorService::endAsr() {
    // A release with no started session (refused, not set up, or already ended) only closes the
    // indicator, using the not-set-up text for two seconds when that was the cause.
    if (!m_hadStart) {
        if (m_notSetUp)
            m_c.indicator.dismissWithFinishString(WebSocketAsrEngine::notSetUpText(),
                                                  double(kNotSetUpDismissMs) / 1000.0);
        else
            m_c.indicator.dismissSpeechView();
        return;
    }
    // The session is over: a stray release later must not end it, and deliver its text, again.
    m_hadStart = false;
    m_c.indicator.dismissWithFinishString(XLTLocalizedString::xltAppLocalizedString("处理中..."));
    const qint64 engineType = m_c.getASRLanguageType ? m_c.getASRLanguageType() : 0;
    // The type is read live. Type 0 with a cloud language waits up to kOfflineFinalResultWaitMs;
    // any non-zero type waits kFinalResultWaitMs; type 0 without a cloud language arms no awaited
    // delivery.
    const bool standsIn = engineType == 0 && m_c.cloudLanguage && m_c.cloudLanguage();
    // Services send their last words after the end of the audio: deliver when the final result
    // arrives, or what is there once the wait is over. Set before the engine hears of the end,
    // since an engine may finish inside endAsr.
    if (engineType != 0 || standsIn) {
        m_awaitingResult = true;
        m_releasedKey = m_pressType;
        const qint64 waitMs = standsIn ? kOfflineFinalResultWaitMs : kFinalResultWaitMs;
        // No timer is armed when the engine has already finished; the check after endAsr then
        // delivers at once. The timer task captures this raw, and the destructor and
        // deliverAwaitedResult cancel it.
        if (!m_engineDone)
            m_finalWaitTimer = m_c.scheduler.schedule(waitMs, [this, waitMs] {
                m_finalWaitTimer = 0;
                qCInfo(lcSession) << "no final result within" << waitMs
                                  << "ms of the release: delivering what was recognised";
                deliverAwaitedResult();
            });
    }
    qCInfo(lcSession) << "session ended: key" << m_pressType;
    // The engine may report its final result from inside this call, which is why m_awaitingResult
    // and m_releasedKey were set beforehand.
    currentEngine()->endAsr();
    if (m_audioQueueCapture)
        m_audioQueueCapture->stopRecord();
    // An engine that already gave up has nothing more to send.
    if (m_awaitingResult && m_engineDone)
        deliverAwaitedResult();
}

// Clears the flag and the timer first, so a second final result or the timer finds nothing left to
// deliver.
void MVAudioMonitorService::deliverAwaitedResult() {
    // One release delivers once.
    m_awaitingResult = false;
    if (m_finalWaitTimer)
        m_c.scheduler.cancel(m_finalWaitTimer);
    m_finalWaitTimer = 0;
    call(m_c.spManager.hiden);
    // m_pressType is swapped for the remembered release key and then restored. For example, a
    // typing press arriving while a command release awaits delivery sends the text as a command
    // and leaves the typing press in place for the new session.
    const qint64 pressed = m_pressType;
    m_pressType = m_releasedKey;
    dealWithAsrResult();
    m_pressType = pressed;
}

void MVAudioMonitorService::dealWithAsrResult() {
    // Routes the result window's text by release code: typing keys paste it, the command key sends
    // it to the assistant or as a voice command, translation pastes the translation, and the M key
    // follows mKeyIndex. Press codes and the silent release deliver nothing.
    switch (m_pressType) {
    case kTypingReleased:
    case kSecondTypingReleased:
        typeRecognisedText();
        break;
    case kCommandReleased:
        if (isGPTModelDevice()) {
            typeIntoAssistant();
        } else {
            call(m_c.actions.requestMatchingCmd, recognisedText());
        }
        break;
    case kTranslationReleased:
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

void MVAudioMonitorService::systemAsrIdentification() {
    // Pastes the result window's translated string, not the recognised one; false selects the USB
    // route.
    const QString translation = m_c.spManager.getReResultStr ? m_c.spManager.getReResultStr() : QString();
    qCInfo(lcSession).noquote() << "delivering translation:" << loggedText(translation);
    call(m_c.actions.copyAndPasteResult, translation, false);
}

void MVAudioMonitorService::endAsRelease(qint64 code) {
    // Marks the receiver's next PCM packet as the last one and records the release code, which
    // endAsr copies into m_releasedKey.
    m_c.receiver.setTheLastPcmPack(true);
    m_pressType = code;
    endAsr();
}

void MVAudioMonitorService::showModePrompt(const char *text, qint64 type) {
    // When the indicator is already up, only its image changes, so a running session's indicator
    // is not dismissed; otherwise the prompt shows for 0.8 s.
    if (m_c.indicator.isShow()) {
        m_c.indicator.changePromptImgByType(type);
        return;
    }
    m_c.indicator.showSpeechView(XLTLocalizedString::xltAppLocalizedString(text), type, 0);
    m_c.indicator.dismissSpeechView(double(kModePromptDismissMs) / 1000.0);
}

void MVAudioMonitorService::handleResult(quint64 session, bool success, const QString &text,
                                         qint64 resultType) {
    if (session != m_session)
        return; // a replaced session's late result
    // Both finished and connection-failed results count as final. A final result before the
    // release sets m_engineDone, which endAsr reads to deliver at once instead of waiting.
    const bool final = resultType == AsrRecognitionFinished || resultType == AsrConnectionFailed;
    if (final && !m_awaitingResult)
        m_engineDone = true;
    if (!success) {
        qCInfo(lcSession) << "recognition failed:" << text;
        call(m_c.spManager.hiden);
        // What was heard before the failure is still the user's.
        if (final && m_awaitingResult)
            deliverAwaitedResult();
        return;
    }
    // Interim text replaces the previous interim text, both here and in the result window.
    if (resultType == AsrInterimText) {
        m_lastInterimText = text;
        call(m_c.spManager.setContinueStr, text);
    } else if (resultType == AsrSentenceComplete) {
        call(m_c.spManager.confirm);
        // Stable lines that scripts and the demo read: the bare text when texts are logged.
        const auto shown = [](const QString &text) { return logsUserText() ? text : loggedText(text); };
        qCInfo(lcSession).noquote() << "recognised:" << shown(m_lastInterimText);
        qCInfo(lcSession).noquote() << "result window:" << shown(recognisedText());
    } else if (resultType == AsrRecognitionFinished && m_awaitingResult) {
        deliverAwaitedResult();
    }
}

void MVAudioMonitorService::typeRecognisedText() {
    const QString text = recognisedText();
    qCInfo(lcSession).noquote() << "delivering text:" << loggedText(text);
    call(m_c.actions.copyAndPasteResult, text, false);
}

// Types the text and, kAssistantReturnDelayMs later, sends return. When whenWebViewShown is set,
// the step waits for the assistant window. sendEnter is copied out so the delayed task does not
// reach back into the service.
void MVAudioMonitorService::typeIntoAssistant() {
    const QPointer<MVAudioMonitorService> self(this);
    const auto type = [self] {
        if (!self)
            return;
        self->typeRecognisedText();
        const auto sendEnter = self->m_c.actions.sendEnterWithModeIsBlueTooth;
        self->m_c.scheduler.schedule(kAssistantReturnDelayMs, [sendEnter] { call(sendEnter, false); });
    };
    if (m_c.tools.whenWebViewShown)
        m_c.tools.whenWebViewShown(type);
    else
        type();
}

void MVAudioMonitorService::pressAssistantKey(qint64 code) {
    // The AI-press flag is true for the command and search keys and false for translation.
    call(m_c.tools.setIsAiPress, code != kTranslationPressed);
    call(m_c.tools.showWebView);
}

bool MVAudioMonitorService::isGPTModelDevice() const {
    return m_c.tools.isGPTModelDevice && m_c.tools.isGPTModelDevice();
}

bool MVAudioMonitorService::receiverCarriesMKeyFunctions() const {
    // An unset receiverKind gives kind 0, which is not in the list, so the M key then drives the
    // red dot.
    const qint64 kind = m_c.receiverKind ? m_c.receiverKind() : 0;
    return std::find(std::begin(kMKeyFunctionReceivers), std::end(kMKeyFunctionReceivers), kind) !=
           std::end(kMKeyFunctionReceivers);
}

AsrEngine *MVAudioMonitorService::currentEngine() const {
    // Looks up the engine for the type stored at session start, not the current setting.
    return m_c.engines.engineForType(m_currentASRLanguageType);
}

QString MVAudioMonitorService::recognisedText() const {
    // Returns an empty text when the getter is unset, which then pastes or sends an empty string.
    return m_c.spManager.getOrResultStr ? m_c.spManager.getOrResultStr() : QString();
}
