// The helper program's end of the channel, with tarvo's end in the test: when the program ends,
// and what it refuses from a peer that is not tarvo as it should be.
#include "assistant/AssistantHelper.h"
#include "AssistantPorts.h"
#include "Wait.h"
#include "assistant/client/AssistantChannel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The helper on one end of a channel, the test as tarvo on the other.
struct HelperRig : AssistantPorts {
    HelperRig() {
        server.listen(dir.filePath(QStringLiteral("channel")));
        auto *socket = new QLocalSocket;
        socket->connectToServer(server.fullServerName());
        socket->waitForConnected(5000);
        waitUntil([&] { return server.hasPendingConnections(); });
        tarvo = new AssistantChannel(server.nextPendingConnection(), &server);
        QObject::connect(tarvo, &AssistantChannel::messageReceived,
                         [this](const QString &op, const QJsonObject &) { received.append(op); });
        helper = std::make_unique<AssistantHelper>(new AssistantChannel(socket, &server),
                                                   collaborators(kBase), [this] { ++quits; });
    }

    static inline const QString kBase = QStringLiteral("https://assistant.example/ai-assistant/");

    QTemporaryDir dir;
    QLocalServer server;
    QPointer<AssistantChannel> tarvo;
    QStringList received;
    int quits = 0;
    std::unique_ptr<AssistantHelper> helper;
};

class AssistantHelperTest : public ::testing::Test, protected HelperRig {};

TEST_F(AssistantHelperTest, EndsOnceTheWindowStayedClosedForFiveMinutes) {
    tarvo->send(QStringLiteral("close"));
    ASSERT_TRUE(waitUntil([&] { return scheduler.pending() > 0; }));
    scheduler.advance(AssistantHelper::kIdleExitMs - 1);
    EXPECT_EQ(quits, 0);
    scheduler.advance(1);
    EXPECT_EQ(quits, 1);
    // tarvo learns that this end was meant, not a crash.
    EXPECT_TRUE(waitUntil([&] { return received.contains(QStringLiteral("exiting")); }));
}

TEST_F(AssistantHelperTest, EndsWhenTarvoIsGone) {
    delete tarvo;
    EXPECT_TRUE(waitUntil([&] { return quits == 1; }));
}

TEST_F(AssistantHelperTest, RefusesWhatTarvoWouldNeverSend) {
    struct Case {
        const char *name;
        const char *op;
        QJsonObject fields;
    };
    const Case cases[] = {
        {"another site", "show", {{"url", QStringLiteral("https://elsewhere.example/#/?key=AI")}}},
        {"not a web address", "show", {{"url", QStringLiteral("file:///etc/passwd")}}},
        {"no address", "show", {}},
        {"script without callback", "inject", {{"payload", QStringLiteral("1")}}},
        {"answer without reply", "deviceAnswer", {{"id", 1}}},
        {"unknown", "typeKeys", {{"text", QStringLiteral("x")}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HelperRig fresh;
        fresh.tarvo->send(QString::fromLatin1(c.op), c.fields);
        EXPECT_TRUE(waitUntil([&] { return fresh.quits == 1; }));
        EXPECT_EQ(fresh.helper->controller().window(), nullptr);
    }
}

} // namespace
