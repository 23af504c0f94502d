/*
 * Checks the single-instance handshake over a local socket kept in a given directory.
 * tryBecomePrimary lets the first launch claim the server; later launches call notifyPrimary, and
 * the first one then emits openRequested. Further cases cover unrelated bytes on the socket, an
 * ordinary file left at the server's path, and notifyPrimary with no first launch, which must
 * return false.
 */
#include "app/SingleInstance.h"
#include "Wait.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(SingleInstance, LaterLaunchAsksTheFirstForItsWindow) {
    QTemporaryDir dir;
    const QString directory = dir.filePath(QStringLiteral("tarvo"));
    SingleInstance first(directory);
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy opened(&first, &SingleInstance::openRequested);

    SingleInstance second(directory);
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(second.notifyPrimary());
    ASSERT_TRUE(waitUntil([&] { return opened.size() == 1; }));
    // The directory created for the socket must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(directory) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
}

TEST(SingleInstance, IgnoresOtherTalkOnTheSocket) {
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy opened(&first, &SingleInstance::openRequested);

    // Each connection sends bytes other than a later launch's request and then disconnects; none
    // of them may emit openRequested.
    for (const QByteArray &junk : {QByteArray("close\n"), QByteArray(4096, 'o'), QByteArray("open")}) {
        QLocalSocket socket;
        socket.connectToServer(first.serverName());
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::ConnectedState; }));
        socket.write(junk);
        socket.disconnectFromServer();
        ASSERT_TRUE(waitUntil([&] { return socket.state() == QLocalSocket::UnconnectedState; }));
    }
    // A proper request afterwards still works, and is the only one counted.
    SingleInstance later(dir.path());
    EXPECT_TRUE(later.notifyPrimary());
    ASSERT_TRUE(waitUntil([&] { return opened.size() >= 1; }));
    // One more event pass lets any late emission arrive before the count must be exactly one.
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.size(), 1);
}

TEST(SingleInstance, SocketLeftByACrashedLaunchDoesNotBlockTheNextOne) {
    QTemporaryDir dir;
    SingleInstance probe(dir.path());
    // An empty ordinary file at the server's path leaves something behind there, as a crashed
    // launch would.
    QFile stale(probe.serverName());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy opened(&first, &SingleInstance::openRequested);
    SingleInstance second(dir.path());
    EXPECT_TRUE(second.notifyPrimary());
    EXPECT_TRUE(waitUntil([&] { return opened.size() == 1; }));
}

TEST(SingleInstance, NobodyToTellWithoutAFirstLaunch) {
    QTemporaryDir dir;
    SingleInstance alone(dir.path());
    EXPECT_FALSE(alone.notifyPrimary(200));
}
