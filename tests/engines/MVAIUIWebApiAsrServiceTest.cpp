/*
 * Checks the AIUI web-API recognition engine at two levels. The static helpers are called
 * directly: paramRecord for the parameter JSON, signedUrl for the signed query, and
 * getCompleteResultFromDic for turning one server message into reports. Full sessions run through
 * AiuiSession, which wires the engine to a CloudFixture and a scripted AiuiPeer. Audio comes from
 * a HID receiver, the default capture input or a Bluetooth callback. Each session compares the
 * ordered reports (success, text, isLast, type), the delivered text, and what the peer received on
 * the wire.
 */
#include "engines/MVAIUIWebApiAsrService.h"
#include "CloudEngineFixture.h"
#include "FakeHidBus.h"
#include "SbcFrames.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "peers/AiuiPeer.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>
#include <thread>

namespace {

using Action = WebSocketPeer::Action;

// Builds the engine against the peer's /v1/aiui URL with the peer's credentials. The optional
// adjust hook edits the fixture's collaborators before they are moved into the engine, which is
// how a test swaps in its own audio wiring.
struct AiuiSession : PeerSession<MVAIUIWebApiAsrService, AiuiPeer> {
    explicit AiuiSession(const std::function<void(WebSocketAsrEngine::Collaborators &)> &adjust = {})
        : PeerSession([adjust](CloudFixture &f, AiuiPeer &peer) {
              WebSocketAsrEngine::Collaborators c = f.collaborators();
              if (adjust)
                  adjust(c);
              return std::make_unique<MVAIUIWebApiAsrService>(
                  MVAIUIWebApiAsrService::Service{peer.url(QStringLiteral("/v1/aiui")), peer.appId,
                                                  peer.apiKey},
                  std::move(c));
          }) {}
    // Scene defaults to "main", the same value paramRecord puts in "scene".
    bool begin(const QString &language = QStringLiteral("main")) { return PeerSession::begin(language); }
};

// Invalid JSON gives an empty object, so a malformed record fails the comparison instead of
// aborting.
QJsonObject objectOf(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// The record must be indented JSON. auth_id is the given id with sixteen zeros in front, e.g.
// "A1B2" becomes "0000000000000000A1B2". ptt is the string "1" or "0" depending on the bool.
TEST(MVAIUIWebApiAsrService, ParamRecordIsPrettyPrintedWithTheSixMembers) {
    const QByteArray record =
        MVAIUIWebApiAsrService::paramRecord(QStringLiteral("main"), QStringLiteral("A1B2"), true);
    EXPECT_TRUE(record.contains("{\n    \"")) << record.toStdString();
    const QJsonObject expected{{"scene", "main"},      {"auth_id", "0000000000000000A1B2"},
                               {"data_type", "audio"}, {"result_level", "complete"},
                               {"dwa", "wpgs"},        {"ptt", "1"}};
    EXPECT_EQ(objectOf(record), expected);
    EXPECT_EQ(objectOf(MVAIUIWebApiAsrService::paramRecord(QStringLiteral("english"), QString(), false))
                  .value("ptt"),
              "0");
}

// The query items appear in name order. param keeps the raw Base64 characters, and the checksum is
// compared as a fixed string.
TEST(MVAIUIWebApiAsrService, UrlCarriesCurtimeParamAndTheirChecksumWithBase64Unescaped) {
    const MVAIUIWebApiAsrService::Service service{QStringLiteral("ws://wsapi.example/v1/aiui"),
                                                  QStringLiteral("c71e09b3"),
                                                  QStringLiteral("b4e61c09d2f87a35c6e1b9d04f2a8e53")};
    // Base64 "+/8=": the characters a query could escape.
    const QUrl url = MVAIUIWebApiAsrService::signedUrl(service, 1765543241, QByteArray::fromHex("fbff"));
    EXPECT_EQ(url.toEncoded(), "ws://wsapi.example/v1/aiui?appid=c71e09b3"
                               "&checksum=6545d500f277a4361abc706b1e83b79cb58e73e0a5b43a7cefb52c1c9630ddfb"
                               "&curtime=1765543241&param=+/8=&signtype=sha256");
}

TEST(MVAIUIWebApiAsrService, ResultStepFollowsPgsLanguageAndIsFinish) {
    // Builds a real result message through AiuiPeer::result, then overwrites code and action so
    // single cases can break just one of them.
    const auto message = [](const char *pgs, bool finish, int code = 0, const char *action = "result") {
        QJsonObject m = objectOf(AiuiPeer::result(QString::fromLatin1(pgs), {"识别", "完成"}, finish));
        m["code"] = code;
        m["action"] = QString::fromLatin1(action);
        return m;
    };
    struct Case {
        const char *name;
        QJsonObject message;
        const char *language;
        QList<Report> reports;
        bool finished;
    };
    // By these cases, rpl gives type 1 and apd gives type 2 for other scenes. English shows and
    // commits an apd but ignores rpl. is_finish adds an empty, last type 3 report and marks the
    // step finished. A string code is read by its value, so "10105" is rejected and "0" accepted.
    // A word group with an empty candidate list adds no text.
    const Case cases[] = {
        {"rpl replaces the sentence", message("rpl", false), "main", {{true, "识别完成", false, 1}}, false},
        {"apd commits it", message("apd", false), "minnanhua", {{true, "识别完成", false, 2}}, false},
        {"English apd is shown and committed",
         message("apd", false),
         "english",
         {{true, "识别完成", false, 1}, {true, "识别完成", false, 2}},
         false},
        {"English rpl says nothing", message("rpl", false), "english", {}, false},
        {"is_finish reports its own result, then the end",
         message("rpl", true),
         "main",
         {{true, "识别完成", true, 1}, {true, "", true, 3}},
         true},
        {"non-zero code", message("rpl", true, 10105), "main", {}, false},
        {"unknown action", message("rpl", true, 0, "started"), "main", {}, false},
        {"no data", QJsonObject{{"code", 0}, {"action", "result"}}, "main", {}, false},
        {"code as a string",
         QJsonObject{{"code", "10105"}, {"action", "result"}, {"data", message("rpl", true)["data"]}},
         "main",
         {},
         false},
        {"word group without candidates",
         objectOf(
             R"({"code":"0","action":"result","data":{"text":{"pgs":"rpl","ws":[{"cw":[]},{"cw":[{"w":"好"}]}]}}})"),
         "main",
         {{true, "好", false, 1}},
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto step =
            MVAIUIWebApiAsrService::getCompleteResultFromDic(c.message, QString::fromLatin1(c.language));
        EXPECT_EQ(step.reports, c.reports);
        EXPECT_EQ(step.finished, c.finished);
    }
}

// The virtual mouse's path: SBC audio reports through the receiver manager, PCM to the
// service, results back into the running text, delivered when recognition finishes.
TEST(MVAIUIWebApiAsrService, ReceiverSessionStreamsPcmAndDeliversTheRecognisedText) {
    // The receiver manager gets a throwaway settings file, a fake HID bus and a manual clock, so
    // nothing touches real devices or real time.
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    MVUserInfoData prefs(&store);
    NotificationCenter center;
    FakeHidBus bus;
    ManualClock receiverClock;
    ManualScheduler receiverScheduler(receiverClock);
    MVHidapiManager manager(bus, receiverScheduler, prefs, SBCUtil::shareInstance(), center);
    constexpr HidBus::DeviceId kInterface = 7;
    bus.attach(kInterface, FakeHidBus::receiver(0xABC8, 0xCA01)); // the receiver kind with audio

    // Routes the engine's request for receiver PCM into the manager, so PCM the manager decodes
    // from the HID reports reaches the engine.
    AiuiSession s([&](WebSocketAsrEngine::Collaborators &c) {
        c.installReceiverPcm = [&](PcmCallBack cb) { manager.setPcmCallBack(std::move(cb)); };
    });
    s.f.deviceType = AsrAudioSources::kReceiverWithAudio;
    // One rpl once the first audio arrives. At the end, two results and then an is_finish rpl
    // carrying "。".
    s.peer.script(WebSocketPeer::OnFirstAudio, {Action::text(AiuiPeer::result("rpl", {"识别"}, false))});
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(AiuiPeer::result("rpl", {"识别", "完成"}, false)),
                                         Action::text(AiuiPeer::result("apd", {"识别", "完成"}, false)),
                                         Action::text(AiuiPeer::result("rpl", {"。"}, true))});
    ASSERT_TRUE(s.begin());

    const QByteArray frames = SbcFrames::toneFrames(2); // one report, 512 bytes of PCM
    for (int i = 0; i < 3; ++i)
        bus.input(kInterface, frames);
    // Marks the next report as the last. That report's PCM is replaced on the wire by the end
    // marker, and the fifth report sends nothing.
    manager.setTheLastPcmPack(true); // the key was released
    bus.input(kInterface, frames);
    bus.input(kInterface, frames);

    // apd commits "识别完成" to the running text and the final "。" is appended, giving the delivered
    // text. A closing unsuccessful report follows the type 3 one.
    ASSERT_TRUE(s.f.waitForReports(6));
    const QList<Report> expected = {
        {true, "识别", false, 1}, {true, "识别完成", false, 1}, {true, "识别完成", false, 2},
        {true, "。", true, 1},    {true, "", true, 3},          {false, "", true, 4},
    };
    EXPECT_EQ(s.f.reports, expected);
    EXPECT_EQ(s.f.delivered, QStringLiteral("识别完成。"));
    EXPECT_FALSE(s.f.reportsOffMainThread);
    // All five reports produce a level, including the two whose audio is not sent.
    EXPECT_EQ(s.f.receiverLevels, 5);

    AiuiPeer::Connection &wire = s.peer.last();
    EXPECT_EQ(wire.audioMessages, 3);
    EXPECT_EQ(wire.audio.size(), 3 * 512);
    EXPECT_EQ(wire.frames.last(), "--end--"); // in place of the last chunk, and only once
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
    // The same sixteen-zero prefix as in paramRecord, applied to the session's device id.
    EXPECT_EQ(s.peer.params.value(0).value("auth_id"), "0000000000000000A1B2C3D4E5F6");
    EXPECT_TRUE(waitUntil([&] { return wire.disconnected; }));
}

TEST(MVAIUIWebApiAsrService, CaptureSessionSendsWholeBuffersAndEndsWhenTheCaptureStops) {
    AiuiSession s;
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(AiuiPeer::result("apd", {"hello", " world"}, false)),
                                         Action::text(AiuiPeer::result("apd", {}, true))});
    ASSERT_TRUE(s.begin(QStringLiteral("english")));
    ASSERT_EQ(s.f.inputsMade, 1);
    ASSERT_NE(s.engine->audioQueueCapture(), nullptr);

    // rampPcm counts samples, so 1600 samples are 3200 bytes: 2 × 1280 plus 640.
    const QByteArray speech = rampPcm(1600); // two whole buffers and a 640-byte tail
    s.f.speak(speech);
    s.engine->endAsr();
    // The fake input completes the stop at once, so the capture's end buffer arrives inside
    // endAsr.
    EXPECT_TRUE(s.f.input->stopRequested);

    ASSERT_TRUE(s.f.waitForReports(6));
    // The English apd shows and then commits "hello world". The empty is_finish apd adds empty
    // last reports of types 1 and 2, then type 3, then the closing failure-style report.
    const QList<Report> expected = {
        {true, "hello world", false, 1},
        {true, "hello world", false, 2},
        {true, "", true, 1},
        {true, "", true, 2},
        {true, "", true, 3},
        {false, "", true, 4},
    };
    EXPECT_EQ(s.f.reports, expected);
    EXPECT_EQ(s.f.delivered, QStringLiteral("hello world"));
    // The tail came as the end-of-audio buffer, which is not sent.
    EXPECT_EQ(s.peer.last().audio, speech.first(2560));
    // Two audio frames plus one closing frame.
    EXPECT_EQ(s.peer.last().frames.size(), 3);
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
    EXPECT_EQ(s.peer.params.value(0).value("scene"), "english");
}

TEST(MVAIUIWebApiAsrService, OpenEventPicksTheFeedFromTheLinkAndTheReceiverKind) {
    enum Feed { Receiver, Capture, Bluetooth };
    struct Case {
        const char *name;
        bool byBluetooth;
        qint64 deviceType;
        Feed feed;
    };
    // Device type 6 without Bluetooth uses the receiver and type 1 falls back to the capture
    // input. Bluetooth wins whatever the device type.
    const Case cases[] = {
        {"receiver with audio", false, 6, Receiver},
        {"receiver without audio", false, 1, Capture},
        {"Bluetooth", true, 6, Bluetooth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AiuiSession s;
        s.f.deviceType = c.deviceType;
        s.engine->setByBluetooth(c.byBluetooth);
        s.engine->beginAsrWithRecognitionLanguage(QStringLiteral("main"), s.f.callback());
        // Nothing is installed before the connection is open.
        EXPECT_FALSE(s.f.receiverPcm || s.f.bluetoothPcm || s.f.inputsMade);
        // The feed is installed only once the socket reports connected.
        ASSERT_TRUE(waitUntil([&] { return s.engine->isConnected(); }));
        EXPECT_EQ(bool(s.f.receiverPcm), c.feed == Receiver);
        EXPECT_EQ(bool(s.f.bluetoothPcm), c.feed == Bluetooth);
        EXPECT_EQ(s.f.inputsMade, c.feed == Capture ? 1 : 0);
    }
}

TEST(MVAIUIWebApiAsrService, BluetoothChunksStreamUntilTheLastPacket) {
    AiuiSession s;
    s.engine->setByBluetooth(true);
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(AiuiPeer::result("rpl", {"好"}, true))});
    ASSERT_TRUE(s.begin());
    ASSERT_TRUE(s.f.bluetoothPcm);
    // Each chunk is 256 samples, 512 bytes. The flagged third chunk ends the audio without being
    // sent, so the wire holds rampPcm(512), the first two chunks.
    s.f.bluetoothPcm(rampPcm(256), false);
    s.f.bluetoothPcm(rampPcm(256, 256), false);
    s.f.bluetoothPcm(rampPcm(256, 512), true);
    s.f.bluetoothPcm(rampPcm(256, 768), true); // after the end: dropped
    ASSERT_TRUE(s.f.waitForReports(3));
    EXPECT_EQ(s.f.delivered, QStringLiteral("好"));
    EXPECT_EQ(s.peer.last().audio, rampPcm(512));
    EXPECT_TRUE(s.peer.problems().isEmpty()) << s.peer.problems().join(", ").toStdString();
}

TEST(MVAIUIWebApiAsrService, BuffersFromTheCaptureThreadReachTheSocketInOrder) {
    AiuiSession s;
    s.peer.script(WebSocketPeer::OnEnd, {Action::text(AiuiPeer::result("rpl", {"好"}, true))});
    ASSERT_TRUE(s.begin());
    // 50 buffers of 640 samples, each one 1280-byte capture buffer, all sent from a thread other
    // than the test's.
    const QByteArray speech = rampPcm(50 * 640);
    std::thread capture([&] {
        s.f.speak(speech);
        // A second FakeAudioInput over the same shared State calls the same handlers, so the stop
        // is reported from the capture thread.
        FakeAudioInput(s.f.input).completeStop(); // the input's end, on its own thread too
    });
    ASSERT_TRUE(s.f.waitForReports(3));
    capture.join();
    EXPECT_EQ(s.peer.last().audio, speech);
    EXPECT_EQ(s.peer.last().audioMessages, 50);
    EXPECT_FALSE(s.f.reportsOffMainThread);
}

TEST(MVAIUIWebApiAsrService, DefaultInputThatFailsEndsTheSession) {
    AiuiSession s;
    ASSERT_TRUE(s.begin());
    // The failure comes from another thread, yet it must end in exactly one last failure report
    // and a closed socket.
    std::thread([&] { FakeAudioInput(s.f.input).fail(QStringLiteral("no audio input")); }).join();
    ASSERT_TRUE(s.f.waitForReports(1));
    EXPECT_EQ(s.f.reports, QList<Report>({{false, WebSocketAsrEngine::failureText(), true, 4}}));
    EXPECT_TRUE(waitUntil([&] { return s.peer.last().disconnected; }));
}

TEST(MVAIUIWebApiAsrService, ReceiverThatFallsSilentAfterTheReleaseStillEndsTheAudio) {
    AiuiSession s;
    s.f.deviceType = AsrAudioSources::kReceiverWithAudio;
    ASSERT_TRUE(s.begin());
    ASSERT_TRUE(waitUntil([&] { return bool(s.f.receiverPcm); }));
    for (int i = 0; i < 3; ++i)
        s.f.receiverPcm(rampPcm(256), false);
    ASSERT_TRUE(waitUntil([&] { return s.peer.last().audioMessages == 3; }));

    // The manual scheduler only moves when advanced. One millisecond short of kLinkEndWaitMs the
    // end marker is still unsent, and the final millisecond sends it.
    s.engine->endAsr(); // released, and no report carries the last-packet flag
    s.f.scheduler.advance(WebSocketAsrEngine::kLinkEndWaitMs - 1);
    EXPECT_FALSE(s.peer.last().frames.contains("--end--"));
    s.f.scheduler.advance(1);
    ASSERT_TRUE(waitUntil([&] { return s.peer.last().frames.contains("--end--"); }));
    // A late flagged report adds nothing.
    s.f.receiverPcm(rampPcm(256), true);

    // The service never answers: the wait for its final result is bounded too.
    s.f.scheduler.advance(WebSocketAsrEngine::kFinalResultTimeoutMs);
    ASSERT_TRUE(s.f.waitForReports(1));
    EXPECT_EQ(s.f.reports.last(), (Report{false, QString(), true, AsrConnectionFailed}));
    EXPECT_EQ(s.peer.last().frames.count("--end--"), 1);
    EXPECT_EQ(s.peer.last().audioMessages, 3);
}

TEST(MVAIUIWebApiAsrService, WithoutCredentialsNoConnectionIsOpened) {
    struct Case {
        const char *name;
        QString appId, apiKey;
    };
    // Either credential missing is enough to prevent any connection.
    const Case cases[] = {
        {"neither", {}, {}},
        {"no key", QStringLiteral("app"), {}},
        {"no application", {}, QStringLiteral("key")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CloudFixture f;
        AiuiPeer peer;
        MVAIUIWebApiAsrService engine({peer.url(QStringLiteral("/v1/aiui")), c.appId, c.apiKey},
                                      f.collaborators());
        engine.beginAsrWithRecognitionLanguage(QStringLiteral("main"), f.callback());
        // The failure is reported asynchronously, so begin returns before any report. The test
        // then waits for it.
        EXPECT_TRUE(f.reports.isEmpty()); // never before begin returns
        ASSERT_TRUE(f.waitForReports(1));
        EXPECT_EQ(f.reports, QList<Report>{(Report{false, WebSocketAsrEngine::notSetUpText(), true,
                                                   AsrConnectionFailed})});
        EXPECT_TRUE(peer.connections().isEmpty());
        EXPECT_EQ(engine.webSocket(), nullptr);
    }
}
