/*
 * Exercises MVHttpRequestManager against a local HttpTestPeer. Feedback uploads run through the
 * sendFeedback helper and are checked byte by byte as multipart forms. Failures come from an HTTP
 * error status, an oversized answer, a closed port or a missing log file. Reachability changes are
 * fed in directly and recorded by a callback, and usage events are captured from the Qt message
 * handler to show they are only logged.
 */
#include "cloud/MVHttpRequestManager.h"
#include "HttpTestPeer.h"
#include "Wait.h"
#include "cloud/MVStatisticalEventModel.h"
#include "platform/net/PrimaryInterface.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace {
struct Outcome {
    std::optional<QJsonValue> answer;
    std::optional<QString> error;
    bool done() const { return answer || error; }
};

// Starts one feedback upload and waits until either callback has stored its result. The callbacks
// write into the local outcome, which is returned by value.
Outcome sendFeedback(MVHttpRequestManager &manager, const QMap<QString, QString> &parameters) {
    Outcome outcome;
    manager.httpSendFeedbackWithParameters(
        parameters, [&](const QJsonValue &answer) { outcome.answer = answer; },
        [&](const QString &error) { outcome.error = error; });
    // Uses EXPECT rather than ASSERT because gtest's ASSERT needs a void function. On time-out the
    // test goes on with an empty Outcome and fails on its own checks.
    EXPECT_TRUE(waitUntil([&] { return outcome.done(); }));
    return outcome;
}

class FeedbackUpload : public ::testing::Test {
protected:
    void SetUp() override {
        // Forces direct connections, so no application proxy can sit between the manager and the
        // local peer.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(m_dir.isValid());
        // The file on disk gets a timestamp-like name, yet the upload test expects the part to be
        // called name.log.
        m_logPath = m_dir.filePath(QStringLiteral("2026-01-02 03:04:05.log"));
        QFile log(m_logPath);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("Linux 日志\n\nline one\n");
    }

    QTemporaryDir m_dir;
    QString m_logPath;
};
} // namespace

TEST_F(FeedbackUpload, PostsFormFieldsAndLogFileAsMultipart) {
    HttpTestPeer peer(200, "application/json", R"({"rc":0,"msg":"ok"})");
    MVHttpRequestManager manager(peer.baseUrl(), [this] { return m_logPath; });

    const Outcome outcome =
        sendFeedback(manager, {{QStringLiteral("userName"), QStringLiteral("张三")},
                               {QStringLiteral("content"), QStringLiteral("mic & keys")}});

    ASSERT_TRUE(outcome.answer.has_value());
    EXPECT_EQ(outcome.answer->toObject().value(QStringLiteral("msg")).toString(), QStringLiteral("ok"));
    ASSERT_EQ(peer.requests().size(), 1);
    const HttpTestPeer::Request &request = peer.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/addUserFeedback");
    const QByteArray contentType = request.headers.value("content-type");
    EXPECT_TRUE(contentType.startsWith("multipart/form-data")) << contentType.constData();

    const auto parts = parseMultipart(contentType, request.body);
    // Keys are listed alphabetically, not in the order the parameters were given. The log file
    // travels as an extra part named log.
    EXPECT_EQ(parts.keys(), (QList<QByteArray>{"content", "log", "userName"}));
    EXPECT_EQ(parts.value("userName").body, QStringLiteral("张三").toUtf8());
    EXPECT_EQ(parts.value("content").body, "mic & keys");
    const MultipartPart log = parts.value("log");
    // The part's filename is expected to be name.log and its content type the bare word log, not
    // the name or type of the file on disk.
    EXPECT_TRUE(log.disposition.contains("filename=\"name.log\"")) << log.disposition.constData();
    EXPECT_EQ(log.contentType, "log");
    EXPECT_EQ(log.body, QStringLiteral("Linux 日志\n\nline one\n").toUtf8());
}

// Success is decided by the HTTP status alone. A 200 answer that is not JSON, even an empty one,
// succeeds with an undefined value, while 404 and 500 fail even when the body is JSON.
TEST_F(FeedbackUpload, AnswersThatAreNotJsonSucceedWithoutObjectAndErrorsFail) {
    struct Case {
        int status;
        QByteArray body;
        bool succeeds;
    };
    const Case cases[] = {
        {200, "<html>thanks</html>", true},
        {200, "", true},
        {500, "<html>oops</html>", false},
        {404, R"({"rc":1})", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.body.constData());
        HttpTestPeer peer(c.status, "text/html", c.body);
        MVHttpRequestManager manager(peer.baseUrl(), [this] { return m_logPath; });
        const Outcome outcome = sendFeedback(manager, {{QStringLiteral("a"), QStringLiteral("b")}});
        EXPECT_EQ(outcome.answer.has_value(), c.succeeds);
        EXPECT_EQ(outcome.error.has_value(), !c.succeeds);
        if (outcome.answer) {
            // A body that does not parse as JSON yields QJsonValue::Undefined, not null or an
            // empty object.
            EXPECT_TRUE(outcome.answer->isUndefined());
        }
    }
}

// A log path that does not exist is skipped, and the form is still sent with its fields only.
TEST_F(FeedbackUpload, MissingLogFileSendsFormWithoutIt) {
    HttpTestPeer peer(200, "application/json", "{}");
    MVHttpRequestManager manager(peer.baseUrl(),
                                 [this] { return m_dir.filePath(QStringLiteral("gone.log")); });
    const Outcome outcome = sendFeedback(manager, {{QStringLiteral("a"), QStringLiteral("b")}});
    ASSERT_TRUE(outcome.answer.has_value());
    ASSERT_EQ(peer.requests().size(), 1);
    const auto parts =
        parseMultipart(peer.requests().first().headers.value("content-type"), peer.requests().first().body);
    EXPECT_EQ(parts.keys(), (QList<QByteArray>{"a"}));
}

// A body one byte over kMaximumAnswerSize must fail with an error naming the limit, even though
// the status is 200.
TEST_F(FeedbackUpload, OversizedAnswerIsCutOffAndFails) {
    HttpTestPeer peer(200, "application/json", QByteArray(MVHttpRequestManager::kMaximumAnswerSize + 1, ' '));
    MVHttpRequestManager manager(peer.baseUrl(), [this] { return m_logPath; });
    const Outcome outcome = sendFeedback(manager, {{QStringLiteral("a"), QStringLiteral("b")}});
    ASSERT_TRUE(outcome.error.has_value());
    EXPECT_TRUE(outcome.error->contains(QLatin1String("maximum size"))) << outcome.error->toStdString();
}

TEST(FeedbackUploadTransport, UnreachableServerReportsFailure) {
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    QString base;
    {
        // A port that was free a moment ago and has nobody listening now.
        HttpTestPeer closed(200, "text/plain", "");
        // Only the URL outlives the peer. Destroying the peer at the end of this block closes the
        // port before any request is sent.
        base = closed.baseUrl();
    }
    MVHttpRequestManager manager(base, [] { return QString(); });
    const Outcome outcome = sendFeedback(manager, {});
    EXPECT_TRUE(outcome.error.has_value());
    EXPECT_FALSE(outcome.answer.has_value());
}

// Online, Local and Site report true and Disconnected reports false. Unknown is dropped without a
// call, so five changes give four reports.
TEST(Reachability, ReportsChangesAndIgnoresUnknown) {
    using R = QNetworkInformation::Reachability;
    MVHttpRequestManager manager(QString(), {});
    QList<bool> reported;
    manager.reachabilityChanged(R::Disconnected); // no callback yet: nothing to call
    manager.networkStatusChangeCallBack([&](bool reachable) { reported.append(reachable); });
    for (R r : {R::Online, R::Disconnected, R::Unknown, R::Local, R::Site})
        manager.reachabilityChanged(r);
    EXPECT_EQ(reported, (QList<bool>{true, false, true, true}));
}

TEST(Reachability, OnlyARunningMonitorThatSaysDisconnectedMakesItUnreachable) {
    MVHttpRequestManager manager(QString(), {});
    // Before the monitor runs, requests go out whatever its last word was.
    manager.reachabilityChanged(QNetworkInformation::Reachability::Disconnected);
    EXPECT_TRUE(manager.isReachable());
}

namespace {
// Global because a Qt message handler is a plain function pointer and cannot capture state. Each
// test clears it before installing the handler.
QStringList g_messages;
void captureMessage(QtMsgType, const QMessageLogContext &context, const QString &message) {
    g_messages.append(QString::fromLatin1(context.category) + QLatin1Char('|') + message);
}
} // namespace

TEST(UsageEvents, AreLoggedAsOneJsonLineAndNeverAnswered) {
    PrimaryInterface net;
    MVStatisticalEventModel event(net, nullptr);
    event.setEventTypeId(QStringLiteral("8"));
    event.setEventTypeName(QStringLiteral("切换识别语种"));
    // The newline and quotes must be escaped inside the JSON, which keeps the log entry on one
    // line.
    event.setEventInfo(QStringLiteral("English\nline two \"quoted\""));
    MVHttpRequestManager manager(QString(), {});
    bool called = false;

    g_messages.clear();
    // The handler is installed only around this call, so messages from elsewhere in the run are
    // not captured.
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    manager.sendPostRequestWithStatisticalModel(
        event, [&](const QJsonValue &) { called = true; }, [&](const QString &) { called = true; });
    qInstallMessageHandler(previous);
    QCoreApplication::processEvents();

    EXPECT_FALSE(called);
    ASSERT_EQ(g_messages.size(), 1);
    const QString line = g_messages.first();
    EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    const QString prefix = QStringLiteral("tarvo.cloud|usage event ");
    ASSERT_TRUE(line.startsWith(prefix)) << line.toStdString();
    // Everything after the prefix must parse to an object equal to the event's own toJson, so
    // logging adds and drops nothing.
    const QJsonObject logged = QJsonDocument::fromJson(line.mid(prefix.size()).toUtf8()).object();
    EXPECT_EQ(logged, event.toJson());
}

// For this event type the info text is replaced by its length, while other fields such as
// identifyLang are logged as given.
TEST(UsageEvents, TheUsersOwnWordsAreLoggedAsTheirLength) {
    PrimaryInterface net;
    MVStatisticalEventModel event(net, nullptr);
    event.setEventTypeId(QStringLiteral("31"));
    event.setEventTypeName(QStringLiteral("划词翻译事件"));
    event.setEventInfo(QStringLiteral("我的秘密文本"));
    event.setIdentifyLang(QStringLiteral("自动"));
    MVHttpRequestManager manager(QString(), {});

    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    manager.sendPostRequestWithStatisticalModel(event, {}, {});
    qInstallMessageHandler(previous);

    ASSERT_EQ(g_messages.size(), 1);
    EXPECT_FALSE(g_messages.first().contains(QStringLiteral("秘密"))) << g_messages.first().toStdString();
    // The six-character info text appears only as its count.
    EXPECT_TRUE(g_messages.first().contains(QStringLiteral("(6 characters)")));
    EXPECT_TRUE(g_messages.first().contains(QStringLiteral("自动")));
}
