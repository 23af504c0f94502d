// tarvo's side of the assistant helper against an in-process stand-in of the helper: what crosses
// the channel, what does not, and how a helper that misbehaves, ends or never starts is met.
#include "assistant/client/AssistantClient.h"
#include "ManualClock.h"
#include "ManualScheduler.h"
#include "Wait.h"
#include "app/XLTLocalizedString.h"
#include "assistant/client/AssistantChannel.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Its scheme, host and port make up the only origin the device-query test expects to be answered.
constexpr auto kBase = "https://assistant.example:8443/ai-assistant/";
// Returned by the serialNumber collaborator and expected back as the data of a getSn answer.
constexpr auto kSerialNumber = "0a1b2c3d4e5f";

// The helper as tarvo meets it: connects when started, records what it is sent, and answers as
// the test makes it.
struct FakeHelper {
    // Connect opens a channel to the client's socket, EndAtOnce reports the process ended on a
    // later event-loop pass without connecting, and Hang neither connects nor ends.
    enum class Start { Connect, EndAtOnce, Hang };

    // channel is a QPointer, so this does nothing once the channel has already been destroyed.
    ~FakeHelper() { delete channel; }

    Start start = Start::Connect;
    // Counted separately so the tests can tell retries apart from stops.
    int starts = 0;
    int stops = 0;
    QPointer<QLocalSocket> socket;
    QPointer<AssistantChannel> channel;
    QList<QPair<QString, QJsonObject>> received;
    // The end callback the client passed at the last start; kill() and EndAtOnce invoke it.
    std::function<void()> ended;
    // Read from the socket path at the moment of starting; the tests expect only owner read and
    // write bits.
    QFile::Permissions channelPermissions;

    AssistantClient::StartHelper starter() {
        // Serves as the client's start function: it takes the socket path and the end callback,
        // and returns the Stop function the client calls to stop the process.
        return [this](const QString &path, std::function<void()> whenEnded) -> AssistantClient::Stop {
            ++starts;
            channelPermissions = QFileInfo(path).permissions();
            ended = std::move(whenEnded);
            if (start == Start::EndAtOnce)
                QMetaObject::invokeMethod(qApp, ended, Qt::QueuedConnection);
            if (start == Start::Connect) {
                // A restart replaces any channel left from the previous start.
                delete channel;
                socket = new QLocalSocket;
                socket->connectToServer(path);
                // Waits up to 5 s so the connection exists before the start function returns.
                socket->waitForConnected(5000);
                channel = new AssistantChannel(socket);
                QObject::connect(channel, &AssistantChannel::messageReceived,
                                 [this](const QString &op, const QJsonObject &m) {
                                     received.append({op, m});
                                 });
            }
            // Stopping only counts; it neither closes the channel nor reports an end.
            return [this] { ++stops; };
        };
    }
    // Dies as a killed program does: its line drops, then its process is reported ended.
    void kill() {
        delete channel;
        if (ended)
            ended();
    }
    bool closedByTarvo() {
        // A close from the client's side shows as the channel gone or no longer open.
        return waitUntil([&] { return !channel || !channel->isOpen(); });
    }
    // Keeps arrival order, so last() is the newest message of that operation.
    QList<QJsonObject> messages(const QString &op) const {
        QList<QJsonObject> found;
        for (const auto &[name, message] : received) {
            if (name == op)
                found.append(message);
        }
        return found;
    }
    bool got(const QString &op, int count = 1) {
        // Succeeds once at least count messages of that operation have arrived, and fails if
        // waitUntil gives up first.
        return waitUntil([&] { return messages(op).size() >= count; });
    }
};

class AssistantClientTest : public ::testing::Test {
protected:
    // Time comes from the manual clock and scheduler, so timeouts pass only when a test advances
    // them; an empty base is used for the unconfigured case.
    AssistantClient::Collaborators collaborators(const QString &base = QString::fromLatin1(kBase)) {
        return {
            .baseUrl = base,
            .pageKey = QStringLiteral("GMIWJYEFBMKBVGDSQQJFBG"),
            .serialNumber = [] { return QString::fromLatin1(kSerialNumber); },
            .mouseType = [] { return qint64(2); },
            .hardwareAddress = [] { return QStringLiteral("02:1A:2B:3C:4D:5E"); },
            .clock = clock,
            .scheduler = scheduler,
            .toast = [this](const QString &text) { toasts.append(text); },
            .channelFolder = folder.filePath(QStringLiteral("tarvo")),
            .startHelper = helper.starter(),
        };
    }
    // A connected helper that was asked to show the window.
    void showAndConnect() {
        client.showWebView();
        ASSERT_TRUE(waitUntil([&] { return client.connected(); }));
        ASSERT_TRUE(helper.got(QStringLiteral("show")));
    }

    QTemporaryDir folder;
    // A fixed starting time in milliseconds, so anything the client derives from the clock is
    // repeatable.
    ManualClock clock{1'700'000'000'987};
    ManualScheduler scheduler{clock};
    QStringList toasts;
    FakeHelper helper;
    // Declared after the members its collaborators refer to, so it is built after them and
    // destroyed before them.
    AssistantClient client{collaborators()};
};

TEST_F(AssistantClientTest, FirstShowingStartsTheHelperWithTheSignedAddress) {
    // Must reach the helper as aiPress in the show message.
    client.setIsAiPress(true);
    showAndConnect();
    EXPECT_EQ(helper.starts, 1);
    const QJsonObject show = helper.messages(QStringLiteral("show")).first();
    // The show message carries the client's full URL in its encoded form.
    EXPECT_EQ(show.value(QLatin1String("url")).toString(), client.getUrl().toString(QUrl::FullyEncoded));
    EXPECT_TRUE(show.value(QLatin1String("url")).toString().startsWith(QLatin1String(kBase)));
    EXPECT_TRUE(show.value(QLatin1String("aiPress")).toBool());

    // Later showings reuse it; the channel is private to the user.
    client.showWebView();
    ASSERT_TRUE(helper.got(QStringLiteral("show"), 2));
    EXPECT_EQ(helper.starts, 1);
    const QFileInfo channelFolder(folder.filePath(QStringLiteral("tarvo")));
    // The folder must deny group and other reads and other execute, and the socket must allow only
    // owner read and write, with owner write present.
    EXPECT_EQ(channelFolder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
    EXPECT_EQ(helper.channelPermissions &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              0);
    EXPECT_TRUE(helper.channelPermissions & QFile::WriteOwner);

    // The inject message must carry the v1 envelope with the payload and callback as given, and
    // arrive before the close that follows.
    client.injectJsCode(QStringLiteral("{\"a\":1}"), QStringLiteral("window.answer"));
    client.closeWebView();
    ASSERT_TRUE(helper.got(QStringLiteral("close")));
    EXPECT_EQ(helper.messages(QStringLiteral("inject")).value(0),
              (QJsonObject{{"v", 1},
                           {"op", QStringLiteral("inject")},
                           {"payload", QStringLiteral("{\"a\":1}")},
                           {"callback", QStringLiteral("window.answer")}}));
}

TEST_F(AssistantClientTest, UnconfiguredAssistantStartsNothing) {
    AssistantClient unconfigured(collaborators(QString()));
    unconfigured.showWebView();
    EXPECT_EQ(helper.starts, 0);
    EXPECT_EQ(toasts, QStringList{XLTLocalizedString::xltAppLocalizedString("未设置AI助手地址")});
}

TEST_F(AssistantClientTest, DeviceQueryIsAnsweredOnlyForTheConfiguredAssistantsOrigin) {
    showAndConnect();
    struct Case {
        const char *origin;
        bool answered;
    };
    // Only an exact scheme, host and port match is answered, with the host compared
    // case-insensitively; a missing port, another scheme, a longer host and non-URL origins are
    // refused.
    const Case cases[] = {
        {"https://assistant.example:8443", true},
        {"https://ASSISTANT.example:8443", true},
        {"https://assistant.example", false},
        {"http://assistant.example:8443", false},
        {"https://assistant.example.evil:8443", false},
        {"https://evil.example:8443", false},
        {"", false},
        {"null", false},
        {"file:///etc/passwd", false},
    };
    int answers = 0;
    qint64 id = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.origin);
        ++id;
        helper.channel->send(
            QStringLiteral("deviceQuery"),
            {{"id", id}, {"origin", QString::fromLatin1(c.origin)}, {"request", QStringLiteral("getSn")}});
        // A valid query behind each case: once its answer is there, the case's answer would be too.
        helper.channel->send(QStringLiteral("deviceQuery"),
                             {{"id", -id}, {"origin", QStringLiteral("https://assistant.example:8443")}});
        // A refused query gets no answer at all, so only the trailing query's answer is added;
        // after the first two cases, for example, answers is 2 + 2 = 4.
        answers += c.answered ? 2 : 1;
        ASSERT_TRUE(helper.got(QStringLiteral("deviceAnswer"), answers));
        const QList<QJsonObject> replies = helper.messages(QStringLiteral("deviceAnswer"));
        // Answers must follow sending order, so the last one belongs to the trailing query.
        EXPECT_EQ(replies.last().value(QLatin1String("id")).toInteger(), -id);
        if (c.answered) {
            const QJsonObject reply = replies.at(replies.size() - 2);
            EXPECT_EQ(reply.value(QLatin1String("id")).toInteger(), id);
            EXPECT_EQ(reply.value(QLatin1String("reply")).toObject(),
                      (QJsonObject{{"message", QStringLiteral("获取成功")},
                                   {"code", 0},
                                   {"data", QString::fromLatin1(kSerialNumber)},
                                   {"request", QStringLiteral("getSn")}}));
        }
    }
    // Refused queries must leave the channel open, unlike the malformed messages in the next test.
    EXPECT_TRUE(client.connected());
}

TEST_F(AssistantClientTest, MalformedOrOversizedMessagesCloseTheChannelWithoutHarm) {
    // Each message is a 4-byte big-endian length followed by that many bytes of JSON.
    const auto frame = [](const QByteArray &body) {
        QByteArray header(4, '\0');
        qToBigEndian(quint32(body.size()), header.data());
        return header + body;
    };
    QByteArray oversizedHeader(4, '\0');
    qToBigEndian(quint32(AssistantChannel::kMaxMessageBytes + 1), oversizedHeader.data());
    struct Case {
        const char *name;
        QByteArray bytes;
    };
    // Every case breaks the framing or the envelope: a length over the limit, bytes that are not a
    // JSON object, a wrong or missing version, a missing or unknown operation, or a device query
    // with no id.
    const Case cases[] = {
        {"oversized length", oversizedHeader + QByteArray(64, 'x')},
        {"huge length", QByteArray("\xff\xff\xff\xff", 4)},
        {"not JSON", frame("{\"v\":1,\"op\":")},
        {"array", frame("[1,2,3]")},
        {"other version", frame(R"({"v":2,"op":"shown"})")},
        {"no version", frame(R"({"op":"shown"})")},
        {"no operation", frame(R"({"v":1})")},
        {"unknown operation", frame(R"({"v":1,"op":"typeKeys","text":"rm -rf"})")},
        {"query without number",
         frame(R"({"v":1,"op":"deviceQuery","origin":"https://assistant.example:8443"})")},
    };
    int starts = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh connection, because the client closed the previous one.
        showAndConnect();
        EXPECT_EQ(helper.starts, ++starts);
        helper.socket->write(c.bytes);
        ASSERT_TRUE(helper.closedByTarvo());
        EXPECT_TRUE(waitUntil([&] { return !client.connected(); }));
        EXPECT_EQ(helper.messages(QStringLiteral("deviceAnswer")).size(), 0);
        // Ends the old process so that the next showAndConnect starts a new one.
        helper.kill();
        helper.received.clear();
    }
    // Sending never exceeds the bound either.
    EXPECT_FALSE(
        AssistantChannel::encode(QStringLiteral("inject"),
                                 {{"payload", QString(AssistantChannel::kMaxMessageBytes, QLatin1Char('a'))}})
            .has_value());
    // Closing the channel over bad input must stay silent to the user.
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(AssistantClientTest, EndedHelperStartsAgainOnTheNextShowing) {
    QSignalSpy ended(&client, &AssistantClient::helperEnded);
    // Killed, and ended on its own after its window stayed closed.
    for (const bool idle : {false, true}) {
        SCOPED_TRACE(idle ? "idle" : "killed");
        showAndConnect();
        const int starts = helper.starts;
        if (idle) {
            helper.channel->send(QStringLiteral("exiting"));
            helper.channel->flush();
        }
        helper.kill();
        ASSERT_TRUE(waitUntil([&] { return ended.size() == 1; }));
        EXPECT_FALSE(client.connected());
        EXPECT_EQ(helper.starts, starts); // not before the user asks

        showAndConnect();
        EXPECT_EQ(helper.starts, starts + 1);
        // A close from the helper's side must also read as disconnected.
        helper.channel->close();
        ASSERT_TRUE(waitUntil([&] { return !client.connected(); }));
        helper.kill();
        // Cleared so that the next round again waits for exactly one end.
        ended.clear();
    }
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(AssistantClientTest, HelperThatCannotStartIsTriedThreeTimesThenTheUserIsTold) {
    const QString failure = XLTLocalizedString::xltAppLocalizedString("打开失败");
    struct Case {
        const char *name;
        FakeHelper::Start start;
    };
    for (const Case &c : {Case{"ends at once", FakeHelper::Start::EndAtOnce},
                          Case{"never connects", FakeHelper::Start::Hang}}) {
        SCOPED_TRACE(c.name);
        helper.start = c.start;
        helper.starts = 0;
        helper.stops = 0;
        toasts.clear();
        bool typed = false;
        client.showWebView();
        client.whenShown([&] { typed = true; });
        // Each pass waits for another start or for the failure toast; for Hang the connect timeout
        // is advanced first, since only the manual scheduler lets that time pass.
        for (int i = 0; i < AssistantClient::kMostFailedStarts && toasts.isEmpty(); ++i) {
            if (c.start == FakeHelper::Start::Hang)
                scheduler.advance(AssistantClient::kConnectTimeoutMs);
            // The result is ignored; the loop condition and the checks after the loop decide the
            // outcome.
            waitUntil([&] { return helper.starts > i + 1 || !toasts.isEmpty(); }, 2000);
        }
        ASSERT_EQ(toasts, QStringList{failure});
        EXPECT_EQ(helper.starts, AssistantClient::kMostFailedStarts);
        if (c.start == FakeHelper::Start::Hang) {
            // Every start that timed out must also have been stopped, so stops equals starts.
            EXPECT_EQ(helper.stops, AssistantClient::kMostFailedStarts);
        }
        EXPECT_TRUE(typed); // what was said is not held back by a window that never comes
        EXPECT_FALSE(client.connected());
    }
    // The user asking again tries again.
    helper.start = FakeHelper::Start::Connect;
    showAndConnect();
}

TEST_F(AssistantClientTest, TypingWaitsForTheWindowsFocusAtMostTwoSeconds) {
    bool typed = false;
    // Nothing shown: nothing to wait for.
    client.whenShown([&] { typed = true; });
    EXPECT_TRUE(typed);

    showAndConnect();
    typed = false;
    client.whenShown([&] { typed = true; });
    // With a window shown, the callback now waits for a shown message that reports focus.
    EXPECT_FALSE(typed);
    helper.channel->send(QStringLiteral("shown"), {{"focused", true}});
    ASSERT_TRUE(waitUntil([&] { return typed; }));

    client.showWebView();
    ASSERT_TRUE(helper.got(QStringLiteral("show"), 2));
    typed = false;
    client.whenShown([&] { typed = true; });
    // One ms short of kShownWaitMs keeps it waiting; the last ms releases it without any shown
    // message.
    scheduler.advance(AssistantClient::kShownWaitMs - 1);
    EXPECT_FALSE(typed);
    scheduler.advance(1);
    EXPECT_TRUE(typed);
}

} // namespace
