// The real application end to end: scripts/demo.sh runs tarvo with virtual devices and offline
// recognition, the virtual mouse as a receiver of kind 6 streaming real speech as its SBC
// audio, and checks what the result window holds and what the typing key typed.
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

// A new user on an English system, nothing configured: English is the recognition language
// because the offline recogniser serves it, and the typing key types what it recognised.
TEST(VoiceSessionEndToEnd, EnglishSystemWithNothingConfiguredTypesTheWords) {
    ASSERT_TRUE(QFile::exists(EndToEnd::kSpeech)) << "pocketsphinx-testdata is missing";
    const QString expected = QStringLiteral("go forward ten meters");
    const EndToEnd::DemoRun demo =
        EndToEnd::runDemo(EndToEnd::firstStartDemoEnvironment("en_US.UTF-8", expected));
    const QString &output = demo.output;
    ASSERT_TRUE(demo.finished) << output.toStdString();
    EXPECT_EQ(demo.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("pasteboard:        ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("output: paste Control+V [0a 04 a1 01 19 00 00 00]")))
        << output.toStdString();
    EXPECT_EQ(output.count(QStringLiteral("output: paste")), 1) << output.toStdString();
}

// Mandarin chosen, nothing configured and no Mandarin model: no session, the indicator says so
// and nothing is typed.
TEST(VoiceSessionEndToEnd, MandarinWithNothingConfiguredIsNotSetUp) {
    const QString said = QStringLiteral("Speech not set up");
    QProcessEnvironment environment = EndToEnd::firstStartDemoEnvironment("en_US.UTF-8", said);
    environment.insert(QStringLiteral("TARVO_DEMO_LANGUAGE"), QStringLiteral("0"));
    const EndToEnd::DemoRun demo = EndToEnd::runDemo(environment);
    const QString &output = demo.output;
    ASSERT_TRUE(demo.finished) << output.toStdString();
    EXPECT_EQ(demo.exitCode, 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("indicator:         ") + said)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("recognised:        (nothing)"))) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("output: paste"))) << output.toStdString();
}
