#pragma once

#include "engines/MouseCodecTransform.h"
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
typedef struct fe_s fe_t;

// The offline recogniser: pocketsphinx with one model, loaded once on the recogniser's own
// thread and kept warm. The decoder runs one job at a time on that thread; an utterance in
// progress is dropped when the next task starts. Audio from the mouse's codec is heard as the
// clean cepstra its spectra map onto, when a codec transform fits the model's front end.
class PocketSphinxRecognizer final : public SpeechRecognizer,
                                     public std::enable_shared_from_this<PocketSphinxRecognizer> {
public:
    struct CodecAdaptation {
        bool enabled = true;
        std::optional<MouseCodecTransform> transform; // instead of the one Tarvo ships
    };

    // Starts loading at once; without a model the recogniser is unavailable for good.
    static std::shared_ptr<PocketSphinxRecognizer> create(const QString &localeIdentifier,
                                                          std::optional<SpeechModelLocator::Model> model,
                                                          CodecAdaptation adaptation);
    static std::shared_ptr<PocketSphinxRecognizer> create(const QString &localeIdentifier,
                                                          std::optional<SpeechModelLocator::Model> model) {
        return create(localeIdentifier, std::move(model), CodecAdaptation());
    }
    ~PocketSphinxRecognizer() override;

    // The decoder's arguments for a model, and a decoder made from them (null if it does not load).
    static QStringList decoderArguments(const SpeechModelLocator::Model &model);
    static ps_decoder_t *initDecoder(const QStringList &arguments);

    QString localeIdentifier() const override { return m_localeIdentifier; }
    bool isAvailable() const override { return m_state.load() == Available; }
    bool isUnavailable() const override { return m_state.load() == Unavailable; }
    void setAvailabilityHandler(AvailabilityHandler handler) override;
    std::shared_ptr<SpeechRecognitionTask> recognitionTask(ResultHandler handler, Channel channel) override;
    // Whether codec audio is heard as the clean cepstra its spectra map onto.
    bool mapsCodecAudio() const { return m_mapsCodecAudio.load(); }

    struct TaskState;

private:
    friend class PocketSphinxTask;
    enum State { Loading, Available, Unavailable };

    PocketSphinxRecognizer(const QString &localeIdentifier, CodecAdaptation adaptation);
    void load(const SpeechModelLocator::Model &model);
    void loadCodecTransform();
    void setState(State state);
    void post(std::function<void()> job);

    // Recogniser thread only.
    void begin(const std::shared_ptr<TaskState> &task);
    void process(const std::shared_ptr<TaskState> &task, const QByteArray &pcm);
    void finish(const std::shared_ptr<TaskState> &task);
    // A front end's frames of the samples, and with `end` the utterance's last one.
    std::vector<float> framesOf(fe_t *frontEnd, const QByteArray &samples, bool end);
    bool hearSamples(const std::shared_ptr<TaskState> &task, const QByteArray &samples);
    bool hearMappedCepstra(const std::shared_ptr<TaskState> &task, const QByteArray &samples, bool end);
    bool decodeCepstra(const std::vector<float> &frames);
    void addToMean(const std::shared_ptr<TaskState> &task, const std::vector<float> &frames);
    // The utterance so far decoded again, normalised by the mean of its own cepstra.
    bool restart(const std::shared_ptr<TaskState> &task);
    void drop(const std::shared_ptr<TaskState> &task);
    void fail(const std::shared_ptr<TaskState> &task);
    void useChannel(Channel channel);

    const QString m_localeIdentifier;
    std::atomic<int> m_state{Loading};
    std::atomic<bool> m_mapsCodecAudio{false};
    QMutex m_handlerMutex;
    AvailabilityHandler m_availabilityHandler;
    QThreadPool m_thread; // one thread: the decoder's jobs run in order
    const CodecAdaptation m_adaptation;
    ps_decoder_t *m_decoder = nullptr;
    std::optional<MouseCodecTransform> m_codecTransform; // fits the decoder's front end
    fe_t *m_frontEnd = nullptr;          // the decoder's front end, for the utterance's own mean
    fe_t *m_codecFrontEnd = nullptr;     // the same front end's spectra, which the codec map reads
    std::shared_ptr<TaskState> m_active; // the task whose utterance the decoder holds
    QString m_lastHypothesis;
    // The cepstral mean follows the audio; each channel keeps its own, so a microphone session
    // does not start from where the mouse's codec left it, nor the other way round.
    Channel m_channel = Channel::Microphone;
    std::array<std::vector<float>, 2> m_channelMeans;
};
