#include "TarvoProcess.h"
#include "Wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Offscreen unless the display is taken away.
QProcessEnvironment sessionIn(const QTemporaryDir &dir, bool display) {
    QProcessEnvironment env = isolatedSession(dir);
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

bool finished(QProcess &process) {
    return waitUntil([&] { return process.state() == QProcess::NotRunning; }, 20000);
}
} // namespace

TEST(Launch, WithoutADisplaySaysSoAndFails) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    QTemporaryDir dir;
    QProcess tarvo;
    tarvo.setProcessEnvironment(sessionIn(dir, false));
    tarvo.start(tarvoPath(), {});
    ASSERT_TRUE(finished(tarvo));
    EXPECT_EQ(tarvo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tarvo.exitCode(), 1);
    const QList<QByteArray> lines = tarvo.readAllStandardError().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().contains("no display")) << lines.first().constData();
    EXPECT_TRUE(lines.first().contains("make demo")) << lines.first().constData();
}

TEST(Launch, SecondLaunchBringsTheFirstForwardAndBothLogIntoTheirFile) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    QTemporaryDir dir;
    const QProcessEnvironment env = sessionIn(dir, true);
    const auto logText = [&] { return launchLog(dir); };

    QProcess first;
    first.setProcessEnvironment(env);
    first.start(tarvoPath(), {});
    // Output goes to a pipe, not a terminal, so it is redirected into the log file.
    ASSERT_TRUE(waitUntil([&] { return logText().contains("started; log file"); }, 20000))
        << logText().constData();
    EXPECT_TRUE(logText().startsWith(QStringLiteral("Linux 日志\n\n").toUtf8()));

    QProcess second;
    second.setProcessEnvironment(env);
    second.start(tarvoPath(), {});
    ASSERT_TRUE(finished(second));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return logText().contains("a later launch asks for the window"); }, 20000))
        << logText().constData();
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("xdg_config_home/autostart/tarvo.desktop"))));

    first.terminate();
    ASSERT_TRUE(finished(first));
}

// A start with nothing set up: the maker's servers are unset, so their requests end at once and
// bring no TLS library in; and nothing recognises offline, so pocketsphinx stays out too.
TEST(Launch, AStartWithNothingSetUpLoadsNeitherTlsNorTheOfflineRecogniser) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    QTemporaryDir dir;
    const auto logText = [&] { return launchLog(dir); };
    QProcessEnvironment env = sessionIn(dir, true);
    // On a Chinese-language start nothing serves the recognition language.
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
    QProcess tarvo;
    tarvo.setProcessEnvironment(env);
    tarvo.start(tarvoPath(), {});
    // The start-up's requests: the network's region and the update feed.
    ASSERT_TRUE(waitUntil(
        [&] {
            const QByteArray log = logText();
            return log.contains("getClientIpAddress\" failed: \"Host api.tarvo-maker.invalid not found") &&
                   log.contains("update feed not reachable: \"Host updates.tarvo-maker.invalid not found");
        },
        20000))
        << logText().constData();
    const QByteArray maps = processMappings(tarvo.processId());
    tarvo.terminate();
    ASSERT_TRUE(finished(tarvo));
    EXPECT_FALSE(maps.contains("libssl")) << "the TLS library is mapped";
    EXPECT_FALSE(maps.contains("libcrypto"));
    EXPECT_FALSE(maps.contains("plugins/tls/"));
    EXPECT_FALSE(maps.contains("libpocketsphinx")) << "the offline recogniser is mapped";
    EXPECT_FALSE(maps.contains("libsphinxbase"));
}
