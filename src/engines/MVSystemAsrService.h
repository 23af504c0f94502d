#pragma once

#include "engines/AsrAudioSources.h"
#include "engines/AsrEngine.h"
#include "engines/SpeechRecognizer.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>

// The system engine: offline recognition on the computer (pocketsphinx), for every recognition
// language the cloud engines do not serve. Audio comes from the receiver, the Bluetooth link
// or the default audio input. Results are reported on the main thread.
class MVSystemAsrService final : public AsrEngine {
public:
    using RecognizerFactory =
        std::function<std::shared_ptr<SpeechRecognizer>(const QString &localeIdentifier)>;

    // What the engine needs from the rest of the application, as closures so that a test
    // passes exactly what it needs.
    struct Collaborators : AsrAudioSources {
        RecognizerFactory recognizerFactory;
        // Tells the user that this computer cannot recognise a language offline.
        std::function<void()> showSpeechRestrictedAlert;
    };

    static constexpr qint64 kReceiverWithAudio = AsrAudioSources::kReceiverWithAudio;

    static MVSystemAsrService *sharedMVSystemAsrService();
    // The shared instance's collaborators; set before its first use (main.cpp), else defaults
    // with pocketsphinx and the default input but no links.
    static void setSharedCollaborators(Collaborators collaborators);
    static Collaborators defaultCollaborators();

    explicit MVSystemAsrService(Collaborators collaborators);
    ~MVSystemAsrService() override;
    MVSystemAsrService(const MVSystemAsrService &) = delete;
    MVSystemAsrService &operator=(const MVSystemAsrService &) = delete;

    void beginAsrWithRecognitionLanguage(const QString &language, AsrResultCallback callback) override;
    void endAsr() override;

    // The audio feeds of a session.
    void fromRowdata();
    void readPcmDataFromBLE();
    void readAudioStreamFromMicphoneWith();

    // Loads the recogniser for a locale ahead of its first session, so sessions never wait.
    void prepareRecognizer(const QString &localeIdentifier);
    // Whether a session in this locale can recognise: its model is loaded.
    bool isRecognizerAvailable(const QString &localeIdentifier);

    QString localeIdentifier() const { return m_localeIdentifier; }
    AsrResultCallback callbackBlock() const { return m_callbackBlock; }

private:
    std::shared_ptr<SpeechRecognizer> recognizerFor(const QString &localeIdentifier);
    void appendLinkPcm(const QByteArray &pcm);
    void handleResult(quint64 session, const SpeechRecognizer::Result &result);
    void handleAvailability(const QString &localeIdentifier, bool available);
    void report(bool success, const QString &text, bool isLast, qint64 resultType);
    void reportLater(quint64 session, bool success, bool isLast, qint64 resultType);
    void endSession();
    void releaseAudioInput();
    std::weak_ptr<int> weakSelf() const { return m_alive; }

    Collaborators m_collaborators;
    QString m_localeIdentifier;
    QSet<QString> m_restrictedLocales; // languages the user has been told have no model
    AsrResultCallback m_callbackBlock;
    QHash<QString, std::shared_ptr<SpeechRecognizer>> m_recognizers; // warm, one per locale
    std::shared_ptr<SpeechRecognizer> m_speechRecognizer;
    std::shared_ptr<SpeechRecognitionTask> m_recognitionTask;
    std::unique_ptr<AudioInput> m_audioInput;
    quint64 m_session = 0;
    std::optional<bool> m_sessionSawAvailable; // none while the model was still loading
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
