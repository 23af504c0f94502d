/*
 * Tests MVSystemAsrService with every collaborator replaced by a lambda in EngineFixture. The
 * fixture supplies a fake recogniser factory, a fake default input, getters for the device type
 * and Bluetooth name, and hooks that receive the receiver and Bluetooth PCM callbacks. A session
 * begins with beginAsrWithRecognitionLanguage, takes audio from one feed chosen by the device type
 * and Bluetooth settings, passes it to a recogniser task, and reports back with a result type. The
 * tests check that reports arrive on the main thread even when the recogniser calls from another
 * thread, that a failure gives one last report, and that a new session silences the old one.
 */
#include "engines/MVSystemAsrService.h"
#include "FakeAudioInput.h"
#include "FakeSpeechRecognizer.h"
#include "Wait.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>
#include <thread>

namespace {

// One call of the session callback. Equality leaves out onMainThread, which the tests check
// separately.
struct Report {
    bool success;
    QString text;
    bool isLast;
    qint64 type;
    bool onMainThread;
    friend bool operator==(const Report &a, const Report &b) {
        return a.success == b.success && a.text == b.text && a.isLast == b.isLast && a.type == b.type;
    }
    // Lets gtest print a Report when an expectation fails.
    friend std::ostream &operator<<(std::ostream &os, const Report &r) {
        return os << "(" << r.success << ", \"" << r.text.toStdString() << "\", " << r.isLast << ", "
                  << r.type << ")";
    }
};

// A system engine wired to fakes, recording which feed each session took and every report.
struct EngineFixture {
    // Read through the deviceType collaborator, so tests set it before calling begin.
    qint64 deviceType = 0;
    QString bluetoothName;
    std::shared_ptr<FakeSpeechRecognizer> recognizer;
    // Shared with every FakeAudioInput the factory makes, so the test reaches the input's handlers
    // and flags without holding the input itself.
    std::shared_ptr<FakeAudioInput::State> input = std::make_shared<FakeAudioInput::State>();
    int inputsMade = 0;
    // Filled only when the engine installs that callback; an empty function shows that feed was
    // not chosen.
    PcmCallBack receiverPcm;
    PcmCallBack bluetoothPcm;
    QList<QByteArray> levelled;
    QList<Report> reports;
    int restrictedAlerts = 0;
    std::unique_ptr<MVSystemAsrService> engine;

    explicit EngineFixture(
        std::shared_ptr<FakeSpeechRecognizer> r = std::make_shared<FakeSpeechRecognizer>("ja-JP"))
        : recognizer(std::move(r)) {
        MVSystemAsrService::Collaborators c;
        // The factory returns the same recogniser for any language, so its tasks list collects the
        // tasks of every session.
        c.recognizerFactory = [this](const QString &) { return recognizer; };
        c.audioInputFactory = [this] {
            ++inputsMade;
            return std::make_unique<FakeAudioInput>(input);
        };
        c.deviceType = [this] { return deviceType; };
        c.bluetoothName = [this] { return bluetoothName; };
        c.installReceiverPcm = [this](PcmCallBack cb) { receiverPcm = std::move(cb); };
        c.installBluetoothPcm = [this](PcmCallBack cb) { bluetoothPcm = std::move(cb); };
        c.receiverLevel = [this](const QByteArray &pcm) { levelled << pcm; };
        c.showSpeechRestrictedAlert = [this] { ++restrictedAlerts; };
        engine = std::make_unique<MVSystemAsrService>(std::move(c));
    }

    void begin(const QString &language = QStringLiteral("ja-JP")) {
        engine->beginAsrWithRecognitionLanguage(
            language, [this](bool success, const QString &text, bool isLast, qint64 type) {
                // Records whether the report came on the application's main thread.
                reports << Report{success, text, isLast, type, QThread::currentThread() == qApp->thread()};
            });
    }
    // The default index -1 picks the newest task; other values count tasks in the order they were
    // created.
    FakeSpeechRecognizer::Task &task(int i = -1) {
        return *recognizer->tasks[i < 0 ? recognizer->tasks.size() - 1 : i];
    }
};

} // namespace

TEST(MVSystemAsrService, PartialsThenTheFinalTextReachTheSessionOnTheMainThread) {
    EngineFixture f;
    // A receiver with audio makes the session take receiver PCM, so the test feeds audio through
    // receiverPcm.
    f.deviceType = MVSystemAsrService::kReceiverWithAudio;
    f.begin();
    ASSERT_TRUE(f.receiverPcm);
    ASSERT_EQ(f.recognizer->tasks.size(), 1);

    f.receiverPcm(QByteArray(640, '\x01'), false);
    EXPECT_EQ(f.task().receivedAudio(), QByteArray(640, '\x01'));
    // Each receiver packet also goes to receiverLevel.
    EXPECT_EQ(f.levelled.size(), 1);

    // The recogniser reports from its own thread.
    std::thread recogniser([&] {
        f.task().report(SpeechRecognizer::Result::Partial, "go");
        f.task().report(SpeechRecognizer::Result::Partial, "go forward");
    });
    // Joining before endAsr makes sure both partials come before the session ends.
    recogniser.join();
    f.engine->endAsr();
    EXPECT_TRUE(f.task().isEnded());
    // The final text arrives after endAsr, from another thread, and still reaches the session.
    std::thread([&] { f.task().report(SpeechRecognizer::Result::Final, "go forward ten meters"); }).join();

    // The final text gives two reports: type 2 with isLast false, then type 3 with isLast true.
    // Partials have type 1.
    const QList<Report> expected = {
        {true, "go", false, 1, true},
        {true, "go forward", false, 1, true},
        {true, "go forward ten meters", false, 2, true},
        {true, "go forward ten meters", true, 3, true},
    };
    ASSERT_TRUE(waitUntil([&] { return f.reports.size() == expected.size(); }));
    EXPECT_EQ(f.reports, expected);
    for (const Report &r : f.reports)
        EXPECT_TRUE(r.onMainThread);
}

TEST(MVSystemAsrService, SessionTakesItsAudioFromTheLinkOrTheDefaultInput) {
    enum Feed { Receiver, Bluetooth, DefaultInput };
    struct Case {
        const char *name;
        bool byBluetooth;
        QString bluetoothName;
        qint64 deviceType;
        Feed feed;
    };
    // Without Bluetooth, device type 6 takes receiver PCM and type 1 takes the default input. With
    // Bluetooth, the name Kestro-01 takes the default input and any other name takes Bluetooth
    // PCM.
    const Case cases[] = {
        {"receiver with audio", false, "", 6, Receiver},
        {"receiver without audio", false, "", 1, DefaultInput},
        {"Bluetooth mouse with its own microphone path", true, "Kestro-01", 6, DefaultInput},
        {"Bluetooth mouse", true, "Voice Mouse", 6, Bluetooth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.engine->setByBluetooth(c.byBluetooth);
        f.bluetoothName = c.bluetoothName;
        f.deviceType = c.deviceType;
        f.begin();
        EXPECT_EQ(bool(f.receiverPcm), c.feed == Receiver);
        EXPECT_EQ(bool(f.bluetoothPcm), c.feed == Bluetooth);
        // The default input is made only when it is the chosen feed.
        EXPECT_EQ(f.inputsMade, c.feed == DefaultInput ? 1 : 0);
        // The mouse's links carry codec audio, which the recogniser hears differently.
        ASSERT_EQ(f.recognizer->tasks.size(), 1);
        EXPECT_EQ(f.recognizer->tasks.first()->channel, c.feed == DefaultInput
                                                            ? SpeechRecognizer::Channel::Microphone
                                                            : SpeechRecognizer::Channel::MouseCodec);
    }
}

TEST(MVSystemAsrService, DefaultInputAudioEndsWhenTheInputHasHandedOverItsLastBytes) {
    EngineFixture f;
    // The fake input does not finish its stop until handlers.stopped is called.
    f.input->holdStop = true;
    f.begin();
    ASSERT_EQ(f.inputsMade, 1);
    f.input->handlers.data(QByteArray(2048, '\x02'));
    f.engine->endAsr();
    EXPECT_TRUE(f.input->stopRequested);
    // endAsr only asks the input to stop; the task stays open until the input has finished.
    EXPECT_FALSE(f.task().isEnded());
    f.input->handlers.data(QByteArray(100, '\x03')); // still in the input when the key was released
    f.input->handlers.stopped();
    EXPECT_TRUE(f.task().isEnded());
    // Bytes from before and after endAsr both reach the task, in the order they arrived.
    EXPECT_EQ(f.task().receivedAudio(), QByteArray(2048, '\x02') + QByteArray(100, '\x03'));
}

TEST(MVSystemAsrService, FailuresAreReportedOnceWithTheirResultType) {
    struct Case {
        const char *name;
        std::function<void(EngineFixture &)> fail;
        Report report;
    };
    // Each row reports success false and isLast true. A recogniser error gives type 3, an input
    // that will not start gives 4, and a model that fails to load gives 0.
    const Case cases[] = {
        {"recogniser error",
         [](EngineFixture &f) { f.task().report(SpeechRecognizer::Result::Error); },
         {false, "", true, 3, true}},
        {"default input does not start",
         [](EngineFixture &f) { f.input->handlers.failed("no audio input"); },
         {false, "", true, 4, true}},
        {"model failed to load",
         [](EngineFixture &f) { f.recognizer->availabilityHandler(false); },
         {false, "", true, 0, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EngineFixture f;
        f.begin();
        c.fail(f);
        ASSERT_TRUE(waitUntil([&] { return !f.reports.isEmpty(); }));
        // Nothing from the failed session follows its last report.
        f.task().report(SpeechRecognizer::Result::Partial, "late");
        f.task().report(SpeechRecognizer::Result::Unavailable);
        // Runs queued events so that any late report from the failed session would arrive before
        // the comparison.
        QCoreApplication::processEvents();
        EXPECT_EQ(f.reports, QList<Report>({c.report}));
    }
}

TEST(MVSystemAsrService, LocaleWithoutAModelIsReportedUnavailableAndAlertedOnce) {
    // Beginning in xx-XX with this recogniser makes no task and no input, and gives one report of
    // type 0.
    EngineFixture f(std::make_shared<FakeSpeechRecognizer>("xx-XX", false, true));
    f.begin(QStringLiteral("xx-XX"));
    ASSERT_TRUE(waitUntil([&] { return !f.reports.isEmpty(); }));
    EXPECT_EQ(f.reports, QList<Report>({{false, "", true, 0, true}}));
    EXPECT_TRUE(f.recognizer->tasks.isEmpty());
    EXPECT_EQ(f.inputsMade, 0);
    f.engine->endAsr(); // nothing to end
    // The restricted-speech alert is shown for the first press only.
    EXPECT_EQ(f.restrictedAlerts, 1);

    // The next press in the same language only reports; the user has been told.
    f.begin(QStringLiteral("xx-XX"));
    ASSERT_TRUE(waitUntil([&] { return f.reports.size() == 2; }));
    EXPECT_EQ(f.restrictedAlerts, 1);
}

TEST(MVSystemAsrService, NewSessionCancelsTheRunningOneAndSilencesIt) {
    EngineFixture f;
    f.deviceType = MVSystemAsrService::kReceiverWithAudio;
    f.begin();
    // Beginning again while a session runs cancels the first task.
    f.begin();
    ASSERT_EQ(f.recognizer->tasks.size(), 2);
    EXPECT_TRUE(f.task(0).cancelled);
    // The cancelled task's late final is dropped; only the new task's partial is reported.
    f.task(0).report(SpeechRecognizer::Result::Final, "old");
    f.task(1).report(SpeechRecognizer::Result::Partial, "new");
    ASSERT_TRUE(waitUntil([&] { return !f.reports.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(f.reports, QList<Report>({{true, "new", false, 1, true}}));
    // Link audio goes to the running session only.
    f.receiverPcm(QByteArray(4, '\x05'), false);
    EXPECT_TRUE(f.task(0).receivedAudio().isEmpty());
    EXPECT_EQ(f.task(1).receivedAudio(), QByteArray(4, '\x05'));
}

TEST(MVSystemAsrService, SessionHearsOfModelLoadingOnlyWhileItRuns) {
    // Loaded before the session: no news to it.
    {
        EngineFixture f;
        // The model is prepared and reported available before begin, so the session gets no
        // availability report.
        f.engine->prepareRecognizer(QStringLiteral("ja-JP"));
        f.recognizer->availabilityHandler(true);
        f.begin();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.reports.isEmpty());
    }
    // Still loading when the session began, then loaded: the session goes on.
    {
        EngineFixture f(std::make_shared<FakeSpeechRecognizer>("ja-JP", false, false));
        f.begin();
        // Loading finishes during the session, so a success report of type 0 with empty text comes
        // before the partial.
        f.recognizer->availabilityHandler(true);
        f.task().report(SpeechRecognizer::Result::Partial, "konnichiwa");
        ASSERT_TRUE(waitUntil([&] { return f.reports.size() == 2; }));
        EXPECT_EQ(f.reports,
                  QList<Report>({{true, "", false, 0, true}, {true, "konnichiwa", false, 1, true}}));
    }
    // Still loading, then the model fails: one last report, whichever word comes first.
    {
        EngineFixture f(std::make_shared<FakeSpeechRecognizer>("ja-JP", false, false));
        f.begin();
        // Both the task and the model report failure, but only one last report, of type 0, is
        // seen.
        f.task().report(SpeechRecognizer::Result::Unavailable);
        f.recognizer->availabilityHandler(false);
        ASSERT_TRUE(waitUntil([&] { return !f.reports.isEmpty(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(f.reports, QList<Report>({{false, "", true, 0, true}}));
    }
}
