// The real application end to end: scripts/demo.sh runs tarvo with virtual devices and offline
// recognition, the virtual mouse as a receiver of kind 6 streaming real speech as its SBC
// audio, and checks what the result window holds.
#include "Wait.h"

#include <QProcess>
#include <gtest/gtest.h>

TEST(VoiceSessionEndToEnd, SpeechFromTheVirtualMouseEndsUpInTheResultWindow) {
    // The words spoken in the recording, not what some recogniser made of them.
    const QString speech = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");
    const QString expected = QStringLiteral("go forward ten meters");

    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TARVO_DEMO_SPEECH"), speech);
    environment.insert(QStringLiteral("TARVO_DEMO_EXPECTED"), expected);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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
    EXPECT_TRUE(output.contains(QStringLiteral("recognised:        ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("result window:     ") + expected)) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("output: request device info [0a 04 a0 00 00 00 00 00]")))
        << output.toStdString();
}
