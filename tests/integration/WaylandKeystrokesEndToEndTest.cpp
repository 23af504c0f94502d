// The M key's Return function end to end on a wlroots desktop without /dev/uinput: the real
// tarvo, the virtual mouse as a receiver pressing the M key, and the Return reaching the
// focused native Wayland window through the compositor's virtual keyboard.
#include "MouseSim.h"
#include "SwayKeyRecorder.h"
#include "TarvoProcess.h"
#include "Wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WaylandKeystrokesEndToEnd, TheMKeysReturnReachesTheFocusedNativeWindow) {
    if (!QFileInfo::exists(tarvoPath()))
        GTEST_SKIP() << "tarvo is not built";
    SwayKeyRecorder desktop;
    if (const QString why = desktop.start(QStringLiteral(TARVO_KEY_RECORDER)); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();

    QTemporaryDir dir;
    QProcessEnvironment env = isolatedSession(dir);
    // Tarvo's own windows stay off the compositor, so the document keeps the focus whatever
    // the platform does; the keystrokes take their own Wayland connection.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(desktop.socket()));
    const QString socket = dir.filePath(QStringLiteral("devices.sock"));
    QProcess tarvo;
    tarvo.setProcessEnvironment(env);
    tarvo.setProcessChannelMode(QProcess::MergedChannels);
    tarvo.start(tarvoPath(), {QStringLiteral("--virtual-devices=") + socket});
    const QString logDir = dir.filePath(QStringLiteral("xdg_data_home/Tarvo/Documents/Log"));
    QByteArray said;
    auto log = [&] {
        said += tarvo.readAll();
        QByteArray text = said;
        for (const QString &name : QDir(logDir).entryList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(QDir(logDir).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                text += file.readAll();
        }
        return text;
    };
    ASSERT_TRUE(
        waitUntil([&] { return QFileInfo::exists(socket) && log().contains("keystrokes are typed"); }, 20000))
        << log().constData();
    if (!log().contains("keystrokes are typed through the Wayland virtual keyboard"))
        GTEST_SKIP() << "another keystroke backend was chosen (a writable /dev/uinput?)";

    MouseSim mouse;
    mouse.start({QStringLiteral("--socket"), socket});
    ASSERT_TRUE(mouse.attach("attach kind=6"));
    mouse.command("device battery=80 dpi=2 led=1 type=2 devnum=16 sn=123456789abc state=1");
    // The M key's function is Return by default; it is typed on the release.
    mouse.command("press 39");
    mouse.command("release 40");
    EXPECT_TRUE(waitUntil([&] { return desktop.received().contains("key Return\n"); }, 10000))
        << desktop.received().constData() << "\n--- tarvo ---\n"
        << log().constData();
    mouse.stop();
    tarvo.terminate();
    EXPECT_TRUE(waitUntil([&] { return tarvo.state() == QProcess::NotRunning; }, 20000));
}
