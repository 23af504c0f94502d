#include "engines/PocketSphinxRecognizer.h"

#include "engines/MouseCodecAdaptation.h"
#include "engines/MouseCodecOffset.h"
#include "platform/InstallLayout.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <array>
#include <mutex>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/ngram_model.h>
#include <type_traits>
#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")

cmn_t *liveMean(ps_decoder_t *decoder) {
    feat_t *features = decoder ? ps_get_feat(decoder) : nullptr;
    return features ? features->cmn_struct : nullptr;
}

static_assert(std::is_same_v<mfcc_t, float>, "the channel means are kept as floats");

// The one language model behind a decoder's current search, or null if it has another kind.
ngram_model_t *languageModelOf(ps_decoder_t *decoder) {
    const char *search = ps_get_search(decoder);
    ngram_model_t *set = search ? ps_get_lm(decoder, search) : nullptr;
    if (!set || ngram_model_set_count(set) != 1)
        return nullptr;
    ngram_model_set_iter_t *models = ngram_model_set_iter(set);
    if (!models)
        return nullptr;
    ngram_model_t *model = ngram_model_set_iter_model(models, nullptr);
    ngram_model_set_iter_free(models);
    return model;
}

QStringList withoutLanguageModel(QStringList arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("-lm"));
    if (at >= 0)
        arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    return arguments;
}

std::vector<float> readMean(cmn_t *cmn) {
    std::vector<float> mean(size_t(cmn->veclen));
    cmn_live_get(cmn, mean.data());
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
    std::vector<QByteArray> values;
    for (const QString &argument : arguments)
        values.push_back(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &value : values)
        argv.push_back(value.data());
    cmd_ln_t *config = cmd_ln_parse_r(nullptr, ps_args(), int32(argv.size()), argv.data(), FALSE);
    if (!config)
        return nullptr;
    ps_decoder_t *decoder = ps_init(config);
    cmd_ln_free_r(config); // the decoder keeps its own reference
    return decoder;
}

struct PocketSphinxRecognizer::TaskState {
    SpeechRecognizer::ResultHandler handler;
    SpeechRecognizer::Channel channel = SpeechRecognizer::Channel::Microphone;
    std::atomic<bool> cancelled{false};
    bool ended = false; // recogniser thread only
    // Recogniser thread only:
    QByteArray leftover;  // an odd byte waiting for its partner
    QByteArray utterance; // every sample so far, decoded again with a better mean
    std::vector<double> cepstrumSum;
    qint64 cepstrumFrames = 0;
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
    if (m_meanFrontEnd)
        fe_free(m_meanFrontEnd);
    if (m_codecDecoder)
        ps_free(m_codecDecoder);
    if (m_decoder)
        ps_free(m_decoder);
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
    static std::once_flag quiet;
    std::call_once(quiet, [] { err_set_logfp(nullptr); }); // the decoder's log is chatty and process-wide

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
            MouseCodecOffset::forFrontEnd(MouseCodecOffset::frontEndOf(ps_get_config(m_decoder)));
        if (offset && offset->size() == initial.size()) {
            for (size_t i = 0; i < initial.size(); ++i)
                m_channelMeans[size_t(Channel::MouseCodec)][i] += (*offset)[i];
        }
    }
    // The codec decoder is loaded when the mouse's audio first comes: until then it would only
    // hold memory, and a user of the computer's microphone never needs it.
    m_arguments = arguments;
    m_codecMeans = codecMeansFor(model);
    m_meanFrontEnd = fe_init_auto_r(ps_get_config(m_decoder));
    qCInfo(lcEngines) << "speech model for" << m_localeIdentifier << "loaded from" << model.acousticModel;
    setState(Available);
}

QString PocketSphinxRecognizer::codecMeansFor(const SpeechModelLocator::Model &model) const {
    if (!m_adaptation.enabled)
        return QString();
    if (!m_adaptation.means.isEmpty())
        return m_adaptation.means;
    return MouseCodecAdaptation::meansFor(model.acousticModel + QStringLiteral("/means"),
                                          MouseCodecOffset::frontEndOf(ps_get_config(m_decoder)));
}

void PocketSphinxRecognizer::loadCodecDecoder() {
    const QString means = std::exchange(m_codecMeans, QString()); // tried once
    if (means.isEmpty())
        return;
    const QStringList adapted{QStringLiteral("-mean"), means};
    // The language model does not depend on the means, so the codec decoder searches with the
    // first decoder's copy instead of loading its own (some 30 MiB). Scoring moves the model's
    // history cache, which is safe because both decoders only ever run on the recogniser's thread.
    const char *search = ps_get_search(m_decoder);
    if (ngram_model_t *shared = languageModelOf(m_decoder)) {
        m_codecDecoder = initDecoder(withoutLanguageModel(m_arguments) + adapted);
        if (m_codecDecoder &&
            (ps_set_lm(m_codecDecoder, search, shared) != 0 || ps_set_search(m_codecDecoder, search) != 0)) {
            ps_free(m_codecDecoder);
            m_codecDecoder = nullptr;
        }
    } else {
        m_codecDecoder = initDecoder(m_arguments + adapted);
    }
    if (!m_codecDecoder) {
        qCWarning(lcEngines) << "the means adapted to the mouse's codec did not load from" << means;
        return;
    }
    m_codecDecoderLoaded = true;
    // It only ever hears the codec, so it keeps the codec channel's mean.
    cmn_t *cmn = liveMean(m_codecDecoder);
    const std::vector<float> &mean = m_channelMeans[size_t(Channel::MouseCodec)];
    if (cmn && mean.size() == size_t(cmn->veclen))
        cmn_live_set(cmn, mean.data());
}

ps_decoder_t *PocketSphinxRecognizer::decoderFor(Channel channel) const {
    return channel == Channel::MouseCodec && m_codecDecoder ? m_codecDecoder : m_decoder;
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
        ps_end_utt(m_activeDecoder);
        m_active.reset();
    }
    if (task->channel == Channel::MouseCodec)
        loadCodecDecoder();
    useChannel(task->channel);
    ps_decoder_t *decoder = decoderFor(task->channel);
    if (ps_start_utt(decoder) < 0) {
        fail(task);
        return;
    }
    if (m_meanFrontEnd)
        fe_start_utt(m_meanFrontEnd);
    m_active = task;
    m_activeDecoder = decoder;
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
    // The samples are little-endian, as is every machine this builds for.
    if (ps_process_raw(m_activeDecoder, reinterpret_cast<const int16 *>(samples.constData()),
                       size_t(samples.size() / 2), FALSE, FALSE) < 0) {
        fail(task);
        return;
    }
    task->utterance += samples;
    addToMean(task, samples);
    if (task->utterance.size() >= task->restartAtBytes) {
        task->restartAtBytes *= 2;
        if (!restart(task)) {
            fail(task);
            return;
        }
    }
    const char *hypothesis = ps_get_hyp(m_activeDecoder, nullptr);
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
    if (ps_end_utt(m_activeDecoder) < 0) {
        task->handler({Result::Error, QString()});
        return;
    }
    const char *hypothesis = ps_get_hyp(m_activeDecoder, nullptr);
    const QString text = hypothesis ? QString::fromUtf8(hypothesis) : QString();
    // The end of the utterance can still change the last words; what is shown and delivered is
    // the last partial, so it has to carry the change too.
    if (!text.isEmpty() && text != m_lastHypothesis)
        task->handler({Result::Partial, text});
    task->handler({Result::Final, text});
}

void PocketSphinxRecognizer::addToMean(const std::shared_ptr<TaskState> &task, const QByteArray &samples) {
    if (!m_meanFrontEnd)
        return;
    const int width = fe_get_output_size(m_meanFrontEnd);
    constexpr int kBlockFrames = 64;
    auto **cepstra = static_cast<mfcc_t **>(ckd_calloc_2d(kBlockFrames, size_t(width), sizeof(mfcc_t)));
    task->cepstrumSum.resize(size_t(width), 0.0);
    const auto *next = reinterpret_cast<const int16 *>(samples.constData());
    size_t left = size_t(samples.size() / 2);
    while (left > 0) {
        int32 count = kBlockFrames;
        if (fe_process_frames(m_meanFrontEnd, &next, &left, cepstra, &count, nullptr) < 0 || count == 0)
            break;
        for (int32 f = 0; f < count; ++f) {
            for (int c = 0; c < width; ++c)
                task->cepstrumSum[size_t(c)] += double(cepstra[f][c]);
        }
        task->cepstrumFrames += count;
    }
    ckd_free_2d(cepstra);
}

bool PocketSphinxRecognizer::restart(const std::shared_ptr<TaskState> &task) {
    cmn_t *cmn = liveMean(m_activeDecoder);
    if (!cmn || task->cepstrumFrames == 0 || task->cepstrumSum.size() != size_t(cmn->veclen))
        return true; // nothing better to start from
    std::vector<float> mean(task->cepstrumSum.size());
    for (size_t i = 0; i < mean.size(); ++i)
        mean[i] = float(task->cepstrumSum[i] / double(task->cepstrumFrames));
    ps_end_utt(m_activeDecoder);
    cmn_live_set(cmn, mean.data());
    return ps_start_utt(m_activeDecoder) >= 0 &&
           ps_process_raw(m_activeDecoder, reinterpret_cast<const int16 *>(task->utterance.constData()),
                          size_t(task->utterance.size() / 2), FALSE, FALSE) >= 0;
}

void PocketSphinxRecognizer::useChannel(Channel channel) {
    if (m_codecDecoder)
        return; // each channel has its own decoder
    cmn_t *cmn = liveMean(m_decoder);
    if (channel == m_channel || !cmn)
        return;
    m_channelMeans[size_t(m_channel)] = readMean(cmn);
    const std::vector<float> &mean = m_channelMeans[size_t(channel)];
    if (mean.size() == size_t(cmn->veclen))
        cmn_live_set(cmn, mean.data());
    m_channel = channel;
}

void PocketSphinxRecognizer::drop(const std::shared_ptr<TaskState> &task) {
    if (m_active != task)
        return;
    ps_end_utt(m_activeDecoder);
    m_active.reset();
}

void PocketSphinxRecognizer::fail(const std::shared_ptr<TaskState> &task) {
    if (m_active == task) {
        ps_end_utt(m_activeDecoder);
        m_active.reset();
    }
    task->ended = true;
    qCWarning(lcEngines) << "recognition failed in the" << m_localeIdentifier << "decoder";
    task->handler({Result::Error, QString()});
}
