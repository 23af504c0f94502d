/*
 * Starts the built tarvo in an isolated session against a private headless weston compositor, with
 * DISPLAY aimed at an X display where no server answers. It then checks, from the merged process
 * output and the session's log files, that tarvo reported falling back to native Wayland, finished
 * starting and is still running. The test is skipped when tarvo is not built or weston cannot be
 * started.
 */
#include "PrivateWaylandCompositor.h"
#include "TarvoProcess.h"
#include "Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// On a Wayland desktop whose XWayland refuses the connection, Tarvo starts on the native
// Wayland platform instead of aborting, and says what works there.
TEST(WaylandLaunch, AnXDisplayThatRefusesFallsBackToNativeWayland) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    QTemporaryDir dir;
    const QProcessEnvironment base = isolatedSession(dir);
    // The compositor's socket is created in the child's own runtime folder, so the bare socket
    // name put into WAYLAND_DISPLAY resolves there for tarvo.
    const QString runtimeDir = base.value(QStringLiteral("XDG_RUNTIME_DIR"));
    PrivateWaylandCompositor weston;
    if (!weston.startWeston(runtimeDir))
        GTEST_SKIP() << "weston with its headless back-end is not available";

    QProcessEnvironment env = base;
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), weston.socketName());
    // No X server answers on this display.
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":65431"));
    env.insert(QStringLiteral("TARVO_KEYSTROKES"), QStringLiteral("dry"));
    QProcess tarvo;
    tarvo.setProcessEnvironment(env);
    tarvo.setProcessChannelMode(QProcess::MergedChannels);
    tarvo.start(tarvoPath(), {});

    const QString logDir = dir.filePath(QStringLiteral("xdg_data_home/Tarvo/Documents/Log"));
    QByteArray output;
    // readAll consumes what it returns, so output keeps everything read so far; the log folder is
    // rescanned on each call because the log file's name is not known in advance.
    auto said = [&] {
        output += tarvo.readAll();
        QByteArray text = output;
        for (const QString &name : QDir(logDir).entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(QDir(logDir).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    };
    EXPECT_TRUE(waitUntil(
        [&] {
            return said().contains("running natively on Wayland (the X display refused the connection)") &&
                   said().contains("started; log file");
        },
        20000))
        << said().constData();
    // A process that aborted after printing the messages would fail here.
    EXPECT_EQ(tarvo.state(), QProcess::Running) << said().constData();

    tarvo.terminate();
    EXPECT_TRUE(waitUntil([&] { return tarvo.state() == QProcess::NotRunning; }, 20000));
}
