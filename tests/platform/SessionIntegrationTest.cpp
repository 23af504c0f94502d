/*
 * Covers two session helpers. AutostartEntry writes or removes a desktop entry that launches a
 * given executable, and DistributedNotificationCenter posts a named D-Bus signal carrying a
 * string. The autostart cases check the Exec quoting on its own, then a full enable, check and
 * disable cycle in a temporary folder whose config/autostart parents do not exist beforehand. The
 * notification cases post on one private-bus connection, receive on another, and check that a
 * connection that is not connected makes post return false.
 */
#include "PrivateBus.h"
#include "Wait.h"
#include "platform/session/AutostartEntry.h"
#include "platform/session/DistributedNotificationCenter.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AutostartEntry, QuotesTheExecutableForTheExecLine) {
    struct Case {
        QString executable;
        QString exec;
    };
    // The expected values are raw literals. Inside the added double quotes, a dollar, double
    // quote, backtick or backslash each gets a doubled backslash in front, and a percent sign is
    // doubled. A real newline is written as the two characters backslash and n. Spaces pass
    // through unchanged.
    const Case cases[] = {
        {QStringLiteral("/usr/bin/tarvo"), QStringLiteral(R"("/usr/bin/tarvo")")},
        {QStringLiteral("/opt/My Apps/tarvo"), QStringLiteral(R"("/opt/My Apps/tarvo")")},
        {QStringLiteral("/home/a$b/100%/tarvo"), QStringLiteral(R"("/home/a\\$b/100%%/tarvo")")},
        {QStringLiteral(R"(/tmp/"q"/back\slash/`t`)"),
         QStringLiteral(R"("/tmp/\\"q\\"/back\\\\slash/\\`t\\`")")},
        {QStringLiteral("/tmp/new\nline"), QStringLiteral(R"("/tmp/new\nline")")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.executable.toStdString());
        EXPECT_EQ(AutostartEntry::quotedExec(c.executable), c.exec);
    }
}

TEST(AutostartEntry, EnablingWritesTheEntryAndDisablingRemovesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/autostart/tarvo.desktop"));
    // The autostart folder is created by setEnabled, since the temporary directory starts empty.
    const AutostartEntry entry(path, QStringLiteral("/opt/tarvo/bin/tarvo"));

    EXPECT_TRUE(entry.setEnabled(true));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("[Desktop Entry]\n"));
    EXPECT_TRUE(text.contains("\nType=Application\n"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/tarvo/bin/tarvo\"\n"));
    EXPECT_TRUE(entry.isEnabled());

    EXPECT_TRUE(entry.setEnabled(false));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(entry.setEnabled(false)) << "already gone is fine";
}

TEST(DistributedNotificationCenter, PostsASignalCarryingTheObject) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isValid());
    QDBusConnection listener = bus.connect(QStringLiteral("listener"));
    // Any slot taking one string will do as the receiving end.
    QLabel received;
    // An empty service matches the signal from any sender. The slot receives the signal's single
    // string argument, which must be the object that was passed to post.
    ASSERT_TRUE(listener.connect(QString(), QLatin1String(DistributedNotificationCenter::kPath),
                                 QLatin1String(DistributedNotificationCenter::kInterface),
                                 QStringLiteral("TerminateAppHelperNotificationName"), &received,
                                 SLOT(setText(QString))));

    DistributedNotificationCenter center(bus.connect(QStringLiteral("poster")));
    EXPECT_TRUE(
        center.post(QStringLiteral("TerminateAppHelperNotificationName"), QStringLiteral("org.tarvo.Tarvo")));
    // Delivery is asynchronous, so the label text is polled rather than checked right after post.
    EXPECT_TRUE(waitUntil([&] { return received.text() == QLatin1String("org.tarvo.Tarvo"); }));
}

TEST(DistributedNotificationCenter, WithoutBusPostsNothing) {
    DistributedNotificationCenter center(QDBusConnection(QStringLiteral("tarvo-no-such-connection")));
    EXPECT_FALSE(center.post(QStringLiteral("TerminateAppHelperNotificationName"), QStringLiteral("x")));
}
