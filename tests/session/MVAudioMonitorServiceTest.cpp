/*
 * Tests for the USB receiver controller over the same fixture: attachReceiver puts a receiver on
 * the fake bus, controller() builds the service, key() sends one code and session() runs a
 * press-to-release utterance. Observed state includes the fixture's event strings, result window
 * records, indicator text and images, engine counters, the number of audio captures and the shared
 * microphone state. Tables cover delivery per released key, M-key functions per receiver kind,
 * presenter and assistant keys, refused and malformed input, log privacy, and the bounded wait for
 * a final result after release. The scheduler is advanced by hand; waitUntil is used only where
 * work finishes asynchronously.
 */
#include "SessionFixture.h"

#include "Wait.h"
#include "app/LogText.h"
#include "app/XLTLocalizedString.h"

#include <QLoggingCategory>
#include <QThread>

namespace {
// A text as the indicator shows it, in the interface language.
QString shown(const char *text) {
    // Localized as the indicator would show it, so comparisons hold in any interface language.
    return XLTLocalizedString::xltAppLocalizedString(text);
}
} // namespace

using SessionTest = SessionFixture;
using KeyTableTest = SessionFixture;
using BadInputTest = SessionFixture;

// One typing session on the cloud engine, from press 33 to release 34, traced through capture,
// recognition, delivery and the indicator timing.
TEST_F(SessionTest, TypingKeyRunsOneSessionAndTypesTheText) {
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    EXPECT_TRUE(controller().hadStart());
    EXPECT_FALSE(receiver.theLastPcmPack());
    EXPECT_TRUE(indicator.isShow());
    EXPECT_EQ(indicator.text(), shown("请说话······"));
    EXPECT_EQ(indicator.imageName(), QStringLiteral("SpeechLeft"));
    EXPECT_EQ(window.shows, QList<bool>{false});
    ASSERT_EQ(cloudEngine.begins(), 1);
    // The engine is started with the language code the fixture reports for audio.
    EXPECT_EQ(cloudEngine.languages[0], languages.readAudioLanguageCode());
    EXPECT_EQ(cloudEngine.bluetoothAtBegin, QList<bool>{false});
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(micState->starts, 1);

    cloudEngine.report(true, QStringLiteral("hello"), false, AsrInterimText);
    // A RecognitionFinished report with the final flag false changes nothing; the running text
    // stays "hello".
    cloudEngine.report(true, QStringLiteral("ignored"), false, AsrRecognitionFinished);
    EXPECT_EQ(window.running, QStringLiteral("hello"));
    cloudEngine.report(true, QString(), false, AsrSentenceComplete);
    EXPECT_EQ(window.committed, QStringLiteral("hello"));

    // Release: the last PCM pack is flagged, the engine ended, the microphone stopped, the window
    // hidden and the committed text pasted.
    key(34);
    EXPECT_TRUE(receiver.theLastPcmPack());
    EXPECT_EQ(controller().pressType(), 34);
    EXPECT_EQ(cloudEngine.ends, 1);
    EXPECT_TRUE(micState->stopRequested);
    EXPECT_EQ(window.hides, 1);
    EXPECT_EQ(events, QStringList{"paste hello"});
    EXPECT_EQ(indicator.text(), shown("处理中..."));
    // The processing text stays for 499 ms and closes at exactly 500 ms.
    scheduler.advance(499);
    EXPECT_TRUE(indicator.isShow());
    scheduler.advance(1);
    EXPECT_FALSE(indicator.isShow());
}

// With the system engine (type 0), the words stay committed in the still-open window, and nothing
// is pasted or hidden.
TEST_F(SessionTest, SystemEngineLeavesTheTextInTheResultWindow) {
    engineType = 0;
    attachReceiver();
    controller();
    session(33, 34, QStringLiteral("go forward ten meters"));
    EXPECT_EQ(systemEngine.begins(), 1);
    EXPECT_EQ(systemEngine.ends, 1);
    EXPECT_EQ(cloudEngine.begins(), 0);
    EXPECT_EQ(window.hides, 0);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(window.committed, QStringLiteral("go forward ten meters"));
}

// English or Mandarin without their cloud engine's credentials: the offline recogniser stands in
// and its words are delivered as the cloud engine's would be, once its final result is in.
TEST_F(SessionTest, OfflineStandingInForACloudEngineDeliversAsThatEngine) {
    struct Case {
        const char *name;
        quint8 press, release;
        uint mKeyFunction;
        QStringList events;
    };
    const Case cases[] = {
        {"typing", 33, 34, 0, {"paste go forward ten meters"}},
        {"second typing", 49, 50, 0, {"paste go forward ten meters"}},
        {"command", 35, 36, 0, {"command go forward ten meters"}},
        {"translation", 37, 38, 0, {"paste geh zehn meter vorwärts"}},
        {"M key voice typing", 39, 40, 4, {"paste go forward ten meters"}},
        {"silent", 24, 32, 0, {}},
    };
    // Engine type 0 with a cloud language makes the offline recogniser stand in for the cloud
    // engine.
    engineType = 0;
    cloudLanguage = true;
    attachReceiver();
    controller();
    window.translation = QStringLiteral("geh zehn meter vorwärts");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The function only matters for case 39/40; function 4 turns it into voice typing.
        languages.setMKeyIndex(c.mKeyFunction);
        events.clear();
        window.committed.clear();
        window.hides = 0;
        scheduler.advance(1500);
        key(c.press);
        systemEngine.report(true, QStringLiteral("go forward"), false, AsrInterimText);
        key(c.release);
        EXPECT_TRUE(events.isEmpty());
        // The final pass over the whole utterance comes after the release.
        systemEngine.report(true, QStringLiteral("go forward ten meters"), false, AsrInterimText);
        systemEngine.report(true, QString(), false, AsrSentenceComplete);
        systemEngine.report(true, QStringLiteral("go forward ten meters"), true, AsrRecognitionFinished);
        EXPECT_EQ(events, c.events);
        // The window closes once per case, as it would for the cloud engine.
        EXPECT_EQ(window.hides, 1);
    }

    // A final result that never comes: what was heard goes out once the wait is over. The
    // recogniser's final pass is local, so its wait is the longer one.
    events.clear();
    window.committed.clear();
    scheduler.advance(1500);
    key(33);
    systemEngine.report(true, QStringLiteral("go"), false, AsrInterimText);
    key(34);
    // The wait is kOfflineFinalResultWaitMs, checked to the millisecond: nothing at one ms before,
    // and the interim "go" at the bound.
    scheduler.advance(MVAudioMonitorService::kOfflineFinalResultWaitMs - 1);
    EXPECT_TRUE(events.isEmpty());
    scheduler.advance(1);
    EXPECT_EQ(events, QStringList{"paste go"});
}

// One full session per case, checking that the released key decides the delivery: paste, command,
// translation or nothing for the silent pair 24/32. On an assistant model the command key first
// opens the assistant, then pastes, then presses return.
TEST_F(SessionTest, DeliveryFollowsTheReleasedKey) {
    struct Case {
        const char *name;
        quint8 press, release;
        bool assistantModel;
        uint mKeyFunction;
        QStringList events;
    };
    const Case cases[] = {
        {"typing", 33, 34, false, 0, {"paste hello"}},
        {"second typing", 49, 50, false, 0, {"paste hello"}},
        {"command", 35, 36, false, 0, {"command hello"}},
        {"command on an assistant model",
         35,
         36,
         true,
         0,
         {"ai press yes", "assistant window", "paste hello", "mouse return"}},
        {"translation", 37, 38, false, 0, {"paste hallo"}},
        {"silent", 24, 32, false, 0, {}},
        {"M key voice search", 39, 40, false, 3, {"command hello"}},
        {"M key voice typing", 39, 40, false, 4, {"paste hello"}},
        {"M key translation typing", 39, 40, false, 5, {"paste hallo"}},
    };
    attachReceiver();
    controller();
    window.translation = QStringLiteral("hallo");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        assistantModel = c.assistantModel;
        languages.setMKeyIndex(c.mKeyFunction);
        events.clear();
        window.committed.clear();
        session(c.press, c.release);
        // For the assistant case, the return must be absent at 749 ms and present one millisecond
        // later.
        scheduler.advance(749);
        if (c.assistantModel) {
            EXPECT_FALSE(events.contains("mouse return"));
        }
        scheduler.advance(1);
        EXPECT_EQ(events, c.events);
    }
}

// Holds the continuation the controller passes once the web view is shown, so the test decides
// when the window counts as visible.
TEST_F(SessionTest, CommandKeyOnAnAssistantModelTypesOnlyOnceTheWindowIsShown) {
    std::function<void()> pending;
    whenWebViewShown = [&](std::function<void()> then) { pending = std::move(then); };
    assistantModel = true;
    attachReceiver();
    controller();
    session(35, 36);
    // A full return delay passes before the window is shown, proving nothing is pasted or returned
    // until then.
    scheduler.advance(MVAudioMonitorService::kAssistantReturnDelayMs);
    EXPECT_EQ(events, (QStringList{"ai press yes", "assistant window"}));
    ASSERT_TRUE(pending);
    pending();
    // Running the continuation pastes at once; the return follows only after another
    // kAssistantReturnDelayMs.
    EXPECT_EQ(events.last(), QStringLiteral("paste hello"));
    scheduler.advance(MVAudioMonitorService::kAssistantReturnDelayMs);
    EXPECT_EQ(events, (QStringList{"ai press yes", "assistant window", "paste hello", "mouse return"}));
}

TEST_F(SessionTest, TranslationKeyOpensTheResultWindowInTranslationMode) {
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(37);
    // True marks the window as opened in translation mode.
    EXPECT_EQ(window.shows, QList<bool>{true});
    EXPECT_EQ(indicator.imageName(), QStringLiteral("SpeechLeft2"));
    // The silent key starts without the prompt.
    key(38);
    scheduler.advance(1500);
    key(24);
    EXPECT_TRUE(controller().hadStart());
    // The silent key starts a session but shows the processing text instead of the speak prompt.
    EXPECT_EQ(indicator.text(), shown("处理中..."));
}

// An engine under type 1 captures audio itself, so the controller opens no capture of its own yet
// still delivers.
TEST_F(SessionTest, StreamingEnginesRunTheirOwnCapture) {
    attachReceiver();
    controller();
    FakeAsrEngine dictation;
    engines.setEngine(1, &dictation);
    engineType = 1;
    session(33, 34);
    EXPECT_EQ(dictation.begins(), 1);
    EXPECT_EQ(captures, 0);
    EXPECT_EQ(events, QStringList{"paste hello"});
}

// For each case the receiver is detached and reattached under the case's ids, so the controller
// sees a different receiver kind. The M-key function then decides whether the press and release
// record actions or post the DPI notification. No case starts recognition.
TEST_F(KeyTableTest, MKeyByReceiverKindAndFunction) {
    struct Case {
        const char *name;
        quint16 vid, pid;
        uint function;
        QStringList onPress, onRelease;
        QStringList posted;
    };
    const Case cases[] = {
        {"kind 6, Return", 0xABC8, 0xCA01, 0, {}, {"keyboard return"}, {}},
        {"kind 1, Delete", 0x5698, 0x8723, 1, {}, {"keyboard delete"}, {}},
        {"kind 3, DPI", 0xABC8, 0xCA05, 2, {}, {}, {"HadMKeyDpiChangeNotification"}},
        {"kind 2, laser", 0xB75C, 0xA217, 1, {"laser on"}, {"laser off"}, {}},
        {"kind 5, laser", 0x25A7, 0x1064, 4, {"laser on"}, {"laser off"}, {}},
    };
    QObject observer;
    QStringList posted;
    // The DPI function is seen only through this notification, not through the event list.
    center.addObserver(&observer, QStringLiteral("HadMKeyDpiChangeNotification"),
                       [&] { posted.append("HadMKeyDpiChangeNotification"); });
    controller();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bus.detach(kReceiver);
        attachReceiver(c.vid, c.pid);
        languages.setMKeyIndex(c.function);
        events.clear();
        posted.clear();
        scheduler.advance(1500);
        // Events from the press are checked separately from those of the release, for example
        // laser on and then laser off.
        key(39);
        EXPECT_EQ(events, c.onPress);
        events.clear();
        key(40);
        EXPECT_EQ(events, c.onRelease);
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(cloudEngine.begins(), 0);
    }
}

// Code 31 switches the pending key to 37 and shows the translation-mode text for exactly 800 ms.
// While a session's indicator is up, code 30 switches back to 33 and changes only the image,
// leaving the speak prompt and the single engine start untouched.
TEST_F(KeyTableTest, ModePromptsShowBrieflyOrOnlyChangeTheImage) {
    attachReceiver();
    controller();
    key(31);
    EXPECT_EQ(controller().pressType(), 37);
    EXPECT_TRUE(indicator.isShow());
    EXPECT_EQ(indicator.text(), shown("切换到翻译模式"));
    EXPECT_EQ(indicator.imageName(), QStringLiteral("SpeechLeft2"));
    scheduler.advance(799);
    EXPECT_TRUE(indicator.isShow());
    scheduler.advance(1);
    EXPECT_FALSE(indicator.isShow());

    // While the indicator is up only the image changes.
    scheduler.advance(1500);
    key(37);
    key(30);
    EXPECT_EQ(controller().pressType(), 33);
    EXPECT_EQ(indicator.imageName(), QStringLiteral("SpeechLeft"));
    EXPECT_EQ(indicator.text(), shown("请说话······"));
    EXPECT_EQ(cloudEngine.begins(), 1);
}

// Each case sends 1 first, so the case's code differs from the previous one. Each code maps to its
// own action, and the assistant flag redirects search to the assistant. Unknown code 200 does
// nothing, and no case starts recognition.
TEST_F(KeyTableTest, PresenterAssistantAndSearchKeys) {
    struct Case {
        const char *name;
        bool assistantModel;
        quint8 code;
        QStringList events;
    };
    const Case cases[] = {
        {"magnifier", false, 41, {"magnifier on"}},
        {"magnifier released", false, 48, {"magnifier off"}},
        {"search", false, 65, {"search"}},
        {"search on an assistant model", true, 65, {"ai press yes", "assistant window"}},
        {"website", false, 2, {"open https://product.example []"}},
        {"unknown code", true, 200, {}},
    };
    attachReceiver();
    controller();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        assistantModel = c.assistantModel;
        events.clear();
        key(1); // an unlisted code, so that the next one is a change
        key(c.code);
        EXPECT_EQ(events, c.events);
    }
    EXPECT_EQ(cloudEngine.begins(), 0);
}

// On an assistant model, 37 opens the assistant without the press flag and also starts a
// translation session with its window.
TEST_F(KeyTableTest, TranslationKeyOnAnAssistantModelAlsoStartsASession) {
    assistantModel = true;
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(37);
    EXPECT_EQ(events, (QStringList{"ai press no", "assistant window"}));
    EXPECT_EQ(cloudEngine.begins(), 1);
    EXPECT_EQ(window.shows, QList<bool>{true});
}

// A failed open shows its failure text, which closes within 500 ms. A successful open closes the
// indicator that was up at once.
TEST_F(KeyTableTest, WebsiteKeyThatFailsToOpenSaysSo) {
    attachReceiver();
    controller();
    // Puts the indicator up first, so the test can see whether the website key changes or closes
    // it.
    indicator.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    openSucceeds = false;
    key(2);
    EXPECT_EQ(indicator.text(), shown("打开失败"));
    scheduler.advance(500);
    EXPECT_FALSE(indicator.isShow());

    openSucceeds = true;
    indicator.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    key(1); // an unlisted code, so that the next one is a change
    key(2);
    EXPECT_FALSE(indicator.isShow());
}

// A press within a second of the last start is refused, and a refused attempt itself counts as the
// last one. Worked: start at t, refused at t+500, refused again at t+1200 (700 ms after the last
// attempt), accepted at t+2200 (1000 ms later).
TEST_F(BadInputTest, PressesWithinASecondAreRefused) {
    attachReceiver();
    controller();
    session(33, 34);
    events.clear();
    scheduler.advance(500);
    key(33);
    EXPECT_FALSE(controller().hadStart());
    EXPECT_EQ(indicator.text(), shown("点击太快了"));
    EXPECT_EQ(cloudEngine.begins(), 1);
    // Releasing a refused press only closes the indicator; no engine end, no delivery.
    key(34);
    EXPECT_FALSE(indicator.isShow());
    EXPECT_EQ(cloudEngine.ends, 1);
    EXPECT_TRUE(events.isEmpty());

    // Each refused attempt counts as the last one.
    scheduler.advance(700);
    key(33);
    EXPECT_FALSE(controller().hadStart());
    key(34);
    scheduler.advance(1000);
    key(33);
    EXPECT_TRUE(controller().hadStart());
    EXPECT_EQ(cloudEngine.begins(), 2);
}

// A release with no press before it ends nothing and delivers nothing. The same holds for release
// code 36 after a finished session.
TEST_F(BadInputTest, ReleaseWithoutPressOnlyClosesTheIndicator) {
    attachReceiver();
    controller();
    key(34);
    EXPECT_EQ(cloudEngine.ends, 0);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(indicator.isShow());

    // A release with no press after a finished session delivers nothing again.
    session(33, 34);
    events.clear();
    key(36);
    EXPECT_EQ(cloudEngine.ends, 1);
    EXPECT_TRUE(events.isEmpty());
}

// With no microphone, a press raises exactly one NoMicrophone alert and starts nothing. Earlier
// alerts are cleared first so only this press's alerts are counted.
TEST_F(BadInputTest, MissingMicrophoneStartsNoSession) {
    hasMicrophone = false;
    attachReceiver();
    controller();
    alerts.clear();
    scheduler.advance(1500);
    key(33);
    EXPECT_FALSE(controller().hadStart());
    EXPECT_EQ(cloudEngine.begins(), 0);
    EXPECT_EQ(alerts, QList<PermissionAlert>{PermissionAlert::NoMicrophone});
    key(34);
    EXPECT_TRUE(events.isEmpty());
}

// A failure while the key is held hides the window, but the release still pastes the partial text
// heard before the failure.
TEST_F(BadInputTest, EngineFailureHidesTheWindowAndReleaseStillDelivers) {
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    cloudEngine.report(true, QStringLiteral("partial"), false, AsrInterimText);
    cloudEngine.report(false, QStringLiteral("识别失败(-1)"), true, AsrConnectionFailed);
    EXPECT_EQ(window.hides, 1);
    key(34);
    EXPECT_EQ(events, QStringList{"paste partial"});
}

TEST_F(BadInputTest, MissingCloudEngineEndsTheSessionCleanly) {
    attachReceiver();
    controller();
    // No engine is registered for type 2, so the start fails.
    engineType = 2; // no relay engine in this lookup
    scheduler.advance(1500);
    key(33);
    // Polled in real time, because the failed start winds the session down asynchronously.
    ASSERT_TRUE(waitUntil([&] { return window.hides == 1; }));
    key(34);
    EXPECT_FALSE(controller().hadStart());
    // The release delivers empty text.
    EXPECT_EQ(events, QStringList{"paste "});
}

// Detaching the receiver mid-session flags the last PCM pack and ends the engine, without
// delivery; the indicator is gone by 500 ms. After reattaching, device information (code 1) does
// not end a session started by 33.
TEST_F(BadInputTest, ReceiverRemovedMidSessionEndsItWithoutDelivery) {
    engineType = 0;
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    systemEngine.report(true, QStringLiteral("hello"), false, AsrInterimText);
    bus.detach(kReceiver);
    EXPECT_FALSE(controller().hadStart());
    EXPECT_TRUE(receiver.theLastPcmPack());
    EXPECT_EQ(systemEngine.ends, 1);
    EXPECT_TRUE(events.isEmpty());
    scheduler.advance(500);
    EXPECT_FALSE(indicator.isShow());
    // Device information arriving later ends nothing.
    attachReceiver();
    scheduler.advance(1500);
    key(1);
    key(33);
    scheduler.advance(2000);
    EXPECT_TRUE(controller().hadStart());
}

TEST_F(BadInputTest, AudioInputDisappearingMidSessionLeavesTheSessionWorking) {
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    // A capture failure mid-session does not stop recognition or the delivery of "hello".
    FakeAudioInput(micState).fail(QStringLiteral("device unplugged"));
    cloudEngine.report(true, QStringLiteral("hello"), false, AsrInterimText);
    key(34);
    cloudEngine.report(true, QString(), true, AsrRecognitionFinished);
    EXPECT_EQ(events, QStringList{"paste hello"});
    // The next session gets a fresh capture.
    micState = std::make_shared<FakeAudioInput::State>();
    session(33, 34);
    EXPECT_EQ(captures, 2);
    EXPECT_EQ(micState->starts, 1);
}

// One press plus a buffer of loud samples must set the indicator's level image.
TEST_F(SessionTest, CaptureLevelsMoveTheIndicator) {
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    QByteArray loud(1280, '\0');
    // Read as 16-bit little-endian samples, the buffer alternates -16384 (0xC000) and 16384
    // (0x4000), half of full scale.
    for (int i = 0; i < loud.size(); i += 2) {
        loud[i] = char(0x00);
        loud[i + 1] = char(i % 4 ? 0x40 : 0xC0);
    }
    FakeAudioInput(micState).feed(loud);
    EXPECT_EQ(indicator.levelImageName(), QStringLiteral("level_8"));
}

// Same as the Bluetooth case, plus no capture is opened, and the text is checked to stay for
// kNotSetUpDismissMs minus one millisecond.
TEST_F(BadInputTest, NothingToRecogniseWithSaysSoAndStartsNoSession) {
    unsetKeys = QStringList{QStringLiteral("aiui_appid"), QStringLiteral("aiui_apikey")};
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    EXPECT_FALSE(controller().hadStart());
    EXPECT_EQ(cloudEngine.begins() + systemEngine.begins(), 0);
    EXPECT_EQ(captures, 0);
    EXPECT_TRUE(indicator.isShow());
    EXPECT_EQ(indicator.text(), shown("识别未设置"));
    key(34);
    EXPECT_TRUE(events.isEmpty());
    // The release leaves the words up long enough to be read.
    EXPECT_EQ(indicator.text(), shown("识别未设置"));
    scheduler.advance(MVAudioMonitorService::kNotSetUpDismissMs - 1);
    EXPECT_TRUE(indicator.isShow());
    scheduler.advance(1);
    EXPECT_FALSE(indicator.isShow());

    // Set up later: the next press runs a session.
    unsetKeys.clear();
    session(33, 34);
    EXPECT_EQ(cloudEngine.begins(), 1);
    EXPECT_EQ(events, QStringList{"paste hello"});
}

TEST_F(SessionTest, LevelCaptureIsReleasedOffTheMainThread) {
    attachReceiver();
    controller();
    // Keeps the first capture state alive after micState is replaced, so its destroying thread can
    // still be read.
    const std::shared_ptr<FakeAudioInput::State> first = micState;
    session(33, 34);
    micState = std::make_shared<FakeAudioInput::State>();
    session(33, 34);
    // Destruction happens asynchronously, so it is polled in real time.
    ASSERT_TRUE(waitUntil([&] { return first->destroyedOn.load() != nullptr; }));
    EXPECT_NE(first->destroyedOn.load(), QThread::currentThread());
}

namespace {
// Collects every message from the handler below for the log-privacy test.
QStringList g_logged;
void collect(QtMsgType, const QMessageLogContext &, const QString &message) {
    g_logged.append(message);
}
} // namespace

TEST_F(SessionTest, TheUsersWordsStayOutOfTheLog) {
    // The privacy check is meaningful only when logging of text is off in the environment.
    ASSERT_FALSE(logsUserText()) << "run without TARVO_LOG_TEXT=1";
    attachReceiver();
    controller();
    // Enables all tarvo categories, so debug lines that might carry text are emitted.
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.*=true"));
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    window.translation = QStringLiteral("secret translation");
    session(33, 34, QStringLiteral("secret words"));
    session(37, 38, QStringLiteral("secret words"));
    // The previous handler is restored before any assertion, so gtest output is not collected.
    qInstallMessageHandler(previous);
    const QString log = g_logged.join(QLatin1Char('\n'));
    EXPECT_FALSE(log.contains(QLatin1String("secret"))) << log.toStdString();
    // Only lengths may appear: "secret words" has 12 characters and "secret translation" has 18.
    for (const char *line : {"recognised: (12 characters)", "delivering text: (12 characters)",
                             "delivering translation: (18 characters)"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line << "\n" << log.toStdString();
}

// Services send their last words after the end of the audio: the release waits for the final
// result, bounded, and delivers once.
TEST_F(SessionTest, TheReleaseWaitsForTheFinalResult) {
    // Each case runs one utterance, then reports something after the release, and checks when and
    // what is pasted.
    struct Case {
        const char *name;
        std::function<void(FakeAsrEngine &)> afterRelease;
        qint64 waitMs; // how long after the release the text goes out
        QStringList events;
    };
    const Case cases[] = {
        {"words after the end of the audio, then the final result",
         [](FakeAsrEngine &engine) {
             engine.report(true, QStringLiteral(" go forward"), false, AsrInterimText);
             engine.report(true, QString(), false, AsrSentenceComplete);
             engine.report(true, QString(), true, AsrRecognitionFinished);
         },
         0,
         {"paste hello go forward"}},
        {"no final result: what is there once the wait is over",
         [](FakeAsrEngine &engine) { engine.report(true, QStringLiteral(" go"), false, AsrInterimText); },
         MVAudioMonitorService::kFinalResultWaitMs,
         {"paste hello go"}},
        {"the recogniser fails after the release: what was heard",
         [](FakeAsrEngine &engine) { engine.report(false, QString(), true, AsrConnectionFailed); },
         0,
         {"paste hello"}},
    };
    attachReceiver();
    controller();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        window.committed.clear();
        scheduler.advance(1500);
        key(33);
        cloudEngine.report(true, QStringLiteral("hello"), false, AsrInterimText);
        cloudEngine.report(true, QString(), false, AsrSentenceComplete);
        key(34);
        EXPECT_TRUE(events.isEmpty());
        // The release leaves the controller waiting instead of delivering.
        EXPECT_TRUE(controller().awaitingResult());
        c.afterRelease(cloudEngine);
        // The text must be absent one millisecond before waitMs and present at it; for zero the
        // delivery happened inside afterRelease.
        if (c.waitMs > 0) {
            scheduler.advance(c.waitMs - 1);
            EXPECT_TRUE(events.isEmpty());
            scheduler.advance(1);
        }
        EXPECT_EQ(events, c.events);
        // One release delivers once, whatever comes later.
        cloudEngine.report(true, QString(), true, AsrRecognitionFinished);
        scheduler.advance(MVAudioMonitorService::kFinalResultWaitMs);
        EXPECT_EQ(events, c.events);
    }
}

// A new press while a final result is awaited delivers the awaited words first, then starts its
// own session with no wait left.
TEST_F(SessionTest, ANewPressDeliversTheWordsStillAwaitedFirst) {
    attachReceiver();
    controller();
    scheduler.advance(1500);
    key(33);
    cloudEngine.report(true, QStringLiteral("hello"), false, AsrInterimText);
    key(34);
    scheduler.advance(1000);
    key(35);
    EXPECT_EQ(events, QStringList{"paste hello"});
    EXPECT_TRUE(controller().hadStart());
    EXPECT_FALSE(controller().awaitingResult());
}
