/*
 * Drives SceneRequestExecutor against a local MakerServerPeer, with a QNetworkAccessManager and a
 * reachability flag owned by the fixture. run returns at once, and the result arrives later in a
 * shared Outcome through a callback that also checks it runs on the main thread. runAndWait and
 * settle pump events until answers arrive. Tests cover each scene's request, escaping of parameter
 * text and reading answers per result type. They also cover failures from reachability, refused
 * connections, time-outs, size limits, unbuildable requests and destroying the executor, each
 * expected to end in exactly one callback.
 */
#include "cloud/SceneRequestExecutor.h"
#include "JsonPrinter.h"
#include "Wait.h"
#include "app/XLTLocalizedString.h"
#include "cloud/MVAddCommandScene.h"
#include "cloud/MVCommonCmdListScene.h"
#include "cloud/MVCustomInstructionScene.h"
#include "cloud/MVDeleteCommandScene.h"
#include "cloud/MVGetDeployScene.h"
#include "cloud/MVGetSystemIpScene.h"
#include "cloud/MVSemanticAnalysisScene.h"
#include "peers/MakerServerPeer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Fixed identity passed as a function to every scene. Its parameters() supply the identity keys
// checked in the first test.
DeviceIdentity testIdentity() {
    return {4660, 22136, QStringLiteral("mivo0123456789ab"), "02:1A:2B:3C:4D:5E", "0.1.0"};
}

// calls counts callbacks so tests can prove each request ends exactly once. success and result
// keep the values from the latest call.
struct Outcome {
    int calls = 0;
    bool success = false;
    SceneResult result;
};

// The callback holds its own copy of the shared pointer, so the Outcome stays alive for a late
// call. It fails the test if the executor calls back from any thread other than the application's
// main thread.
SceneCallback recordInto(const std::shared_ptr<Outcome> &outcome) {
    return [outcome](bool success, const SceneResult &result) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        ++outcome->calls;
        outcome->success = success;
        outcome->result = result;
    };
}

// A scene on any path of the API server, with a time-out short enough for a test.
class ShortScene : public MVNetBaseScene {
public:
    // The default time-out is 10. The time-out test passes 1 and 5 to tell a silent server from a
    // slow one.
    ShortScene(QString path, int type, int seconds = 10)
        : MVNetBaseScene(testIdentity), m_path(std::move(path)), m_type(type), m_seconds(seconds) {}
    QString requestURL(const SceneServers &servers) const override { return servers.apiServer + m_path; }
    int resultBackType() const override { return m_type; }
    int timeOutInterval() const override { return m_seconds; }
    // Only semantic scenes read the answer under a semantic field. Every other type keeps the base
    // class's field name.
    QString resultDataOneFloorParsingField() const override {
        return m_type == ResultSemantic ? QStringLiteral("semantic")
                                        : MVNetBaseScene::resultDataOneFloorParsingField();
    }

private:
    QString m_path;
    int m_type;
    int m_seconds;
};

class SceneRequestExecutorTest : public ::testing::Test {
protected:
    // The reachability lambda reads the fixture's reachable member each time it is called, so a
    // test can change it between requests. Both servers point at the same peer.
    void SetUp() override {
        ASSERT_TRUE(peer.isListening());
        executor = std::make_unique<SceneRequestExecutor>(
            &session, [this] { return reachable; }, SceneServers{peer.baseUrl(), peer.baseUrl()});
    }

    // Returns without waiting, which lets tests check what happens before the callback fires.
    std::shared_ptr<Outcome> run(const MVNetSceneInterface &scene) {
        auto outcome = std::make_shared<Outcome>();
        executor->httpRequestWithScene(scene, recordInto(outcome));
        return outcome;
    }

    // Runs the scene and waits for its callback.
    std::shared_ptr<Outcome> runAndWait(const MVNetSceneInterface &scene, int timeoutMs = 5000) {
        auto outcome = run(scene);
        EXPECT_TRUE(waitUntil([&] { return outcome->calls > 0; }, timeoutMs));
        return outcome;
    }

    // A full round trip after which any second callback of earlier requests would have arrived.
    void settle() {
        auto outcome = runAndWait(MVGetSystemIpScene(testIdentity));
        EXPECT_EQ(outcome->calls, 1);
    }

    MakerServerPeer peer;
    QNetworkAccessManager session;
    bool reachable = true;
    std::unique_ptr<SceneRequestExecutor> executor;
};

// For each scene, checks that one request reaches the peer with the expected method, path and set
// of query keys, the fixed text/html content type and an empty body. It then spot-checks full
// identity values, the POST's zero content length and the deploy scene's raw query.
TEST_F(SceneRequestExecutorTest, EachSceneSendsTheRequestTheServerExpects) {
    const QStringList identityKeys = MakerServerPeer::kIdentityKeys;
    MVAddCommandScene add(testIdentity);
    QVariantMap addParameters = testIdentity().parameters();
    addParameters.insert({{"customName", "/home/user/Docs"}, {"customCmd", "文档"}, {"cmdType", "folder"}});
    add.setMyParameters(addParameters);
    MVDeleteCommandScene remove(testIdentity);
    QVariantMap removeParameters = testIdentity().parameters();
    removeParameters.insert("customCmd", "文档");
    remove.setMyParameters(removeParameters);
    MVGetDeployScene deploy(testIdentity);
    deploy.setSn("mivo0123456789ab");
    MVSemanticAnalysisScene semantic(testIdentity);
    semantic.setMyParameters({{"question", "打开百度"}, {"engineid", MVSemanticAnalysisScene::kEngineId}});

    const MVCustomInstructionScene own(testIdentity);
    const MVCommonCmdListScene common(testIdentity);
    const MVGetSystemIpScene region(testIdentity);
    struct Case {
        const MVNetSceneInterface *scene;
        QByteArray method;
        QString path;
        QStringList queryKeys;
    };
    const Case cases[] = {
        {&own, "GET", "/api/getSiDeviceCmdList", identityKeys},
        {&common, "POST", "/api/getCommonCmdList", {}},
        {&add, "GET", "/api/editiorAddSiDeviceCmd",
         identityKeys + QStringList{"customName", "customCmd", "cmdType"}},
        {&remove, "GET", "/api/deleteSiDeviceCmd", identityKeys + QStringList{"customCmd"}},
        {&deploy, "GET", "/mouse/v1/getDeploy", {"sn"}},
        {&region, "GET", "/api/getClientIpAddress", {}},
        {&semantic, "GET", "/dbzy/saapi.json", {"question", "engineid"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Counting from before lets each case find its own request as the last one.
        const qsizetype before = peer.requests().size();
        const auto outcome = runAndWait(*c.scene);
        EXPECT_TRUE(outcome->success) << outcome->result.message().toStdString();
        ASSERT_EQ(peer.requests().size(), before + 1);
        const MakerServerPeer::Request &request = peer.requests().last();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.path, c.path);
        QStringList expectedKeys = c.queryKeys;
        expectedKeys.sort();
        // query is a QMap, so its keys come back sorted and the expected list is sorted to match.
        EXPECT_EQ(request.query.keys(), expectedKeys);
        EXPECT_EQ(request.header("content-type"), "text/html;charset=utf-8");
        EXPECT_TRUE(request.body.isEmpty());
    }
    // Besides the five values from testIdentity, the request carries channelName MIVO.
    EXPECT_EQ(peer.requests("/api/getSiDeviceCmdList").value(0).query,
              (QMap<QString, QString>{{"vid", "4660"},
                                      {"pid", "22136"},
                                      {"sn", "mivo0123456789ab"},
                                      {"channelName", "MIVO"},
                                      {"macAddr", "02:1A:2B:3C:4D:5E"},
                                      {"clientversion", "0.1.0"}}));
    EXPECT_EQ(peer.requests("/api/getCommonCmdList").value(0).header("content-length"), "0");
    // The serial number is placed into the address, so the raw query is exactly sn= followed by
    // it.
    EXPECT_EQ(peer.requests("/mouse/v1/getDeploy").value(0).rawQuery, "sn=mivo0123456789ab");
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

// Text with quotes, percent signs, reserved URL characters, emoji or CJK must arrive decoded
// exactly as sent. The peer's echo of customCmd must also come back unchanged in the result.
TEST_F(SceneRequestExecutorTest, ParameterTextArrivesUnchanged) {
    const QStringList texts = {
        "it's \"quoted\"", "100% sure & done=yes", "a+b c#d?e/f", "🎉 emoji", "打开我的文档", "semi;colon[0]",
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        MVAddCommandScene add(testIdentity);
        QVariantMap parameters = testIdentity().parameters();
        parameters.insert({{"customName", "/tmp/" + text}, {"customCmd", text}, {"cmdType", "file"}});
        add.setMyParameters(parameters);
        const auto outcome = runAndWait(add);
        EXPECT_TRUE(outcome->success);
        EXPECT_EQ(peer.requests().last().query.value("customCmd"), text);
        EXPECT_EQ(peer.requests().last().query.value("customName"), "/tmp/" + text);
        EXPECT_EQ(outcome->result.value().toObject().value("customCmd").toString(), text);
    }
    // A serial number goes into the address itself, which is escaped as a whole.
    MVGetDeployScene deploy(testIdentity);
    deploy.setSn("mivo 50%#x");
    runAndWait(deploy);
    EXPECT_EQ(peer.requests().last().query.value("sn"), "mivo 50%#x");
    EXPECT_TRUE(peer.problems().isEmpty()) << peer.problems().join('\n').toStdString();
}

// queryStringFromParameters escapes = & ' # % and space but leaves -_.~/? as they are.
// percentEncodeForQuery also leaves = & and ' alone. Both turn space into %20, % into %25, # into
// %23 and non-ASCII into UTF-8 bytes, as 中 becomes %E4%B8%AD.
TEST(SceneRequestEncoding, EscapesLikeTheServerDecodes) {
    struct Case {
        QString text;
        QByteArray query;
        QByteArray address;
    };
    const Case cases[] = {
        {"plain-text_1.0~", "plain-text_1.0~", "plain-text_1.0~"},
        {"a b", "a%20b", "a%20b"},
        {"x=1&y=2", "x%3D1%26y%3D2", "x=1&y=2"},
        {"it's", "it%27s", "it's"},
        {"50%", "50%25", "50%25"},
        {"/path?q", "/path?q", "/path?q"},
        {"#frag", "%23frag", "%23frag"},
        {"中", "%E4%B8%AD", "%E4%B8%AD"},
        {"🎉", "%F0%9F%8E%89", "%F0%9F%8E%89"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(SceneRequestExecutor::queryStringFromParameters({{"k", c.text}}), "k=" + c.query);
        EXPECT_EQ(SceneRequestExecutor::percentEncodeForQuery(c.text), c.address);
    }
    // Parameters come out sorted by key. true becomes 1, a list repeats its key with escaped [], a
    // map nests as key[subkey] and a null value leaves the bare key.
    EXPECT_EQ(SceneRequestExecutor::queryStringFromParameters({{"b", 2},
                                                               {"a", true},
                                                               {"list", QVariantList{"x", "y"}},
                                                               {"map", QVariantMap{{"k", "v"}}},
                                                               {"n", {}}}),
              "a=1&b=2&list%5B%5D=x&list%5B%5D=y&map%5Bk%5D=v&n");
}

// All cases run at once on separate scripted paths /case/N. Each must then have had exactly one
// callback whose success, code, localized domain or value matches the table.
TEST_F(SceneRequestExecutorTest, AnswersAreReadAsTheSceneSays) {
    const auto reply = [](int status, const QByteArray &contentType, const QByteArray &body) {
        return MakerServerPeer::Reply::with(status, contentType, body);
    };
    struct Case {
        const char *name;
        int type;
        MakerServerPeer::Reply reply;
        bool success;
        qint64 code;      // failures
        QString domain;   // failures; empty: not checked
        QJsonValue value; // successes
    };
    const QJsonObject listAnswer{{"rc", 0}, {"data", QJsonArray{QJsonObject{{"cmdWord", "w"}}}}};
    // Type 0 returns the whole answer without looking at rc, but a bare scalar fails. Type 1
    // returns the whole object unless rc reads as a non-zero code, which becomes the error code,
    // with msg as the domain or a default text when msg is missing or not a string. Type 2 applies
    // the same rc check and returns data, undefined when absent. Type 4 walks
    // semantic[0].pars[0].value, returns an empty array it meets on the way and fails with -3 on
    // any other shape.
    const Case cases[] = {
        {"envelope ok",
         1,
         reply(200, "application/json", R"({"rc":0,"data":[{"cmdWord":"w"}]})"),
         true,
         0,
         {},
         listAnswer},
        {"envelope rc 3",
         1,
         reply(200, "application/json", R"({"rc":3,"msg":"设备不存在"})"),
         false,
         3,
         "设备不存在",
         {}},
        {"no rc is success",
         1,
         reply(200, "text/json", R"({"data":[]})"),
         true,
         0,
         {},
         QJsonObject{{"data", QJsonArray()}}},
        {"rc as text", 1, reply(200, "text/plain", R"({"rc":"7","msg":"x"})"), false, 7, "x", {}},
        {"rc text without digits",
         1,
         reply(200, "text/plain", R"({"rc":"ok"})"),
         true,
         0,
         {},
         QJsonObject{{"rc", "ok"}}},
        {"rc null",
         1,
         reply(200, "application/json", R"({"rc":null})"),
         true,
         0,
         {},
         QJsonObject{{"rc", QJsonValue::Null}}},
        {"rc object",
         1,
         reply(200, "application/json", R"({"rc":{"a":1}})"),
         false,
         -3,
         "服务器数据格式错误",
         {}},
        {"rc without msg", 1, reply(200, "application/json", R"({"rc":5})"), false, 5, "系统错误", {}},
        {"msg wrong type",
         1,
         reply(200, "application/json", R"({"rc":5,"msg":[1]})"),
         false,
         5,
         "系统错误",
         {}},
        {"bare array, enveloped",
         1,
         reply(200, "application/json", "[1,2]"),
         false,
         -3,
         "服务器数据格式错误",
         {}},
        {"bare array, whole answer",
         0,
         reply(200, "application/json", "[1,2]"),
         true,
         0,
         {},
         QJsonArray{1, 2}},
        {"whole answer ignores rc",
         0,
         reply(200, "text/html", R"({"rc":9})"),
         true,
         0,
         {},
         QJsonObject{{"rc", 9}}},
        {"data object",
         2,
         reply(200, "application/json", R"({"rc":0,"data":{"id":1}})"),
         true,
         0,
         {},
         QJsonObject{{"id", 1}}},
        {"data missing",
         2,
         reply(200, "application/json", R"({"rc":0})"),
         true,
         0,
         {},
         QJsonValue::Undefined},
        {"data with rc 2",
         2,
         reply(200, "application/json", R"({"rc":2,"msg":"m","data":{}})"),
         false,
         2,
         "m",
         {}},
        {"semantic value",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":[{"pars":[{"value":"X"}]}]})"),
         true,
         0,
         {},
         "X"},
        {"semantic empty",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":[]})"),
         true,
         0,
         {},
         QJsonArray()},
        {"pars empty",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":[{"pars":[]}]})"),
         true,
         0,
         {},
         QJsonArray{QJsonObject{{"pars", QJsonArray()}}}},
        {"semantic not array",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":{"pars":[]}})"),
         false,
         -3,
         {},
         {}},
        {"semantic missing", 4, reply(200, "application/json", R"({"rc":0})"), false, -3, {}, {}},
        {"pars not array",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":[{"pars":"v"}]})"),
         false,
         -3,
         {},
         {}},
        {"pars without value",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":[{"pars":[{}]}]})"),
         false,
         -3,
         {},
         {}},
        {"semantic element not object",
         4,
         reply(200, "application/json", R"({"rc":0,"semantic":[3]})"),
         false,
         -3,
         {},
         {}},
        {"semantic rc",
         4,
         reply(200, "application/json", R"({"rc":4003,"msg":"engine"})"),
         false,
         4003,
         "engine",
         {}},
        {"HTTP 404", 1, reply(404, "text/html", "<html>nope</html>"), false, 404, {}, {}},
        {"HTTP 500 with JSON", 1, reply(500, "application/json", R"({"rc":0})"), false, 500, {}, {}},
        {"content type xml", 1, reply(200, "text/xml", R"({"rc":0})"), false, -1016, {}, {}},
        {"no content type", 1, reply(200, "", R"({"rc":0})"), false, -1016, {}, {}},
        {"empty body", 1, reply(200, "application/json", ""), false, -2, "系统错误", {}},
        {"blank body", 1, reply(200, "application/json", " "), false, -2, "系统错误", {}},
        {"empty body, any type", 1, reply(200, "image/png", ""), false, -2, "系统错误", {}},
        {"not JSON", 1, reply(200, "text/plain", "hello"), false, 3840, {}, {}},
        {"truncated JSON", 1, reply(200, "application/json", R"({"rc":0,"data":[)"), false, 3840, {}, {}},
        {"JSON scalar", 0, reply(200, "application/json", "42"), false, 3840, {}, {}},
    };

    // Every request is started before any wait, so all are in flight together. index keeps each
    // path paired with its case.
    std::vector<std::shared_ptr<Outcome>> outcomes;
    int index = 0;
    for (const Case &c : cases) {
        const QString path = QStringLiteral("/case/%1").arg(index++);
        peer.script(path, c.reply);
        outcomes.push_back(run(ShortScene(path, c.type)));
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(outcomes.begin(), outcomes.end(), [](const auto &o) { return o->calls > 0; });
    }));
    settle();
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        const Case &c = cases[i];
        const Outcome &outcome = *outcomes[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.success, c.success) << outcome.result.message().toStdString();
        if (c.success) {
            EXPECT_EQ(outcome.result.kind(), SceneResult::Kind::Value);
            EXPECT_EQ(outcome.result.value(), c.value);
        } else {
            EXPECT_TRUE(outcome.result.isError());
            EXPECT_EQ(outcome.result.code(), c.code);
            EXPECT_FALSE(outcome.result.domain().isEmpty());
            if (!c.domain.isEmpty()) {
                // The expected domain is the localized form of the table's text, so the check
                // holds under any translation.
                EXPECT_EQ(outcome.result.domain(), XLTLocalizedString::xltAppLocalizedString(c.domain));
            }
        }
    }
}

// When the reachability check says no, nothing is sent. The failure is still reported once, later
// and through the event loop, as a localized text result.
TEST_F(SceneRequestExecutorTest, UnreachableNetworkSendsNothing) {
    reachable = false;
    auto outcome = run(MVCustomInstructionScene(testIdentity));
    // The callback never runs inside the call.
    EXPECT_EQ(outcome->calls, 0);
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    EXPECT_FALSE(outcome->success);
    EXPECT_EQ(outcome->result.kind(), SceneResult::Kind::Text);
    EXPECT_EQ(outcome->result.text(), XLTLocalizedString::xltAppLocalizedString("请检查网络"));
    reachable = true;
    settle();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_EQ(peer.requests().size(), 1); // only the settling request
}

// Listening on port 0 and closing again yields a local port with nobody on it. The refused
// connection must surface as ConnectionRefusedError with a non-empty domain.
TEST_F(SceneRequestExecutorTest, ConnectionRefusedIsATransportError) {
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString address = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    closed.close();
    SceneRequestExecutor refused(
        &session, [] { return true; }, SceneServers{address, address});
    auto outcome = std::make_shared<Outcome>();
    refused.httpRequestWithScene(MVCustomInstructionScene(testIdentity), recordInto(outcome));
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    EXPECT_FALSE(outcome->success);
    EXPECT_EQ(outcome->result.code(), QNetworkReply::ConnectionRefusedError);
    EXPECT_FALSE(outcome->result.domain().isEmpty());
}

// A server that never answers fails with TimeoutError after its one-second limit. One that answers
// after a delay within its five-second limit succeeds, and one that hangs up fails. Each gets
// exactly one callback.
TEST_F(SceneRequestExecutorTest, SilentServerTimesOutAndLateAnswerCounts) {
    peer.script("/silent", MakerServerPeer::Reply::silence());
    peer.script("/slow", MakerServerPeer::Reply::with(200, "application/json", R"({"rc":0})", 200));
    peer.script("/hangup", MakerServerPeer::Reply::hangUp());
    auto silent = run(ShortScene("/silent", 1, 1));
    auto slow = run(ShortScene("/slow", 1, 5));
    auto hangup = run(ShortScene("/hangup", 1, 5));
    ASSERT_TRUE(waitUntil([&] { return silent->calls > 0 && slow->calls > 0 && hangup->calls > 0; }, 10000));
    settle();
    EXPECT_EQ(silent->calls, 1);
    EXPECT_FALSE(silent->success);
    EXPECT_EQ(silent->result.code(), QNetworkReply::TimeoutError);
    EXPECT_EQ(slow->calls, 1);
    EXPECT_TRUE(slow->success);
    EXPECT_EQ(hangup->calls, 1);
    EXPECT_FALSE(hangup->success);
    EXPECT_TRUE(hangup->result.isError());
}

// The 20000-entry answer is over 2 MiB and must be read whole under the default limit. Lowering
// the limit to 1 MiB makes the same answer fail with AnswerTooLarge, still with a single callback.
TEST_F(SceneRequestExecutorTest, HugeAnswersAreReadOrCutOff) {
    QJsonArray commands;
    for (int i = 0; i < 20000; ++i)
        commands.append(
            MakerServerPeer::command("website", QStringLiteral("命令%1").arg(i), "https://example.org"));
    const QByteArray big =
        QJsonDocument(QJsonObject{{"rc", 0}, {"data", commands}}).toJson(QJsonDocument::Compact);
    ASSERT_GT(big.size(), 2 * 1024 * 1024);
    peer.script("/big", MakerServerPeer::Reply::with(200, "application/json", big));
    // Sanitizer builds need a while to move and parse this much.
    auto read = runAndWait(ShortScene("/big", 1), 60000);
    EXPECT_TRUE(read->success);
    EXPECT_EQ(read->result.value().toObject().value("data").toArray().size(), 20000);

    executor->setMaximumAnswerSize(1024 * 1024);
    auto cut = runAndWait(ShortScene("/big", 1), 60000);
    EXPECT_FALSE(cut->success);
    EXPECT_EQ(cut->result.code(), SceneAnswerReader::AnswerTooLarge);
    settle();
    EXPECT_EQ(cut->calls, 1);
}

// A request with no server address and one with a CR LF in a header value both fail with
// BadRequest through a later callback. The peer sees only the settling request.
TEST_F(SceneRequestExecutorTest, UnbuildableRequestsFailWithoutSending) {
    class BadHeaderScene : public MVNetBaseScene {
    public:
        using MVNetBaseScene::MVNetBaseScene;
        // The CR LF would start a new header line inside the request, so this scene's request must
        // fail before sending.
        QVariantMap requestHeader() const override { return {{"X-Test", "a\r\nInjected: yes"}}; }
    };
    SceneRequestExecutor noServer(
        &session, [] { return true; }, SceneServers{});
    auto noAddress = std::make_shared<Outcome>();
    noServer.httpRequestWithScene(MVCustomInstructionScene(testIdentity), recordInto(noAddress));
    auto badHeader = run(BadHeaderScene(testIdentity));
    EXPECT_EQ(noAddress->calls + badHeader->calls, 0);
    ASSERT_TRUE(waitUntil([&] { return noAddress->calls > 0 && badHeader->calls > 0; }));
    for (const auto &outcome : {noAddress, badHeader}) {
        EXPECT_FALSE(outcome->success);
        EXPECT_EQ(outcome->result.code(), SceneAnswerReader::BadRequest);
    }
    settle();
    EXPECT_EQ(peer.requests().size(), 1);
}

// Destroying the executor while a request waits on a silent server ends that request with a single
// failing callback. A fresh executor is built only so settle can run.
TEST_F(SceneRequestExecutorTest, RequestsInFlightEndOnceWhenTheExecutorGoes) {
    peer.script("/silent", MakerServerPeer::Reply::silence());
    auto outcome = run(ShortScene("/silent", 1));
    // Waiting until the peer has seen the request ensures it is really in flight when the executor
    // is destroyed.
    ASSERT_TRUE(waitUntil([&] { return !peer.requests("/silent").isEmpty(); }));
    executor.reset();
    ASSERT_TRUE(waitUntil([&] { return outcome->calls > 0; }));
    EXPECT_FALSE(outcome->success);
    executor = std::make_unique<SceneRequestExecutor>(
        &session, [] { return true; }, SceneServers{peer.baseUrl(), peer.baseUrl()});
    settle();
    EXPECT_EQ(outcome->calls, 1);
}

} // namespace
