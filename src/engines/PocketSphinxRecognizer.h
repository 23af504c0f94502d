#pragma once

#include "engines/SpeechModelLocator.h"
#include "engines/SpeechRecognizer.h"

#include <QMutex>
#include <QThreadPool>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

typedef struct ps_decoder_s ps_decoder_t;

// The offline recogniser: pocketsphinx with one model, loaded once on the recogniser's own
// thread and kept warm. The decoder runs one job at a time on that thread; an utterance in
// progress is dropped when the next task starts.
class PocketSphinxRecognizer final : public SpeechRecognizer,
                                     public std::enable_shared_from_this<PocketSphinxRecognizer> {
public:
    // Starts loading at once; without a model the recogniser is unavailable for good.
    static std::shared_ptr<PocketSphinxRecognizer> create(const QString &localeIdentifier,
                                                          std::optional<SpeechModelLocator::Model> model);
    ~PocketSphinxRecognizer() override;

    // The decoder's arguments for a model, and a decoder made from them (null if it does not load).
    static QStringList decoderArguments(const SpeechModelLocator::Model &model);
    static ps_decoder_t *initDecoder(const QStringList &arguments);

    QString localeIdentifier() const override { return m_localeIdentifier; }
    bool isAvailable() const override { return m_state.load() == Available; }
    bool isUnavailable() const override { return m_state.load() == Unavailable; }
    void setAvailabilityHandler(AvailabilityHandler handler) override;
    std::shared_ptr<SpeechRecognitionTask> recognitionTask(ResultHandler handler, Channel channel) override;

    struct TaskState;

private:
    friend class PocketSphinxTask;
    enum State { Loading, Available, Unavailable };

    PocketSphinxRecognizer(const QString &localeIdentifier);
    void load(const SpeechModelLocator::Model &model);
    void setState(State state);
    void post(std::function<void()> job);

    // Recogniser thread only.
    void begin(const std::shared_ptr<TaskState> &task);
    void process(const std::shared_ptr<TaskState> &task, const QByteArray &pcm);
    void finish(const std::shared_ptr<TaskState> &task);
    // The final pass: the whole utterance decoded again, normalised by its own cepstral mean.
    std::optional<QString> decodeWhole(const QByteArray &utterance);
    void drop(const std::shared_ptr<TaskState> &task);
    void fail(const std::shared_ptr<TaskState> &task);
    void useChannel(Channel channel);

    const QString m_localeIdentifier;
    std::atomic<int> m_state{Loading};
    QMutex m_handlerMutex;
    AvailabilityHandler m_availabilityHandler;
    QThreadPool m_thread; // one thread: the decoder's jobs run in order
    ps_decoder_t *m_decoder = nullptr;
    std::shared_ptr<TaskState> m_active; // the task whose utterance the decoder holds
    QString m_lastHypothesis;
    // The cepstral mean follows the audio; each channel keeps its own, so a microphone session
    // does not start from where the mouse's codec left it, nor the other way round.
    Channel m_channel = Channel::Microphone;
    std::array<std::vector<float>, 2> m_channelMeans;
};
