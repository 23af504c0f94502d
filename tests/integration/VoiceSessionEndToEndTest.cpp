// The real application end to end: scripts/demo.sh runs tarvo with virtual devices and offline
// recognition, the virtual mouse as a receiver of kind 6 streaming real speech as its SBC
// audio, and checks what the result window holds.
#include "EndToEnd.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(VoiceSessionEndToEnd, SpeechFromTheVirtualMouseEndsUpInTheResultWindow) {
    ASSERT_TRUE(QFile::exists(EndToEnd::kSpeech)) << "pocketsphinx-testdata is missing";
    // The words spoken in the recording, not what some recogniser made of them.
    const QString expected = QStringLiteral("go forward ten meters");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_DEMO_SPEECH"), EndToEnd::kSpeech);
    environment.insert(QStringLiteral("TARVO_DEMO_EXPECTED"), expected);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const EndToEnd::DemoRun demo = EndToEnd::runDemo(environment);
    const QString &output = demo.output;
    ASSERT_TRUE(demo.finished) << output.toStdString();
    EXPECT_EQ(demo.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("recognised:        ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("result window:     ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("output: request device info [0a 04 a0 00 00 00 00 00]")))
        << output.toStdString();
}

// The AIUI stand-in sends its words only after the end of the audio, as real services do: the
// release must wait for them, then type them through the receiver's paste frame.
TEST(VoiceSessionEndToEnd, CloudWordsThatArriveAfterTheReleaseAreTyped) {
    const QString expected = QStringLiteral("go forward ten meters");
    const EndToEnd::DemoRun demo =
        EndToEnd::runDemo(EndToEnd::typingDemoEnvironment("usb", "aiui", expected));
    const QString &output = demo.output;
    ASSERT_TRUE(demo.finished) << output.toStdString();
    EXPECT_EQ(demo.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("pasteboard:        ") + expected)) << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("output: paste Control+V")), 1) << output.toStdString();
}
