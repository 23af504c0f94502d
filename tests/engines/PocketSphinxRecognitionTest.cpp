#include "PcmFile.h"
#include "RecognizerFinalText.h"
#include "SbcFrames.h"
#include "SpeechRecordings.h"
#include "Wait.h"
#include "engines/MVSystemAsrService.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"
#include "receiver/SBCUtil.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <pthread.h>

namespace {

const char *const kGoForward = "/usr/share/pocketsphinx/test/data/goforward.raw";

struct Report {
    bool success;
    QString text;
    bool isLast;
    qint64 type;
};

MVSystemAsrService::Collaborators offlineCollaborators(PcmCallBack *receiverPcm) {
    MVSystemAsrService::Collaborators c = MVSystemAsrService::defaultCollaborators();
    c.deviceType = [] { return MVSystemAsrService::kReceiverWithAudio; };
    c.installReceiverPcm = [receiverPcm](PcmCallBack cb) { *receiverPcm = std::move(cb); };
    return c;
}
} // namespace

// The speech as the receiver hands it over: clean, or through the mouse's SBC frames and the
// application's decoder. A fresh recogniser hears it as its first utterance, the hardest case.
class PocketSphinxRecognition : public testing::TestWithParam<bool> {};

TEST_P(PocketSphinxRecognition, ReceiverSpeechBecomesPartialsThenTheFinalText) {
    QFile file(QString::fromLatin1(kGoForward));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "pocketsphinx-testdata is missing";
    QByteArray speech = file.readAll();
    if (GetParam()) {
        SBCUtil decoder;
        const auto decoded = decoder.sbc2PCM(SbcFrames::encode(speech));
        ASSERT_TRUE(decoded);
        speech = *decoded;
    }

    PcmCallBack receiverPcm;
    MVSystemAsrService engine(offlineCollaborators(&receiverPcm));
    engine.prepareRecognizer(QStringLiteral("en-US"));
    ASSERT_TRUE(waitUntil([&] { return engine.isRecognizerAvailable(QStringLiteral("en-US")); }, 60000));

    QList<Report> reports;
    engine.beginAsrWithRecognitionLanguage(QStringLiteral("en-US"),
                                           [&](bool success, const QString &text, bool isLast, qint64 type) {
                                               reports << Report{success, text, isLast, type};
                                           });
    ASSERT_TRUE(receiverPcm);
    // The receiver delivers decoded packets of a few milliseconds each.
    for (qsizetype offset = 0; offset < speech.size(); offset += 256)
        receiverPcm(speech.mid(offset, 256), false);
    engine.endAsr();

    ASSERT_TRUE(waitUntil([&] { return !reports.isEmpty() && reports.last().isLast; }, 60000));
    ASSERT_GE(reports.size(), 3);
    const Report &sentence = reports[reports.size() - 2];
    const Report &finished = reports.last();
    EXPECT_EQ(sentence.type, 2);
    EXPECT_EQ(finished.type, 3);
    EXPECT_TRUE(sentence.success && finished.success);
    EXPECT_FALSE(sentence.isLast);
    EXPECT_EQ(finished.text, QStringLiteral("go forward ten meters"));
    EXPECT_EQ(sentence.text, finished.text);
    for (qsizetype i = 0; i + 2 < reports.size(); ++i) {
        SCOPED_TRACE(reports[i].text.toStdString());
        EXPECT_EQ(reports[i].type, 1);
        EXPECT_TRUE(reports[i].success);
        EXPECT_FALSE(reports[i].isLast);
        EXPECT_FALSE(reports[i].text.isEmpty());
    }
    // Partials cover everything said so far, and the session shows and delivers the last one,
    // so it is the final text even where the last pass corrected the first words.
    EXPECT_EQ(reports[reports.size() - 3].text, finished.text);
}

INSTANTIATE_TEST_SUITE_P(Audio, PocketSphinxRecognition, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "ThroughTheMouseCodec" : "Clean";
                         });

namespace {
// The demo recording as recorded and as the mouse's codec hands it over; empty without the test data.
struct GoForwardAudio {
    QByteArray clean;
    QByteArray coded;
};
std::optional<GoForwardAudio> goForwardAudio() {
    QFile file(QString::fromLatin1(kGoForward));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    GoForwardAudio audio{file.readAll(), {}};
    SBCUtil decoder;
    const auto coded = decoder.sbc2PCM(SbcFrames::encode(audio.clean));
    if (!coded)
        return std::nullopt;
    audio.coded = *coded;
    return audio;
}

// A ready English recogniser, or null without the packaged model.
std::shared_ptr<PocketSphinxRecognizer> englishRecognizer() {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    if (!model)
        return nullptr;
    auto recognizer = PocketSphinxRecognizer::create(QStringLiteral("en-US"), model);
    if (!waitUntil([&] { return recognizer->isAvailable(); }, 60000))
        return nullptr;
    return recognizer;
}
} // namespace

// Each channel keeps its own cepstral mean: a microphone session between two sessions of the
// mouse's codec audio neither starts from the codec's mean nor moves it.
TEST(PocketSphinxRecognizer, EachChannelKeepsItsOwnMean) {
    const auto audio = goForwardAudio();
    ASSERT_TRUE(audio) << "pocketsphinx-testdata is missing";
    const auto recognizer = englishRecognizer();
    ASSERT_TRUE(recognizer) << "pocketsphinx-en-us is missing or did not load";

    using Channel = SpeechRecognizer::Channel;
    const struct {
        const char *name;
        Channel channel;
        const QByteArray &speech;
    } sessions[] = {
        {"codec", Channel::MouseCodec, audio->coded},
        {"microphone", Channel::Microphone, audio->clean},
        {"codec again", Channel::MouseCodec, audio->coded},
        {"microphone again", Channel::Microphone, audio->clean},
    };
    for (const auto &session : sessions) {
        SCOPED_TRACE(session.name);
        EXPECT_EQ(finalText(*recognizer, session.speech, session.channel),
                  QStringLiteral("go forward ten meters"));
    }
}

// The final text comes from the utterance normalised by its own cepstral mean, taken over at
// least its first half. On a fresh recogniser the live mean starts from the model's, far from
// these speakers', and without that these recordings get their first words wrong.
TEST(PocketSphinxRecognizer, FinalTextUsesTheUtterancesOwnMean) {
    expectHeardAsSaid({{"cards/001.wav", "ten of clubs"}, {"cards/003.wav", "seven of clubs"}},
                      SpeechRecognizer::Channel::Microphone);
}

TEST(PocketSphinxRecognizer, MissingOrBrokenModelLeavesTheRecogniserUnavailable) {
    // No model at all.
    auto none = PocketSphinxRecognizer::create(QStringLiteral("xx-XX"), std::nullopt);
    EXPECT_TRUE(none->isUnavailable());

    // A model folder whose files are not a model.
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("acoustic"));
    for (const char *name : {"acoustic/mdef", "acoustic/means", "broken.lm.bin", "broken.dict"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a model\n");
    }
    const auto model = SpeechModelLocator::modelIn(dir.path());
    ASSERT_TRUE(model);
    auto broken = PocketSphinxRecognizer::create(QStringLiteral("xx-XX"), model);
    ASSERT_TRUE(waitUntil([&] { return broken->isUnavailable(); }, 30000));

    // A task on it ends as unavailable instead of recognising.
    std::atomic<int> kind{-1};
    auto task = broken->recognitionTask([&](const SpeechRecognizer::Result &r) { kind = r.kind; },
                                        SpeechRecognizer::Channel::Microphone);
    task->appendAudio(QByteArray(1280, '\0'));
    task->endAudio();
    ASSERT_TRUE(waitUntil([&] { return kind.load() != -1; }, 30000));
    EXPECT_EQ(kind.load(), SpeechRecognizer::Result::Unavailable);
}

namespace {
std::atomic<int> g_forks{0};
} // namespace

// A user's model is test-loaded by a helper program: a fork of this multithreaded process
// would run the decoder beside copies of the other threads' locks.
TEST(PocketSphinxRecognizer, TestLoadsAUsersModelWithoutForkingThisProcess) {
    static std::once_flag counting;
    std::call_once(counting, [] { pthread_atfork([] { ++g_forks; }, nullptr, nullptr); });
    auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(model) << "pocketsphinx-en-us is missing";
    model->fromSystem = false;

    const int forksBefore = g_forks;
    auto recognizer = PocketSphinxRecognizer::create(QStringLiteral("en-US"), model);
    ASSERT_TRUE(waitUntil([&] { return recognizer->isAvailable() || recognizer->isUnavailable(); }, 60000));
    EXPECT_TRUE(recognizer->isAvailable());
    EXPECT_EQ(g_forks - forksBefore, 0);
}

TEST(SpeechModelLocator, FindsTheUsersModelByLocaleThenTheSystemsOne) {
    QTemporaryDir root;
    const QString ja = root.filePath("ja_JP");
    QDir().mkpath(ja + "/hmm");
    for (const char *name : {"/hmm/mdef", "/ja.lm.bin", "/ja.dict"}) {
        QFile f(ja + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir().mkpath(root.filePath("fr-FR")); // an empty folder is no model

    SpeechModelLocator locator({root.path()});
    const auto japanese = locator.modelFor(QStringLiteral("ja-JP"));
    ASSERT_TRUE(japanese);
    EXPECT_EQ(japanese->acousticModel, ja + "/hmm");
    EXPECT_EQ(japanese->languageModel, ja + "/ja.lm.bin");
    EXPECT_EQ(japanese->dictionary, ja + "/ja.dict");
    EXPECT_FALSE(locator.modelFor(QStringLiteral("fr-FR")));
    EXPECT_FALSE(locator.modelFor(QString()));

    const auto english = locator.modelFor(QStringLiteral("en-US"));
    ASSERT_TRUE(english);
    EXPECT_EQ(english->acousticModel, QStringLiteral("/usr/share/pocketsphinx/model/en-us/en-us"));
}
