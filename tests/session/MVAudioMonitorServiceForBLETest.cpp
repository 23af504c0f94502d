/*
 * Tests for the Bluetooth controller, built lazily over the fixture's fake indicator, engines,
 * clock and scheduler. The controller hands its event callback to the test, and the test feeds key
 * codes through it as if they came from the mouse. Outcomes are read from the fixture's event
 * strings, the result window's show and hide records, the indicator and the fake engines'
 * counters. Time moves only through scheduler.advance, so most presses come 1500 ms after the
 * previous step to get past the one-second refusal of fast presses. Each utterance commits its
 * text before the release, and the final report then decides delivery.
 */
#include "SessionFixture.h"

#include "app/XLTLocalizedString.h"
#include "session/MVAudioMonitorServiceForBLE.h"

namespace {
// Looks up the localized form of a source text, so assertions compare against what the indicator
// displays in the interface language.
QString shown(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(text);
}
} // namespace

// The Bluetooth controller over the same recorded collaborators as the USB one; events arrive
// as the parser would hand them on.
class BleSessionTest : public SessionFixture {
protected:
    // Builds the controller on first use and returns the same instance afterwards, so every helper
    // and assertion in a test talks to one controller.
    MVAudioMonitorServiceForBLE &ble() {
        if (!m_ble) {
            // A USB collaborator set is built only to lend its callables, so both controllers
            // share the same language, setup, speech, action and tool fakes.
            MVAudioMonitorService::Collaborators usb = collaborators();
            m_ble = std::make_unique<MVAudioMonitorServiceForBLE>(MVAudioMonitorServiceForBLE::Collaborators{
                .indicator = indicator,
                .languages = languages,
                .engines = engines,
                .clock = clock,
                .scheduler = scheduler,
                .getASRLanguageType = usb.getASRLanguageType,
                .deviceType = [this] { return prefs.mouseInfoItem()->type(); },
                .cloudLanguage = usb.cloudLanguage,
                .installEventCallBack =
                    [this](MVAudioMonitorServiceForBLE::EventCallBack callback) {
                        // The controller installs its event handler here; keeping it in parser is
                        // what lets event() deliver codes later.
                        parser = std::move(callback);
                    },
                .changeDpi = [this] { events.append("next dpi"); },
                .recognitionNotSetUp = usb.recognitionNotSetUp,
                .spManager = usb.spManager,
                .actions = usb.actions,
                .tools = usb.tools,
            });
            m_ble->beginIMouseMonitorVid(0, 0);
        }
        return *m_ble;
    }

    // ASSERT_TRUE in a void helper returns only from this helper, so a missing callback fails the
    // test without stopping the caller.
    void event(qint32 code) {
        ble();
        ASSERT_TRUE(parser);
        // The code alone matters to these tests; the string and byte array that go with it are
        // always empty here.
        parser(code, QString(), QByteArray());
    }

    // A press, some text and the release, at least a second after the last start; the engine's
    // final result is left to the test.
    void utterance(qint32 press, qint32 release, const QString &text = QStringLiteral("hello")) {
        // 1500 ms is more than the one-second gap required since the last start, so this press is
        // never refused as too fast.
        scheduler.advance(1500);
        event(press);
        // Interim text followed by sentence-complete commits the text before the release, so the
        // final report can carry empty text and still deliver it.
        activeEngine().report(true, text, false, AsrInterimText);
        activeEngine().report(true, QString(), false, AsrSentenceComplete);
        event(release);
    }
    // The final report has empty text; delivery uses what was committed earlier, e.g. "hello" from
    // utterance().
    void finish() { activeEngine().report(true, QString(), true, AsrRecognitionFinished); }

    // Empty until ble() has run once, which is why event() calls ble() before using it.
    MVAudioMonitorServiceForBLE::EventCallBack parser;

private:
    // Owned by the test and null until the first ble() call.
    std::unique_ptr<MVAudioMonitorServiceForBLE> m_ble;
};

// Typing key 21/22: the cloud engine starts with its Bluetooth flag set, and the window opens in
// non-translation mode. The release ends the engine, hides the window and shows the processing
// text, but typing waits for the final result.
TEST_F(BleSessionTest, TypingKeyTypesThroughTheMouseWhenRecognitionFinishes) {
    utterance(21, 22);
    EXPECT_EQ(cloudEngine.begins(), 1);
    EXPECT_EQ(cloudEngine.bluetoothAtBegin, QList<bool>{true});
    EXPECT_EQ(window.shows, QList<bool>{false});
    EXPECT_EQ(cloudEngine.ends, 1);
    // The release clears the started state even though delivery is still pending.
    EXPECT_FALSE(ble().hadStart());
    EXPECT_EQ(indicator.text(), shown("处理中..."));
    EXPECT_EQ(window.hides, 1);
    EXPECT_TRUE(events.isEmpty()); // nothing until the engine is done

    finish();
    EXPECT_EQ(events, QStringList{"paste(ble) hello"});
    // A second final report types nothing more.
    finish();
    EXPECT_EQ(events.size(), 1);
}

TEST_F(BleSessionTest, PressesThatDoNotStartASession) {
    // Twice without a release: the second press is ignored.
    scheduler.advance(1500);
    // The second 21 arrives while the first is still held and starts nothing new.
    event(21);
    event(21);
    EXPECT_EQ(cloudEngine.begins(), 1);
    // A final result while the key is held delivers nothing.
    finish();
    EXPECT_TRUE(events.isEmpty());

    // Released and pressed again within a second: refused, shown for 0.3 s.
    event(22);
    // Only 500 ms after the last start, which is under the one-second minimum.
    scheduler.advance(500);
    event(21);
    EXPECT_EQ(cloudEngine.begins(), 1);
    EXPECT_FALSE(ble().hadStart());
    EXPECT_EQ(indicator.text(), shown("点击太快了"));
    EXPECT_TRUE(indicator.isShow());
    // The refusal text closes exactly kTooFastDismissMs after it appears.
    scheduler.advance(MVAudioMonitorServiceForBLE::kTooFastDismissMs);
    EXPECT_FALSE(indicator.isShow());
    // Its release only closes the indicator.
    event(22);
    // The refused press never started an engine, so its release ends none.
    EXPECT_EQ(cloudEngine.ends, 1);
}

// Each case sets the M-key function and the assistant flag, sends its codes, and checks the
// recorded actions and how many engine starts they caused. For example, "M key voice typing"
// (index 4, code 27) starts one session and records nothing. The same code 27/28 under index 2
// records only "next dpi".
TEST_F(BleSessionTest, KeyTable) {
    struct Case {
        const char *name;
        uint mKeyIndex;
        bool assistant;
        QList<qint32> codes;
        QStringList events;
        int begins;
    };
    const Case cases[] = {
        {"device information and unused codes", 3, false, {1, 51, 52, 53, 54, 99}, {}, 0},
        {"M key Return", 0, false, {27, 28}, {"keyboard return"}, 0},
        {"M key Delete", 1, false, {27, 28}, {"keyboard delete"}, 0},
        {"M key DPI", 2, false, {27, 28}, {"next dpi"}, 0},
        {"M key voice typing", 4, false, {27}, {}, 1},
        {"search key", 3, false, {41}, {"search"}, 0},
        {"search key on an assistant model", 3, true, {41}, {"ai press yes", "assistant window"}, 0},
        {"command key on an assistant model", 3, true, {23}, {"ai press yes", "assistant window"}, 1},
        {"translation key on an assistant model", 3, true, {25}, {"ai press no", "assistant window"}, 1},
        {"second typing key", 3, false, {31}, {}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        languages.setMKeyIndex(c.mKeyIndex);
        assistantModel = c.assistant;
        events.clear();
        const int before = cloudEngine.begins();
        // Keeps each case's first press clear of the previous case's start.
        scheduler.advance(1500);
        for (const qint32 code : c.codes)
            event(code);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(cloudEngine.begins() - before, c.begins);
        // Releases any session a case started, so the next case begins idle.
        if (ble().hadStart())
            event(22);
    }
}

// Runs one utterance per case through its key pair and M-key function, then checks the delivered
// actions after the mouse-return delay. Translation cases paste the window's translation, "hallo",
// and the other cases paste the recognised "hello".
TEST_F(BleSessionTest, DeliveryTable) {
    struct Case {
        const char *name;
        qint32 press, release;
        uint mKeyIndex;
        bool assistant;
        qint64 mouseType;
        QStringList events;
    };
    const Case cases[] = {
        {"typing", 21, 22, 3, false, 2, {"paste(ble) hello"}},
        {"second typing", 31, 32, 3, false, 2, {"paste(ble) hello"}},
        {"command", 23, 24, 3, false, 2, {"command hello"}},
        {"command on an assistant model",
         23,
         24,
         3,
         true,
         2,
         {"ai press yes", "assistant window", "paste(ble) hello", "mouse return(ble)"}},
        {"translation", 25, 26, 3, false, 2, {"paste(ble) hallo"}},
        {"translation on mouse type 18", 25, 26, 3, false, 18, {"paste(ble) hello", "mouse return(ble)"}},
        {"M key voice search", 27, 28, 3, false, 2, {"command hello"}},
        {"M key voice typing", 27, 28, 4, false, 2, {"paste(ble) hello"}},
        {"M key translation typing", 27, 28, 5, false, 2, {"paste(ble) hallo"}},
    };
    window.translation = QStringLiteral("hallo");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        languages.setMKeyIndex(c.mKeyIndex);
        assistantModel = c.assistant;
        // Read by the deviceType collaborator each time it is called, so changing it between cases
        // takes effect on the same controller.
        prefs.mouseInfoItem()->setType(c.mouseType);
        // Clears the previous case's committed text, so it cannot leak into this case's delivery.
        window.committed.clear();
        events.clear();
        utterance(c.press, c.release);
        finish();
        // The return keystroke must be absent one millisecond before kReturnDelayMs and present
        // exactly at it.
        scheduler.advance(MVAudioMonitorServiceForBLE::kReturnDelayMs - 1);
        EXPECT_FALSE(events.contains("mouse return(ble)"));
        scheduler.advance(1);
        EXPECT_EQ(events, c.events);
    }
}

// With the system engine (type 0), a translation session keeps its window open on release. After
// the final result it polls the window for a translation, bounded by kTranslationWaitMs, and types
// that translation once.
TEST_F(BleSessionTest, SystemEngineTranslationWaitsForTheTranslationBounded) {
    engineType = 0;
    utterance(25, 26);
    EXPECT_EQ(systemEngine.bluetoothAtBegin, QList<bool>{true});
    EXPECT_EQ(window.shows, QList<bool>{true});
    EXPECT_EQ(window.hides, 0); // the system engine's window stays on release
    finish();
    EXPECT_TRUE(ble().isWaitingForTranslation());
    // A second with no translation available: still waiting, nothing typed.
    scheduler.advance(1000);
    EXPECT_TRUE(events.isEmpty());
    window.translation = QStringLiteral("hallo");
    // One poll interval after the translation appears, it is typed and the window hidden.
    scheduler.advance(MVAudioMonitorServiceForBLE::kTranslationPollMs);
    EXPECT_EQ(events, QStringList{"paste(ble) hallo"});
    EXPECT_EQ(window.hides, 1);
    EXPECT_FALSE(ble().isWaitingForTranslation());
    // Ten more seconds produce no second delivery, so polling has stopped.
    scheduler.advance(10000);
    EXPECT_EQ(events.size(), 1);

    // No translation: the wait gives up after its bound and never types.
    window.translation.clear();
    events.clear();
    utterance(25, 26);
    finish();
    // Exactly kTranslationWaitMs after the final result, the wait is given up.
    scheduler.advance(MVAudioMonitorServiceForBLE::kTranslationWaitMs);
    EXPECT_FALSE(ble().isWaitingForTranslation());
    window.translation = QStringLiteral("late");
    scheduler.advance(5000);
    EXPECT_TRUE(events.isEmpty());

    // A new session cancels a running wait.
    window.translation.clear();
    utterance(25, 26);
    finish();
    EXPECT_TRUE(ble().isWaitingForTranslation());
    // Waits past the one-second gap so that 21 really starts a new session, which cancels the
    // wait.
    scheduler.advance(1500);
    event(21);
    EXPECT_FALSE(ble().isWaitingForTranslation());
    window.translation = QStringLiteral("late");
    scheduler.advance(5000);
    EXPECT_TRUE(events.isEmpty());
}

// The offline recogniser standing in for an unconfigured cloud engine: the window goes on
// release and the translation is typed at once, as with that engine; for a language of the
// offline recogniser itself the window stays and the translation is waited for.
TEST_F(BleSessionTest, OfflineStandingInForACloudEngineDeliversAsThatEngine) {
    // Varies whether the language belongs to a cloud engine while the system engine (type 0)
    // stands in. It checks window hides on release, what the final result delivers, and whether a
    // translation wait is left running.
    struct Case {
        const char *name;
        bool cloudLanguage;
        qint32 press, release;
        int hidesOnRelease;
        QStringList events;
        bool waitsForTranslation;
    };
    const Case cases[] = {
        {"typing, cloud language", true, 21, 22, 1, {"paste(ble) hello"}, false},
        {"command, cloud language", true, 23, 24, 1, {"command hello"}, false},
        {"translation, cloud language", true, 25, 26, 1, {"paste(ble) hallo"}, false},
        {"typing, offline language", false, 21, 22, 0, {"paste(ble) hello"}, false},
        {"translation, offline language", false, 25, 26, 0, {}, true},
    };
    engineType = 0;
    window.translation = QStringLiteral("hallo");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // True makes the offline recogniser act as the absent cloud engine; false keeps its own
        // window-based behaviour.
        cloudLanguage = c.cloudLanguage;
        events.clear();
        window.committed.clear();
        window.hides = 0;
        utterance(c.press, c.release);
        EXPECT_EQ(window.hides, c.hidesOnRelease);
        EXPECT_TRUE(events.isEmpty()); // the final result decides, as with the cloud engine
        finish();
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(ble().isWaitingForTranslation(), c.waitsForTranslation);
        // Runs out any pending translation wait, and clears the fast-press gap, before the next
        // case.
        scheduler.advance(MVAudioMonitorServiceForBLE::kTranslationWaitMs);
    }
}

TEST_F(BleSessionTest, TheMouseLeavingEndsTheSessionWithoutTyping) {
    struct Case {
        const char *name;
        bool released;
    };
    // Covers link loss both before and after the release.
    for (const Case c : {Case{"while the key is held", false}, Case{"while the engine finishes", true}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        scheduler.advance(1500);
        event(21);
        activeEngine().report(true, QStringLiteral("hello"), false, AsrInterimText);
        if (c.released)
            event(22);
        // Captured right before the link loss, so the expected value covers only what linkLost
        // itself ends.
        const int ends = cloudEngine.ends;
        ble().linkLost();
        EXPECT_FALSE(ble().hadStart());
        // A held key has a running engine that linkLost ends once; after the release the engine
        // was already ended, so the count stays the same.
        EXPECT_EQ(cloudEngine.ends, c.released ? ends : ends + 1);
        // A late final result and a stray release after the loss must type nothing.
        finish();
        event(22);
        finish();
        EXPECT_TRUE(events.isEmpty());
    }
    // The next session works as usual.
    utterance(21, 22);
    finish();
    EXPECT_EQ(events, QStringList{"paste(ble) hello"});
}

// A failure report after the release hides the window again and cancels delivery, so the later
// final result types nothing.
TEST_F(BleSessionTest, AFailureHidesTheWindowAndDeliversNothing) {
    utterance(21, 22);
    const int hides = window.hides;
    // The false success flag and the failure code drive this outcome; the message text is not
    // checked.
    cloudEngine.report(false, QStringLiteral("识别失败(-1)"), true, AsrConnectionFailed);
    EXPECT_EQ(window.hides, hides + 1);
    finish();
    EXPECT_TRUE(events.isEmpty());
}

// The engine calls back synchronously inside endAsr, so delivery must complete during the release
// event itself.
TEST_F(BleSessionTest, AnEngineThatFinishesWhileEndingStillDelivers) {
    // Reports its final result from inside endAsr, as an engine with nothing left to wait for may.
    class FinishingEngine final : public AsrEngine {
    public:
        void beginAsrWithRecognitionLanguage(const QString &, AsrResultCallback callback) override {
            m_callback = std::move(callback);
        }
        void endAsr() override {
            m_callback(true, QStringLiteral("hello"), false, AsrInterimText);
            m_callback(true, QString(), true, AsrRecognitionFinished);
        }

    private:
        AsrResultCallback m_callback;
    } engine;
    // The test relies on the session picking the engine registered under 3.
    engines.setEngine(3, &engine);
    scheduler.advance(1500);
    event(21);
    event(22);
    // Typed without any scheduler advance, because everything happened inside the release.
    EXPECT_EQ(events, QStringList{"paste(ble) hello"});
}

// With both listed credentials unset, a press starts no engine and only shows the not-set-up text.
// Clearing them lets the next press run a normal session.
TEST_F(BleSessionTest, NothingToRecogniseWithSaysSoAndStartsNoSession) {
    unsetKeys = QStringList{QStringLiteral("aiui_appid"), QStringLiteral("aiui_apikey")};
    scheduler.advance(1500);
    event(21);
    EXPECT_FALSE(ble().hadStart());
    EXPECT_EQ(cloudEngine.begins() + systemEngine.begins(), 0);
    EXPECT_EQ(indicator.text(), shown("识别未设置"));
    event(22);
    EXPECT_TRUE(events.isEmpty());
    // The release leaves the words up long enough to be read.
    EXPECT_EQ(indicator.text(), shown("识别未设置"));
    // The text closes only after kNotSetUpDismissMs, not when the key is released.
    scheduler.advance(MVAudioMonitorService::kNotSetUpDismissMs);
    EXPECT_FALSE(indicator.isShow());

    // Set up later: the next press runs a session.
    unsetKeys.clear();
    utterance(21, 22);
    finish();
    EXPECT_EQ(events, QStringList{"paste(ble) hello"});
}
