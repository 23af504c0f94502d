// The real application end to end over Bluetooth: scripts/demo.sh runs tarvo with virtual
// devices, the virtual mouse attaches as a Bluetooth mouse, holds the typing key (21) while
// real speech streams in as notifications of SBC frames and lets go (22). The text must reach
// the pasteboard of a real X display and the mouse must be told to paste it.
#include "SpeechThroughTheMouse.h"
#include "Wait.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Runs the demo over Bluetooth with the engine and checks that the mouse typed `expected`.
void runDemo(const char *engine, const QString &expected) {
    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_DEMO_LINK"), QStringLiteral("ble"));
    environment.insert(QStringLiteral("TARVO_DEMO_ENGINE"), QString::fromLatin1(engine));
    environment.insert(QStringLiteral("TARVO_DEMO_EXPECTED"), expected);
    // A private X display, so that the pasteboard is a real one the demo can read back.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral("bash"),
               {QStringLiteral(TARVO_SOURCE_DIR "/scripts/demo.sh"), QStringLiteral(TARVO_BUILD_DIR)});
    ASSERT_TRUE(demo.waitForStarted());
    const bool done = waitUntil([&] { return demo.state() == QProcess::NotRunning; }, 100000);
    const QString output = QString::fromUtf8(demo.readAll());
    if (!done)
        demo.kill();
    ASSERT_TRUE(done) << output.toStdString();
    EXPECT_EQ(demo.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("pasteboard:        ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("write: paste Control+V [0f 05 a1 01 19 01]")))
        << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("write: paste")), 1) << output.toStdString();
}

} // namespace

TEST(BluetoothSessionEndToEnd, OfflineRecognition) {
    QFile file(SpeechThroughTheMouse::kSpeech);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "pocketsphinx-testdata is missing";
    const QString expected = SpeechThroughTheMouse::recognised(file.readAll());
    ASSERT_FALSE(expected.isEmpty());
    runDemo("offline", expected);
}

// The AIUI stand-in answers every utterance with the expected text.
TEST(BluetoothSessionEndToEnd, CloudRecognition) {
    runDemo("aiui", QStringLiteral("go forward ten meters"));
}
