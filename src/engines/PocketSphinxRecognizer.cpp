#include "engines/PocketSphinxRecognizer.h"

#include "engines/MouseCodecOffset.h"
#include "engines/PocketSphinxLibrary.h"
#include "platform/InstallLayout.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <array>
#include <sphinxbase/feat.h>
#include <type_traits>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")

// Only reached where a decoder exists, which the library made.
const PocketSphinxLibrary &sphinx() {
    return *PocketSphinxLibrary::get();
}

cmn_t *liveMean(ps_decoder_t *decoder) {
    feat_t *features = decoder ? sphinx().ps_get_feat(decoder) : nullptr;
    return features ? features->cmn_struct : nullptr;
}

static_assert(std::is_same_v<mfcc_t, float>, "the channel means are kept as floats");

std::vector<float> readMean(cmn_t *cmn) {
    std::vector<float> mean(size_t(cmn->veclen));
    sphinx().cmn_live_get(cmn, mean.data());
    return mean;
}

// The utterance is decoded again from its start, normalised by the mean of its cepstra so far,
// each time it has doubled in length, from this length on: by the release the mean has seen at
// least half the utterance, close to what a whole-utterance pass would use, and the release does
// not wait on decoding it all again.
constexpr qsizetype kFirstRestartBytes = 16000 * 2 * 3 / 4; // 0.75 s

QString modelCheckProgram() {
    const QString program =
        InstallLayout::installedOrBuilt(TARVO_INSTALLED_MODEL_CHECK, TARVO_BUILT_MODEL_CHECK);
    return QFileInfo(program).isExecutable() ? program : QString();
}

// The decoder ends the whole process on some malformed model files, so a model that does not
// come with the system is loaded once by a helper program first. A fork of this process would
// run the decoder beside copies of the other threads' locks.
bool loadsInHelper(const QStringList &arguments) {
    constexpr int kTimeoutMs = 120000;
    const QString program = modelCheckProgram();
    if (program.isEmpty()) {
        qCWarning(lcEngines) << "cannot test-load the speech model: the helper" << TARVO_INSTALLED_MODEL_CHECK
                             << "is missing";
        return false;
    }
    QProcess check;
    check.setStandardOutputFile(QProcess::nullDevice());
    check.setStandardErrorFile(QProcess::nullDevice());
    check.start(program, arguments);
    if (!check.waitForFinished(kTimeoutMs)) {
        qCWarning(lcEngines) << "test-loading the speech model failed:" << check.errorString();
        check.kill();
        check.waitForFinished();
        return false;
    }
    if (check.exitStatus() != QProcess::NormalExit || check.exitCode() != 0) {
        qCWarning(lcEngines) << "the speech model failed its test load:"
                             << (check.exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, signal")
                             << check.exitCode();
        return false;
    }
    return true;
}
} // namespace

QStringList PocketSphinxRecognizer::decoderArguments(const SpeechModelLocator::Model &model) {
    // Dither lifts the subbands the mouse's codec leaves empty off near-zero energies, whose
    // logarithms swamp the cepstra: codec audio recognises a little better, clean speech as well
    // as without. A fixed seed keeps recognition repeatable.
    return {QStringLiteral("-hmm"),  model.acousticModel, QStringLiteral("-lm"),     model.languageModel,
            QStringLiteral("-dict"), model.dictionary,    QStringLiteral("-dither"), QStringLiteral("yes"),
            QStringLiteral("-seed"), QStringLiteral("1")};
}

ps_decoder_t *PocketSphinxRecognizer::initDecoder(const QStringList &arguments) {
    if (!PocketSphinxLibrary::get())
        return nullptr;
    std::vector<QByteArray> values;
    for (const QString &argument : arguments)
        values.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &value : values)
        argv.push_back(value.data());
    cmd_ln_t *config =
        sphinx().cmd_ln_parse_r(nullptr, sphinx().ps_args(), int32(argv.size()), argv.data(), FALSE);
    if (!config)
        return nullptr;
    ps_decoder_t *decoder = sphinx().ps_init(config);
    sphinx().cmd_ln_free_r(config); // the decoder keeps its own reference
    return decoder;
}

struct PocketSphinxRecognizer::TaskState {
    SpeechRecognizer::ResultHandler handler;
    SpeechRecognizer::Channel channel = SpeechRecognizer::Channel::Microphone;
    std::atomic<bool> cancelled{false};
    bool ended = false; // recogniser thread only
    // Recogniser thread only:
    QByteArray leftover;       // an odd byte waiting for its partner
    bool mapped = false;       // codec audio whose cepstra are mapped before decoding
    QByteArray utterance;      // every sample so far, decoded again with a better mean,
    std::vector<float> frames; // or, when mapped, every mapped frame
    std::vector<double> cepstrumSum;
    qint64 cepstrumFrames = 0;
    qsizetype heardBytes = 0;
    qsizetype restartAtBytes = kFirstRestartBytes;
};

class PocketSphinxTask final : public SpeechRecognitionTask {
public:
    PocketSphinxTask(std::shared_ptr<PocketSphinxRecognizer> recognizer,
                     std::shared_ptr<PocketSphinxRecognizer::TaskState> state)
        : m_recognizer(std::move(recognizer)), m_state(std::move(state)) {}
    ~PocketSphinxTask() override { cancel(); }

    void appendAudio(const QByteArray &pcm) override {
        if (m_state->cancelled || pcm.isEmpty())
            return;
        m_recognizer->post([r = m_recognizer.get(), s = m_state, pcm] { r->process(s, pcm); });
    }
    void endAudio() override {
        if (!m_state->cancelled)
            m_recognizer->post([r = m_recognizer.get(), s = m_state] { r->finish(s); });
    }
    void cancel() override {
        if (m_state->cancelled.exchange(true))
            return;
        m_recognizer->post([r = m_recognizer.get(), s = m_state] { r->drop(s); });
    }

private:
    std::shared_ptr<PocketSphinxRecognizer> m_recognizer;
    std::shared_ptr<PocketSphinxRecognizer::TaskState> m_state;
};

std::shared_ptr<PocketSphinxRecognizer>
PocketSphinxRecognizer::create(const QString &localeIdentifier,
                               std::optional<SpeechModelLocator::Model> model, CodecAdaptation adaptation) {
    std::shared_ptr<PocketSphinxRecognizer> recognizer(
        new PocketSphinxRecognizer(localeIdentifier, std::move(adaptation)));
    if (!model) {
        qCInfo(lcEngines) << "no speech model for" << localeIdentifier << "- looked in"
                          << SpeechModelLocator::userModelRoot();
        recognizer->m_state = Unavailable;
        return recognizer;
    }
    recognizer->post([r = recognizer.get(), m = *model] { r->load(m); });
    return recognizer;
}

PocketSphinxRecognizer::PocketSphinxRecognizer(const QString &localeIdentifier, CodecAdaptation adaptation)
    : m_localeIdentifier(localeIdentifier), m_adaptation(std::move(adaptation)) {
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

PocketSphinxRecognizer::~PocketSphinxRecognizer() {
    m_thread.clear();
    m_thread.waitForDone();
    if (m_frontEnd)
        sphinx().fe_free(m_frontEnd);
    if (m_codecFrontEnd)
        sphinx().fe_free(m_codecFrontEnd);
    if (m_decoder)
        sphinx().ps_free(m_decoder);
}

void PocketSphinxRecognizer::post(std::function<void()> job) {
    m_thread.start(std::move(job));
}

void PocketSphinxRecognizer::setAvailabilityHandler(AvailabilityHandler handler) {
    QMutexLocker locker(&m_handlerMutex);
    m_availabilityHandler = std::move(handler);
}

void PocketSphinxRecognizer::setState(State state) {
    m_state = state;
    AvailabilityHandler handler;
    {
        QMutexLocker locker(&m_handlerMutex);
        handler = m_availabilityHandler;
    }
    if (handler)
        handler(state == Available);
}

void PocketSphinxRecognizer::load(const SpeechModelLocator::Model &model) {
    const QStringList arguments = decoderArguments(model);
    if (model.fromSystem || loadsInHelper(arguments))
        m_decoder = initDecoder(arguments);
    if (!m_decoder) {
        qCWarning(lcEngines) << "speech model for" << m_localeIdentifier << "did not load from"
                             << model.acousticModel;
        setState(Unavailable);
        return;
    }
    if (cmn_t *cmn = liveMean(m_decoder)) {
        const std::vector<float> initial = readMean(cmn);
        m_channelMeans = {initial, initial};
        // The live mean only catches up during the first utterance, whose first words are then
        // misheard, so audio from the mouse's links starts from where the codec puts the mean.
        const auto offset =
            MouseCodecOffset::forFrontEnd(MouseCodecOffset::frontEndOf(sphinx().ps_get_config(m_decoder)));
        if (offset && offset->size() == initial.size()) {
            for (size_t i = 0; i < initial.size(); ++i)
                m_channelMeans[size_t(Channel::MouseCodec)][i] += (*offset)[i];
        }
    }
    m_frontEnd = sphinx().fe_init_auto_r(sphinx().ps_get_config(m_decoder));
    loadCodecTransform();
    qCInfo(lcEngines) << "speech model for" << m_localeIdentifier << "loaded from" << model.acousticModel;
    setState(Available);
}

void PocketSphinxRecognizer::loadCodecTransform() {
    if (!m_adaptation.enabled || !m_frontEnd)
        return;
    std::optional<MouseCodecTransform> transform = m_adaptation.transform;
    if (!transform) {
        QString error;
        transform = MouseCodecTransform::read(MouseCodecTransform::shippedFile(), &error);
        if (!transform) {
            qCWarning(lcEngines) << "no map for the mouse's codec:" << error;
            return;
        }
    }
    // Its numbers belong to one front end; for any other they would only do harm.
    cmd_ln_t *config = sphinx().ps_get_config(m_decoder);
    if (transform->frontEnd() != MouseCodecOffset::frontEndOf(config) ||
        transform->cepstra() != sphinx().fe_get_output_size(m_frontEnd))
        return;
    // The same front end, giving its log filter-bank spectrum instead of the cepstrum.
    sphinx().cmd_ln_set_int_r(config, "-logspec", 1);
    m_codecFrontEnd = sphinx().fe_init_auto_r(config);
    sphinx().cmd_ln_set_int_r(config, "-logspec", 0);
    if (!m_codecFrontEnd || transform->filters() != sphinx().fe_get_output_size(m_codecFrontEnd))
        return;
    m_codecTransform = std::move(transform);
    // Mapped, the codec's audio is clean speech to the decoder, and starts from clean speech's mean.
    m_channelMeans[size_t(Channel::MouseCodec)] = m_channelMeans[size_t(Channel::Microphone)];
    m_mapsCodecAudio = true;
}

std::shared_ptr<SpeechRecognitionTask> PocketSphinxRecognizer::recognitionTask(ResultHandler handler,
                                                                               Channel channel) {
    auto state = std::make_shared<TaskState>();
    state->handler = std::move(handler);
    state->channel = channel;
    post([this, state] { begin(state); });
    return std::make_shared<PocketSphinxTask>(shared_from_this(), state);
}

void PocketSphinxRecognizer::begin(const std::shared_ptr<TaskState> &task) {
    if (task->cancelled)
        return;
    if (!m_decoder) {
        task->ended = true;
        task->handler({Result::Unavailable, QString()});
        return;
    }
    if (m_active) {
        sphinx().ps_end_utt(m_decoder);
        m_active.reset();
    }
    useChannel(task->channel);
    if (sphinx().ps_start_utt(m_decoder) < 0) {
        fail(task);
        return;
    }
    task->mapped = task->channel == Channel::MouseCodec && m_codecTransform;
    if (fe_t *frontEnd = task->mapped ? m_codecFrontEnd : m_frontEnd)
        sphinx().fe_start_utt(frontEnd);
    m_active = task;
    m_lastHypothesis.clear();
}

void PocketSphinxRecognizer::process(const std::shared_ptr<TaskState> &task, const QByteArray &pcm) {
    if (task->cancelled || m_active != task)
        return;
    QByteArray samples = task->leftover + pcm;
    task->leftover.clear();
    if (samples.size() % 2) {
        task->leftover = samples.right(1);
        samples.chop(1);
    }
    if (!(task->mapped ? hearMappedCepstra(task, samples, false) : hearSamples(task, samples))) {
        fail(task);
        return;
    }
    task->heardBytes += samples.size();
    if (task->heardBytes >= task->restartAtBytes) {
        task->restartAtBytes *= 2;
        if (!restart(task)) {
            fail(task);
            return;
        }
    }
    const char *hypothesis = sphinx().ps_get_hyp(m_decoder, nullptr);
    const QString text = hypothesis ? QString::fromUtf8(hypothesis) : QString();
    if (!text.isEmpty() && text != m_lastHypothesis) {
        m_lastHypothesis = text;
        task->handler({Result::Partial, text});
    }
}

void PocketSphinxRecognizer::finish(const std::shared_ptr<TaskState> &task) {
    if (task->cancelled || task->ended || m_active != task)
        return;
    m_active.reset();
    task->ended = true;
    // The front end still holds the utterance's last frame.
    const bool lastFrameHeard = !task->mapped || hearMappedCepstra(task, QByteArray(), true);
    if (sphinx().ps_end_utt(m_decoder) < 0 || !lastFrameHeard) {
        task->handler({Result::Error, QString()});
        return;
    }
    const char *hypothesis = sphinx().ps_get_hyp(m_decoder, nullptr);
    const QString text = hypothesis ? QString::fromUtf8(hypothesis) : QString();
    // The end of the utterance can still change the last words; what is shown and delivered is
    // the last partial, so it has to carry the change too.
    if (!text.isEmpty() && text != m_lastHypothesis)
        task->handler({Result::Partial, text});
    task->handler({Result::Final, text});
}

std::vector<float> PocketSphinxRecognizer::framesOf(fe_t *frontEnd, const QByteArray &samples, bool end) {
    std::vector<float> frames;
    if (!frontEnd)
        return frames;
    const int width = sphinx().fe_get_output_size(frontEnd);
    constexpr int kBlockFrames = 64;
    auto **block = static_cast<mfcc_t **>(
        sphinx().ckdCalloc2d(kBlockFrames, size_t(width), sizeof(mfcc_t), __FILE__, __LINE__));
    auto keep = [&](int32 count) { frames.insert(frames.end(), block[0], block[0] + count * width); };
    // The samples are little-endian, as is every machine this builds for.
    const auto *next = reinterpret_cast<const int16 *>(samples.constData());
    size_t left = size_t(samples.size() / 2);
    while (left > 0) {
        int32 count = kBlockFrames;
        if (sphinx().fe_process_frames(frontEnd, &next, &left, block, &count, nullptr) < 0 || count == 0)
            break;
        keep(count);
    }
    int32 count = 0;
    if (end && sphinx().fe_end_utt(frontEnd, block[0], &count) >= 0)
        keep(count);
    sphinx().ckd_free_2d(block);
    return frames;
}

bool PocketSphinxRecognizer::hearSamples(const std::shared_ptr<TaskState> &task, const QByteArray &samples) {
    if (sphinx().ps_process_raw(m_decoder, reinterpret_cast<const int16 *>(samples.constData()),
                                size_t(samples.size() / 2), FALSE, FALSE) < 0)
        return false;
    task->utterance += samples;
    addToMean(task, framesOf(m_frontEnd, samples, false));
    return true;
}

bool PocketSphinxRecognizer::hearMappedCepstra(const std::shared_ptr<TaskState> &task,
                                               const QByteArray &samples, bool end) {
    const std::vector<float> spectra = framesOf(m_codecFrontEnd, samples, end);
    const size_t filters = size_t(m_codecTransform->filters());
    const size_t cepstra = size_t(m_codecTransform->cepstra());
    std::vector<float> frames(spectra.size() / filters * cepstra);
    for (size_t in = 0, out = 0; in + filters <= spectra.size(); in += filters, out += cepstra)
        m_codecTransform->apply(&spectra[in], &frames[out]);
    addToMean(task, frames);
    task->frames.insert(task->frames.end(), frames.begin(), frames.end());
    return decodeCepstra(frames);
}

bool PocketSphinxRecognizer::decodeCepstra(const std::vector<float> &frames) {
    // The decoder normalises the frames it is given in place.
    std::vector<float> copy = frames;
    const size_t width = size_t(m_codecTransform->cepstra());
    std::vector<mfcc_t *> rows;
    for (size_t at = 0; at + width <= copy.size(); at += width)
        rows.push_back(&copy[at]);
    return rows.empty() ||
           sphinx().ps_process_cep(m_decoder, rows.data(), int(rows.size()), FALSE, FALSE) >= 0;
}

void PocketSphinxRecognizer::addToMean(const std::shared_ptr<TaskState> &task,
                                       const std::vector<float> &frames) {
    if (!m_frontEnd)
        return;
    const size_t width = size_t(sphinx().fe_get_output_size(m_frontEnd));
    task->cepstrumSum.resize(width, 0.0);
    for (size_t at = 0; at + width <= frames.size(); at += width) {
        for (size_t c = 0; c < width; ++c)
            task->cepstrumSum[c] += double(frames[at + c]);
        ++task->cepstrumFrames;
    }
}

bool PocketSphinxRecognizer::restart(const std::shared_ptr<TaskState> &task) {
    cmn_t *cmn = liveMean(m_decoder);
    if (!cmn || task->cepstrumFrames == 0 || task->cepstrumSum.size() != size_t(cmn->veclen))
        return true; // nothing better to start from
    std::vector<float> mean(task->cepstrumSum.size());
    for (size_t i = 0; i < mean.size(); ++i)
        mean[i] = float(task->cepstrumSum[i] / double(task->cepstrumFrames));
    sphinx().ps_end_utt(m_decoder);
    sphinx().cmn_live_set(cmn, mean.data());
    if (sphinx().ps_start_utt(m_decoder) < 0)
        return false;
    if (task->mapped)
        return decodeCepstra(task->frames);
    return sphinx().ps_process_raw(m_decoder, reinterpret_cast<const int16 *>(task->utterance.constData()),
                                   size_t(task->utterance.size() / 2), FALSE, FALSE) >= 0;
}

void PocketSphinxRecognizer::useChannel(Channel channel) {
    cmn_t *cmn = liveMean(m_decoder);
    if (channel == m_channel || !cmn)
        return;
    m_channelMeans[size_t(m_channel)] = readMean(cmn);
    const std::vector<float> &mean = m_channelMeans[size_t(channel)];
    if (mean.size() == size_t(cmn->veclen))
        sphinx().cmn_live_set(cmn, mean.data());
    m_channel = channel;
}

void PocketSphinxRecognizer::drop(const std::shared_ptr<TaskState> &task) {
    if (m_active != task)
        return;
    sphinx().ps_end_utt(m_decoder);
    m_active.reset();
}

void PocketSphinxRecognizer::fail(const std::shared_ptr<TaskState> &task) {
    if (m_active == task) {
        sphinx().ps_end_utt(m_decoder);
        m_active.reset();
    }
    task->ended = true;
    qCWarning(lcEngines) << "recognition failed in the" << m_localeIdentifier << "decoder";
    task->handler({Result::Error, QString()});
}
