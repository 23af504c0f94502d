/*
 * Launches the built tarvo on a private X server, with a GNOME desktop claimed, an isolated
 * session and GDK_GL unset. Once its log reports the start, the test reads the process's memory
 * mappings and terminates it. It skips when tarvo, Xvfb or GTK theming is absent, and otherwise
 * fails if a Mesa GLX library or a DRI driver is mapped.
 */
#include "PrivateXServer.h"
#include "TarvoProcess.h"
#include "Wait.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// On a GTK desktop Qt themes tarvo through GTK; GTK's start must not bring an OpenGL driver along.
TEST(GtkDesktopLaunch, MapsNoOpenGlDriver) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    PrivateXServer xserver;
    if (!xserver.start())
        GTEST_SKIP() << "Xvfb is not installed";
    QTemporaryDir dir;
    QProcessEnvironment env = isolatedSession(dir);
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xserver.display()));
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    env.remove(QStringLiteral("GDK_GL"));
    const auto logText = [&] { return launchLog(dir); };

    QProcess tarvo;
    tarvo.setProcessEnvironment(env);
    tarvo.start(tarvoPath(), {});
    ASSERT_TRUE(waitUntil([&] { return logText().contains("started; log file"); }, 20000))
        << logText().constData();
    // The mappings are read while tarvo still runs; once it exits there is nothing left to read.
    const QByteArray maps = processMappings(tarvo.processId());
    tarvo.terminate();
    waitUntil([&] { return tarvo.state() == QProcess::NotRunning; }, 20000);
    // Without libgtk-3 mapped, GTK never started, so the absence of GL libraries would prove
    // nothing.
    if (!maps.contains("libgtk-3"))
        GTEST_SKIP() << "Qt's GTK theme is not installed";
    EXPECT_FALSE(maps.contains("libGLX_mesa")) << "GDK opened GLX";
    EXPECT_FALSE(maps.contains("_dri.so")) << "an OpenGL driver is mapped";
}
