// The real application end to end over Bluetooth: scripts/demo.sh runs tarvo with virtual
// devices, the virtual mouse attaches as a Bluetooth mouse, holds the typing key (21) while
// real speech streams in as notifications of SBC frames and lets go (22). The text must reach
// the pasteboard of a real X display and the mouse must be told to paste it.
#include "EndToEnd.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Runs the demo over Bluetooth with the engine and checks that the mouse typed `expected`.
void expectTypedThroughTheMouse(const char *engine, const QString &expected) {
    const EndToEnd::DemoRun demo =
        EndToEnd::runDemo(EndToEnd::typingDemoEnvironment("ble", engine, expected));
    const QString &output = demo.output;
    ASSERT_TRUE(demo.finished) << output.toStdString();
    EXPECT_EQ(demo.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("pasteboard:        ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("write: paste Control+V [0f 05 a1 01 19 01]")))
        << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("write: paste")), 1) << output.toStdString();
}

} // namespace

// What the offline recogniser hears through the mouse is checked by the receiver's end-to-end
// test; here the demo's own expectation keeps the run within its time.
TEST(BluetoothSessionEndToEnd, OfflineRecognition) {
    ASSERT_TRUE(QFile::exists(EndToEnd::kSpeech)) << "pocketsphinx-testdata is missing";
    expectTypedThroughTheMouse("offline", QStringLiteral("go forward ten meters"));
}

// The AIUI stand-in answers every utterance with the expected text.
TEST(BluetoothSessionEndToEnd, CloudRecognition) {
    expectTypedThroughTheMouse("aiui", QStringLiteral("go forward ten meters"));
}
