#include "engines/PocketSphinxRecognizer.h"

#include "engines/MouseCodecOffset.h"
#include "platform/InstallLayout.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <array>
#include <mutex>
#include <pocketsphinx.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/err.h>
#include <sphinxbase/feat.h>
#include <type_traits>

namespace {
Q_LOGGING_CATEGORY(lcEngines, "tarvo.engines")

cmn_t *liveMean(ps_decoder_t *decoder) {
    feat_t *features = decoder ? ps_get_feat(decoder) : nullptr;
    return features ? features->cmn_struct : nullptr;
}

static_assert(std::is_same_v<mfcc_t, float>, "the channel means are kept as floats");

std::vector<float> readMean(cmn_t *cmn) {
    std::vector<float> mean(size_t(cmn->veclen));
    cmn_live_get(cmn, mean.data());
    return mean;
}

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
    bool ended = false;   // recogniser thread only
    QByteArray leftover;  // recogniser thread only: an odd byte waiting for its partner
    QByteArray utterance; // recogniser thread only: every sample so far, for the final pass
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
                               std::optional<SpeechModelLocator::Model> model) {
    std::shared_ptr<PocketSphinxRecognizer> recognizer(new PocketSphinxRecognizer(localeIdentifier));
    if (!model) {
        qCInfo(lcEngines) << "no speech model for" << localeIdentifier << "- looked in"
                          << SpeechModelLocator::userModelRoot();
        recognizer->m_state = Unavailable;
        return recognizer;
    }
    recognizer->post([r = recognizer.get(), m = *model] { r->load(m); });
    return recognizer;
}

PocketSphinxRecognizer::PocketSphinxRecognizer(const QString &localeIdentifier)
    : m_localeIdentifier(localeIdentifier) {
    m_thread.setMaxThreadCount(1);
    m_thread.setExpiryTimeout(-1);
}

PocketSphinxRecognizer::~PocketSphinxRecognizer() {
    m_thread.clear();
    m_thread.waitForDone();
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
    qCInfo(lcEngines) << "speech model for" << m_localeIdentifier << "loaded from" << model.acousticModel;
    setState(Available);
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
        ps_end_utt(m_decoder);
        m_active.reset();
    }
    useChannel(task->channel);
    if (ps_start_utt(m_decoder) < 0) {
        fail(task);
        return;
    }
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
    task->utterance += samples;
    // The samples are little-endian, as is every machine this builds for.
    if (ps_process_raw(m_decoder, reinterpret_cast<const int16 *>(samples.constData()),
                       size_t(samples.size() / 2), FALSE, FALSE) < 0) {
        fail(task);
        return;
    }
    const char *hypothesis = ps_get_hyp(m_decoder, nullptr);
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
    if (ps_end_utt(m_decoder) < 0) {
        task->handler({Result::Error, QString()});
        return;
    }
    const std::optional<QString> text = decodeWhole(task->utterance);
    if (!text) {
        task->handler({Result::Error, QString()});
        return;
    }
    // The last pass over the whole utterance often corrects the first words; what is shown and
    // delivered is the last partial, so it has to carry the correction too.
    if (!text->isEmpty() && *text != m_lastHypothesis)
        task->handler({Result::Partial, *text});
    task->handler({Result::Final, *text});
}

std::optional<QString> PocketSphinxRecognizer::decodeWhole(const QByteArray &utterance) {
    feat_t *features = ps_get_feat(m_decoder);
    cmn_t *cmn = liveMean(m_decoder);
    if (features && cmn && features->cmn != CMN_NONE && !utterance.isEmpty()) {
        const std::vector<float> live = readMean(cmn);
        const cmn_type_t liveType = features->cmn;
        features->cmn = CMN_BATCH;
        bool decoded = ps_start_utt(m_decoder) >= 0;
        decoded = decoded && ps_process_raw(m_decoder, reinterpret_cast<const int16 *>(utterance.constData()),
                                            size_t(utterance.size() / 2), FALSE, TRUE) >= 0;
        decoded = ps_end_utt(m_decoder) >= 0 && decoded;
        features->cmn = liveType;
        cmn_live_set(cmn, live.data());
        if (!decoded)
            return std::nullopt;
    }
    const char *hypothesis = ps_get_hyp(m_decoder, nullptr);
    return hypothesis ? QString::fromUtf8(hypothesis) : QString();
}

void PocketSphinxRecognizer::useChannel(Channel channel) {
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
    ps_end_utt(m_decoder);
    m_active.reset();
}

void PocketSphinxRecognizer::fail(const std::shared_ptr<TaskState> &task) {
    if (m_active == task) {
        ps_end_utt(m_decoder);
        m_active.reset();
    }
    task->ended = true;
    qCWarning(lcEngines) << "recognition failed in the" << m_localeIdentifier << "decoder";
    task->handler({Result::Error, QString()});
}
