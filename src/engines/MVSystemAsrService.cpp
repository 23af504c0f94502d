/*
 * Runs offline recognition sessions. Each begin takes a cached per-locale recogniser, opens a
 * recognition task, and feeds it from the receiver, the Bluetooth link or the default audio input.
 * Results and availability changes arrive on other threads and are posted to the main thread with
 * the m_alive weak pointer and the session number, so callbacks from a cancelled session are
 * dropped. endSession cancels the task and hands the audio input to releaseOffMainThread. report
 * shows the restricted alert once per locale before calling the session callback.
 */
#include "engines/MVSystemAsrService.h"

#include "engines/EngineThreads.h"
#include "engines/PermissionAlerts.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")

// The audio input's tap size of the platform audio engine: 1024 frames.
constexpr int kInputBufferBytes = 1024 * AudioInput::kBytesPerFrame;

// The instance copies these at its first creation, so setSharedCollaborators only takes effect if
// it runs before sharedMVSystemAsrService is first called.
MVSystemAsrService::Collaborators &sharedCollaborators() {
    static MVSystemAsrService::Collaborators collaborators = MVSystemAsrService::defaultCollaborators();
    return collaborators;
}
} // namespace

MVSystemAsrService::Collaborators MVSystemAsrService::defaultCollaborators() {
    Collaborators c;
    // Fills the audio-source part of the struct from the AsrAudioSources defaults.
    static_cast<AsrAudioSources &>(c) = AsrAudioSources::defaults();
    c.recognizerFactory = [](const QString &locale) {
        return PocketSphinxRecognizer::create(locale, SpeechModelLocator().modelFor(locale));
    };
    c.showSpeechRestrictedAlert = [] { PermissionAlerts::present(PermissionAlert::SpeechRestricted, {}); };
    return c;
}

void MVSystemAsrService::setSharedCollaborators(Collaborators collaborators) {
    sharedCollaborators() = std::move(collaborators);
}

MVSystemAsrService *MVSystemAsrService::sharedMVSystemAsrService() {
    // Created once and never deleted.
    static MVSystemAsrService *shared = new MVSystemAsrService(sharedCollaborators());
    return shared;
}

MVSystemAsrService::MVSystemAsrService(Collaborators collaborators)
    : m_collaborators(std::move(collaborators)) {}

MVSystemAsrService::~MVSystemAsrService() {
    // Reset first so that the link callbacks, which lock the weak pointer, stop forwarding before
    // the task and input go.
    m_alive.reset();
    if (m_recognitionTask)
        m_recognitionTask->cancel();
    m_audioInput.reset();
}

// A recogniser is created and given its availability handler once per locale, then reused by every
// later session in that locale.
std::shared_ptr<SpeechRecognizer> MVSystemAsrService::recognizerFor(const QString &localeIdentifier) {
    auto it = m_recognizers.find(localeIdentifier);
    if (it != m_recognizers.end())
        return it.value();
    std::shared_ptr<SpeechRecognizer> recognizer = m_collaborators.recognizerFactory(localeIdentifier);
    recognizer->setAvailabilityHandler([this, alive = weakSelf(), localeIdentifier](bool available) {
        EngineThreads::onMainThread(
            alive, [this, localeIdentifier, available] { handleAvailability(localeIdentifier, available); });
    });
    m_recognizers.insert(localeIdentifier, recognizer);
    return recognizer;
}

void MVSystemAsrService::prepareRecognizer(const QString &localeIdentifier) {
    recognizerFor(localeIdentifier);
}

bool MVSystemAsrService::isRecognizerAvailable(const QString &localeIdentifier) {
    return recognizerFor(localeIdentifier)->isAvailable();
}

void MVSystemAsrService::beginAsrWithRecognitionLanguage(const QString &language,
                                                         AsrResultCallback callback) {
    m_localeIdentifier = language;
    m_callbackBlock = std::move(callback);
    // The old session is ended before the counter moves on, so its posted callbacks no longer
    // match m_session.
    endSession(); // a session still running is cancelled
    const quint64 session = ++m_session;

    m_speechRecognizer = recognizerFor(m_localeIdentifier);
    m_sessionSawAvailable.reset();
    // If the recogniser is neither available nor unavailable, the optional stays empty.
    if (m_speechRecognizer->isAvailable())
        m_sessionSawAvailable = true;
    if (m_speechRecognizer->isUnavailable()) {
        qCInfo(lcEngines) << "no offline recogniser for" << m_localeIdentifier;
        // Posted rather than reported directly, so the callback never runs inside this call.
        reportLater(session, false, true, AsrAvailabilityChanged);
        return;
    }
    enum class Feed { DefaultInput, Receiver, Bluetooth };
    Feed feed = Feed::DefaultInput;
    // A Bluetooth session uses the default input when bluetoothMouseUsesDefaultInput says so. Only
    // the default input uses the microphone channel.
    if (byBluetooth())
        feed = m_collaborators.bluetoothMouseUsesDefaultInput() ? Feed::DefaultInput : Feed::Bluetooth;
    else if (m_collaborators.receiverCarriesAudio())
        feed = Feed::Receiver;

    m_recognitionTask = m_speechRecognizer->recognitionTask(
        [this, alive = weakSelf(), session](const SpeechRecognizer::Result &result) {
            EngineThreads::onMainThread(alive, [this, session, result] { handleResult(session, result); });
        },
        feed == Feed::DefaultInput ? SpeechRecognizer::Channel::Microphone
                                   : SpeechRecognizer::Channel::MouseCodec);

    switch (feed) {
    case Feed::DefaultInput:
        readAudioStreamFromMicphoneWith();
        break;
    case Feed::Receiver:
        fromRowdata();
        break;
    case Feed::Bluetooth:
        readPcmDataFromBLE();
        break;
    }
}

void MVSystemAsrService::endAsr() {
    if (!m_recognitionTask)
        return;
    // With the default input, the stopped handler calls endAudio once the input has delivered its
    // last bytes. The link feeds end the audio here directly.
    if (!byBluetooth() && m_audioInput) {
        // The task's audio ends once the input has handed over everything it recorded.
        m_audioInput->stop();
        return;
    }
    m_recognitionTask->endAudio();
}

void MVSystemAsrService::fromRowdata() {
    m_collaborators.fromRowdata([this, alive = weakSelf()](const QByteArray &pcm, bool) {
        if (alive.lock())
            appendLinkPcm(pcm);
    });
}

void MVSystemAsrService::readPcmDataFromBLE() {
    m_collaborators.installBluetoothPcm([this, alive = weakSelf()](const QByteArray &pcm, bool) {
        if (alive.lock())
            appendLinkPcm(pcm);
    });
}

void MVSystemAsrService::appendLinkPcm(const QByteArray &pcm) {
    // The links' last-packet flag is not used: the audio ends with endAsr.
    if (m_recognitionTask)
        m_recognitionTask->appendAudio(pcm);
}

void MVSystemAsrService::readAudioStreamFromMicphoneWith() {
    releaseAudioInput();
    m_audioInput = m_collaborators.audioInputFactory();
    const quint64 session = m_session;
    // The capture-thread handlers hold only a weak task, so they neither keep a cancelled task
    // alive nor touch main-thread members.
    std::weak_ptr<SpeechRecognitionTask> task = m_recognitionTask;
    AudioInput::Handlers handlers;
    // Capture thread: straight into the recogniser's queue, no main-thread state touched.
    handlers.data = [task](const QByteArray &pcm) {
        if (auto t = task.lock())
            t->appendAudio(pcm);
    };
    handlers.stopped = [task] {
        if (auto t = task.lock())
            t->endAudio();
    };
    handlers.failed = [this, alive = weakSelf(), session](const QString &reason) {
        EngineThreads::onMainThread(alive, [this, session, reason] {
            // A failure from an input of an earlier session is ignored.
            if (session != m_session || !m_recognitionTask)
                return;
            qCWarning(lcEngines) << "the default audio input did not start:" << reason;
            endSession();
            report(false, QString(), true, AsrConnectionFailed);
        });
    };
    m_audioInput->start(std::move(handlers), kInputBufferBytes);
}

void MVSystemAsrService::handleResult(quint64 session, const SpeechRecognizer::Result &result) {
    if (session != m_session || !m_recognitionTask)
        return; // a cancelled session's late word
    switch (result.kind) {
    case SpeechRecognizer::Result::Partial:
        report(true, result.text, false, AsrInterimText);
        return;
    case SpeechRecognizer::Result::Final:
        // The session is torn down before reporting, so the callback sees no running task and may
        // begin another session. The final text is reported twice: first as a complete sentence
        // that is not last, then as the last result.
        endSession();
        report(true, result.text, false, AsrSentenceComplete);
        report(true, result.text, true, AsrRecognitionFinished);
        return;
    case SpeechRecognizer::Result::Error:
        endSession();
        report(false, QString(), true, AsrRecognitionFinished);
        return;
    case SpeechRecognizer::Result::Unavailable:
        endSession();
        report(false, QString(), true, AsrAvailabilityChanged);
        return;
    }
}

void MVSystemAsrService::handleAvailability(const QString &localeIdentifier, bool available) {
    // Only a running session hears of it, and only of changes it has not seen: a model that
    // finished loading before the session began is no news to it.
    if (localeIdentifier != m_localeIdentifier || !m_recognitionTask)
        return;
    // For example, a session that began while loading (empty) reports a later true as available
    // and not last. A session that began available ignores a repeated true, and a false ends it
    // with a last report.
    if (m_sessionSawAvailable && *m_sessionSawAvailable == available)
        return;
    m_sessionSawAvailable = available;
    if (!available)
        endSession(); // isLast: the session is over
    report(available, QString(), !available, AsrAvailabilityChanged);
}

void MVSystemAsrService::report(bool success, const QString &text, bool isLast, qint64 resultType) {
    // A language without a model is said once per launch, not at every key press.
    if (resultType == AsrAvailabilityChanged && !success &&
        !m_restrictedLocales.contains(m_localeIdentifier)) {
        m_restrictedLocales.insert(m_localeIdentifier);
        if (m_collaborators.showSpeechRestrictedAlert)
            m_collaborators.showSpeechRestrictedAlert();
    }
    if (m_callbackBlock)
        m_callbackBlock(success, text, isLast, resultType);
}

void MVSystemAsrService::reportLater(quint64 session, bool success, bool isLast, qint64 resultType) {
    // Only the session number is checked, so this still reports after the session's task is gone.
    EngineThreads::onMainThread(weakSelf(), [this, session, success, isLast, resultType] {
        if (session == m_session)
            report(success, QString(), isLast, resultType);
    });
}

void MVSystemAsrService::endSession() {
    if (m_recognitionTask) {
        m_recognitionTask->cancel();
        m_recognitionTask.reset();
    }
    releaseAudioInput();
}

void MVSystemAsrService::releaseAudioInput() {
    // Also used by readAudioStreamFromMicphoneWith, so a new input never starts while the previous
    // one is held.
    EngineThreads::releaseOffMainThread(std::move(m_audioInput));
}
