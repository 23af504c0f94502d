// Each cloud engine against a service that misbehaves: the engine reports type 4 or ignores as
// its protocol says, never crashes, never lets an earlier session's words into a later one, and
// leaves no connection or capture running once a session is over.
#include "CloudEngineFixture.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MVASRTransferWebApiService.h"
#include "engines/MViFlyWebApiAsrService.h"
#include "peers/AiuiPeer.h"
#include "peers/IatPeer.h"
#include "peers/RelayPeer.h"
#include "peers/SilentPeer.h"

#include <QTcpServer>

namespace {

using Action = WebSocketPeer::Action;

// One engine with its service's peer, a final result and what the engine makes of it.
struct EngineKit {
    // Label put into SCOPED_TRACE, so a failure inside a loop over kits() names the engine it came
    // from.
    const char *name;
    QString language;
    // Builds the kit's own peer and ties its nowSeconds to the fixture's manual clock, so the peer
    // reads time in seconds from the same clock the engine is given.
    std::function<std::unique_ptr<WebSocketPeer>(CloudFixture &)> makePeer;
    // url: where the engine connects; empty for the peer.
    std::function<std::unique_ptr<WebSocketAsrEngine>(CloudFixture &, WebSocketPeer &, const QString &url)>
        makeEngine;
    // What the peer sends to end recognition; finalReports is the exact list of reports the engine
    // must make from it, compared with operator== on the whole list.
    QByteArray finalMessage;
    QList<Report> finalReports; // before the close report
    // Messages of the protocol's shape that the engine ignores.
    QList<std::pair<const char *, QByteArray>> ignoredMessages;
};

// makeEngine casts the peer to AiuiPeer, which holds only because makePeer built one; an empty url
// connects to the peer's /v1/aiui path, any other url replaces it (a closed port or a silent peer
// in the tests below).
EngineKit aiuiKit() {
    EngineKit kit;
    kit.name = "AIUI";
    kit.language = QStringLiteral("main");
    kit.makePeer = [](CloudFixture &f) {
        auto peer = std::make_unique<AiuiPeer>();
        peer->nowSeconds = [&f] { return f.clock.nowMs() / 1000; };
        return peer;
    };
    kit.makeEngine = [](CloudFixture &f, WebSocketPeer &peer, const QString &url) {
        auto &aiui = static_cast<AiuiPeer &>(peer);
        return std::make_unique<MVAIUIWebApiAsrService>(
            MVAIUIWebApiAsrService::Service{url.isEmpty() ? aiui.url(QStringLiteral("/v1/aiui")) : url,
                                            aiui.appId, aiui.apiKey},
            f.collaborators());
    };
    kit.finalMessage = AiuiPeer::result("apd", {"好"}, true);
    // This engine reports the final text as type 2 with isLast already true, then a type 3 report
    // with empty text.
    kit.finalReports = {{true, "好", true, 2}, {true, "", true, 3}};
    // Each message has this protocol's shape yet must yield no report: a non-zero code even though
    // is_finish is true, an action other than result, and a result with no data.
    kit.ignoredMessages = {
        {"non-zero code",
         R"({"action":"result","code":"10105","data":{"is_finish":true,"text":{"pgs":"rpl","ws":[{"cw":[{"w":"错"}]}]}}})"},
        {"unknown action", R"({"action":"started","code":"0","data":{"is_finish":true}})"},
        {"no data", R"({"action":"result","code":"0"})"},
    };
    return kit;
}

EngineKit iatKit() {
    EngineKit kit;
    kit.name = "dictation";
    kit.language = QStringLiteral("zh_cn");
    kit.makePeer = [](CloudFixture &f) {
        auto peer = std::make_unique<IatPeer>();
        peer->nowSeconds = [&f] { return f.clock.nowMs() / 1000; };
        return peer;
    };
    // Empty url means the peer's own address; the dictation service is also given an API secret,
    // which the AIUI one is not.
    kit.makeEngine = [](CloudFixture &f, WebSocketPeer &peer, const QString &url) {
        auto &iat = static_cast<IatPeer &>(peer);
        return std::make_unique<MViFlyWebApiAsrService>(
            MViFlyWebApiAsrService::Service{url.isEmpty() ? iat.url() : url, iat.appId, iat.apiKey,
                                            iat.apiSecret},
            f.collaborators());
    };
    kit.finalMessage = IatPeer::result({"好"}, true);
    // Unlike AIUI, this engine reports the text as type 1 with isLast false, then repeats it in a
    // type 3 report.
    kit.finalReports = {{true, "好", false, 1}, {true, "好", true, 3}};
    // A final result that carries a non-zero code, and a message with code 0 but no data; neither
    // may change what the final message yields.
    kit.ignoredMessages = {
        {"non-zero code", IatPeer::result({"错"}, true, 10165)},
        {"no data", R"({"code":0,"message":"success","sid":"iat000e1234"})"},
    };
    return kit;
}

EngineKit relayKit() {
    EngineKit kit;
    kit.name = "relay";
    kit.language = QStringLiteral("zh_cn");
    kit.makePeer = [](CloudFixture &f) {
        auto peer = std::make_unique<RelayPeer>();
        peer->nowSeconds = [&f] { return f.clock.nowMs() / 1000; };
        return peer;
    };
    // The relay service takes only an address, so no cast to RelayPeer is needed; an empty url
    // joins the peer's address with RelayPeer::kPath.
    kit.makeEngine = [](CloudFixture &f, WebSocketPeer &peer, const QString &url) {
        return std::make_unique<MVASRTransferWebApiService>(
            MVASRTransferWebApiService::Service{
                url.isEmpty() ? peer.url(QString::fromLatin1(RelayPeer::kPath)) : url},
            f.collaborators());
    };
    kit.finalMessage = RelayPeer::result(1003, "好");
    kit.finalReports = {{true, "好", false, 1}, {true, "好", true, 3}};
    // A result with a status other than the one in finalMessage, and a message with text but no
    // status; both must yield no report.
    kit.ignoredMessages = {
        {"other status", RelayPeer::result(1001, "连接")},
        {"no status", R"({"recognizeText":"错"})"},
    };
    return kit;
}

// Builds fresh kits on each call; a range-for over the result keeps the vector alive for the loop
// body, which EngineRun's kit reference needs.
std::vector<EngineKit> kits() {
    return {aiuiKit(), iatKit(), relayKit()};
}

// The report that ends every session in these tests, successful ones too: not success, empty text,
// isLast, type 4.
const QList<Report> kClosed = {{false, "", true, 4}};

// One session of a kit's engine against its peer (or another address).
struct EngineRun {
    const EngineKit &kit;
    // Member order matters: f is built before peer and engine, which capture it, and members are
    // destroyed in reverse, so the engine goes first and never outlives the fixture its
    // collaborators point into.
    CloudFixture f;
    std::unique_ptr<WebSocketPeer> peer;
    std::unique_ptr<WebSocketAsrEngine> engine;

    // An empty url lets the kit's engine connect to the peer just built; a non-empty one points it
    // elsewhere while the peer still exists.
    explicit EngineRun(const EngineKit &k, const QString &url = QString()) : kit(k) {
        peer = kit.makePeer(f);
        engine = kit.makeEngine(f, *peer, url);
    }
    // True once the engine is connected or has already reported, so a caller's ASSERT stops the
    // test only when neither happens within waitUntil's timeout.
    bool begin() {
        engine->beginAsrWithRecognitionLanguage(kit.language, f.callback());
        return waitUntil([&] { return engine->isConnected() || !f.reports.isEmpty(); });
    }
    // 1280 samples are 2560 bytes, fed in kBufferBytes pieces; endAsr then stands for the key
    // release.
    void speakAndRelease() {
        f.speak(rampPcm(1280));
        engine->endAsr();
    }
    // Nothing of the session is left running.
    void expectOver() {
        EXPECT_FALSE(engine->isConnected());
        // The capture may be null; when there is one, its stop is polled with waitUntil rather
        // than checked once.
        if (engine->audioQueueCapture()) {
            EXPECT_TRUE(waitUntil([&] { return !engine->audioQueueCapture()->isRecording(); }));
        }
        // Every connection the peer accepted, earlier sessions' included, must end up
        // disconnected.
        for (const auto &connection : peer->connections())
            EXPECT_TRUE(waitUntil([&] { return connection->disconnected; }));
    }
};

} // namespace

// Each kit is tried against three malformed messages plus its own ignored ones, each in a fresh
// run, so one bad message cannot affect the next case.
TEST(CloudEngineMisbehaviour, MessagesThatAreNotResultsAreIgnored) {
    for (const EngineKit &kit : kits()) {
        QList<std::pair<const char *, QByteArray>> messages = {
            {"not JSON", "{\"code\":0,"},
            {"a JSON array", "[{\"code\":0}]"},
            {"empty", ""},
        };
        messages += kit.ignoredMessages;
        for (const auto &[name, message] : messages) {
            SCOPED_TRACE(std::string(kit.name) + ": " + name);
            EngineRun run(kit);
            // On the first audio the peer sends the bad message and a binary frame; the binary
            // frame must be ignored as well.
            run.peer->script(WebSocketPeer::OnFirstAudio, {Action::text(message), Action::binary("ignored")});
            run.peer->script(WebSocketPeer::OnEnd, {Action::text(kit.finalMessage)});
            ASSERT_TRUE(run.begin());
            run.speakAndRelease();
            // One more than finalReports for the close report; the exact list must then match,
            // with nothing extra from the bad messages.
            ASSERT_TRUE(run.f.waitForReports(kit.finalReports.size() + 1));
            EXPECT_EQ(run.f.reports, kit.finalReports + kClosed);
            EXPECT_TRUE(run.peer->problems().isEmpty()) << run.peer->problems().join(", ").toStdString();
            run.expectOver();
        }
    }
}

TEST(CloudEngineMisbehaviour, ServiceEndingTheStreamEndsTheSessionWithOneFailureReport) {
    struct Case {
        const char *name;
        Action action;
    };
    // Three ways the service ends the stream on the first audio: a close frame, a dropped
    // connection, and a text message twice the engine's incoming limit.
    const Case cases[] = {
        {"clean close", Action::close()},
        {"unclean close", Action::abort()},
        {"huge message", Action::text(QByteArray(2 * WebSocketAsrEngine::kMaxIncomingMessageBytes, 'x'))},
    };
    for (const EngineKit &kit : kits()) {
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kit.name) + ": " + c.name);
            EngineRun run(kit);
            run.peer->script(WebSocketPeer::OnFirstAudio, {c.action});
            ASSERT_TRUE(run.begin());
            run.f.speak(rampPcm(640));
            ASSERT_TRUE(run.f.waitForReports(1));
            // Audio that still comes is dropped; the capture has been stopped.
            EXPECT_TRUE(run.f.input->stopRequested);
            // Audio fed and endAsr called after the failure must add no second report;
            // processEvents lets queued events run before the count is checked.
            run.f.speak(rampPcm(1280));
            run.engine->endAsr();
            QCoreApplication::processEvents();
            ASSERT_EQ(run.f.reports.size(), 1);
            EXPECT_FALSE(run.f.reports[0].success);
            EXPECT_TRUE(run.f.reports[0].isLast);
            EXPECT_EQ(run.f.reports[0].resultType, AsrConnectionFailed);
            run.expectOver();
        }
    }
}

TEST(CloudEngineMisbehaviour, RefusedConnectionIsAFailure) {
    // The server closes when the block ends, so the engine is pointed at a port the test no longer
    // listens on.
    quint16 closedPort = 0;
    {
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        closedPort = server.serverPort();
    }
    for (const EngineKit &kit : kits()) {
        SCOPED_TRACE(kit.name);
        EngineRun run(kit, QStringLiteral("ws://127.0.0.1:%1/").arg(closedPort));
        run.engine->beginAsrWithRecognitionLanguage(kit.language, run.f.callback());
        // The failure must come later through the event loop, never from inside
        // beginAsrWithRecognitionLanguage.
        EXPECT_TRUE(run.f.reports.isEmpty()); // never before begin returns
        ASSERT_TRUE(run.f.waitForReports(1));
        EXPECT_EQ(run.f.reports, QList<Report>({{false, WebSocketAsrEngine::failureText(), true, 4}}));
        // No audio input is made for a connection that never opened.
        EXPECT_EQ(run.f.inputsMade, 0);
        run.engine->endAsr();
    }
    EXPECT_TRUE(WebSocketAsrEngine::failureText().endsWith(QStringLiteral("(-1)")));
}

// The peer sends the final message twice; processEvents gives the second one time to arrive before
// the list is compared, so a report made from it would show.
TEST(CloudEngineMisbehaviour, ResultsAfterTheFinalOneAreIgnored) {
    for (const EngineKit &kit : kits()) {
        SCOPED_TRACE(kit.name);
        EngineRun run(kit);
        run.peer->script(WebSocketPeer::OnEnd,
                         {Action::text(kit.finalMessage), Action::text(kit.finalMessage)});
        ASSERT_TRUE(run.begin());
        run.speakAndRelease();
        ASSERT_TRUE(run.f.waitForReports(kit.finalReports.size() + 1));
        QCoreApplication::processEvents();
        EXPECT_EQ(run.f.reports, kit.finalReports + kClosed);
        run.expectOver();
    }
}

// The silent peer accepts the TCP connection but never answers the handshake; endAsr alone must
// not end the session.
TEST(CloudEngineMisbehaviour, ServiceThatNeverAnswersTheHandshakeTimesOut) {
    for (const EngineKit &kit : kits()) {
        SCOPED_TRACE(kit.name);
        SilentPeer silent;
        EngineRun run(kit, silent.url(QStringLiteral("/")));
        run.engine->beginAsrWithRecognitionLanguage(kit.language, run.f.callback());
        ASSERT_TRUE(waitUntil([&] { return silent.accepted() == 1; }));
        run.engine->endAsr();
        // The scheduler is manual, so the timeout can only fire on advance: kConnectTimeoutMs - 1
        // must give no report, and the one remaining millisecond must give exactly one.
        run.f.scheduler.advance(WebSocketAsrEngine::kConnectTimeoutMs - 1);
        QCoreApplication::processEvents();
        EXPECT_TRUE(run.f.reports.isEmpty());
        run.f.scheduler.advance(1);
        EXPECT_EQ(run.f.reports, QList<Report>({{false, WebSocketAsrEngine::failureText(), true, 4}}));
        EXPECT_TRUE(waitUntil([&] { return silent.open() == 0; }));
        EXPECT_EQ(run.f.inputsMade, 0);
    }
}

// The peer has no script and never sends a final result; once it has seen the end of the audio,
// advancing by kFinalResultTimeoutMs must give only the close report.
TEST(CloudEngineMisbehaviour, ServiceThatNeverFinishesIsClosedAfterTheEndOfTheAudio) {
    for (const EngineKit &kit : kits()) {
        SCOPED_TRACE(kit.name);
        EngineRun run(kit);
        ASSERT_TRUE(run.begin());
        run.speakAndRelease();
        ASSERT_TRUE(waitUntil([&] { return run.peer->last().ended; }));
        run.f.scheduler.advance(WebSocketAsrEngine::kFinalResultTimeoutMs);
        EXPECT_EQ(run.f.reports, kClosed);
        run.expectOver();
    }
}

TEST(CloudEngineMisbehaviour, NextPressStartsAFreshSessionOverAnUnansweredOne) {
    for (const EngineKit &kit : kits()) {
        SCOPED_TRACE(kit.name);
        EngineRun run(kit);
        // The first session's service answers its first audio; the answer may still be on its
        // way when the next press comes, and must not reach the new session.
        run.peer->script(WebSocketPeer::OnFirstAudio, {Action::text(kit.finalMessage)});
        ASSERT_TRUE(run.begin());
        run.f.speak(rampPcm(640));
        ASSERT_TRUE(waitUntil([&] { return run.peer->last().audioMessages == 1; }));

        // Clearing the first-audio script keeps the second session's peer from answering early;
        // its only answer comes on the end of the audio.
        run.peer->script(WebSocketPeer::OnFirstAudio, {});
        run.peer->script(WebSocketPeer::OnEnd, {Action::text(kit.finalMessage)});
        run.f.reports.clear();
        // Starting again without endAsr must stop the first capture and open a second connection
        // and input; any answer still sent on the first connection must be left out of reports.
        run.engine->beginAsrWithRecognitionLanguage(kit.language, run.f.callback());
        EXPECT_TRUE(run.f.input->stopRequested); // the first session's capture
        ASSERT_TRUE(waitUntil([&] { return run.engine->isConnected(); }));
        ASSERT_EQ(run.f.inputsMade, 2);
        run.speakAndRelease();
        ASSERT_TRUE(run.f.waitForReports(kit.finalReports.size() + 1));
        EXPECT_EQ(run.f.reports, kit.finalReports + kClosed);
        ASSERT_EQ(run.peer->connections().size(), 2);
        run.expectOver();
    }
}

TEST(CloudEngineMisbehaviour, KeyReleasedBeforeTheConnectionOpenedStillEndsTheStream) {
    for (const EngineKit &kit : kits()) {
        SCOPED_TRACE(kit.name);
        EngineRun run(kit);
        run.peer->script(WebSocketPeer::OnEnd, {Action::text(kit.finalMessage)});
        // endAsr comes straight after begin, before the connection opens, yet the engine must
        // still send the end of the stream so the peer answers with the final message.
        run.engine->beginAsrWithRecognitionLanguage(kit.language, run.f.callback());
        run.engine->endAsr();
        ASSERT_TRUE(run.f.waitForReports(kit.finalReports.size() + 1));
        EXPECT_EQ(run.f.reports, kit.finalReports + kClosed);
        EXPECT_TRUE(run.f.input->stopRequested);
        EXPECT_TRUE(run.peer->problems().isEmpty()) << run.peer->problems().join(", ").toStdString();
        run.expectOver();
    }
}
