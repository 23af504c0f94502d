// The real application end to end: scripts/demo.sh runs tarvo with virtual devices and offline
// recognition, the virtual mouse as a receiver of kind 6 streaming real speech as its SBC
// audio, and checks what the result window holds.
#include "SbcFrames.h"
#include "Wait.h"
#include "engines/MVSystemAsrService.h"
#include "receiver/SBCUtil.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const QString kSpeech = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");

// What the offline recogniser makes of the speech once it went through the mouse's SBC
// encoding and the application's decoder, fed in receiver-sized packets.
QString recognisedThroughTheMouse(const QByteArray &speech) {
    const QByteArray sbc = SbcFrames::encode(speech);
    SBCUtil decoder;
    PcmCallBack receiverPcm;
    MVSystemAsrService::Collaborators c = MVSystemAsrService::defaultCollaborators();
    c.deviceType = [] { return MVSystemAsrService::kReceiverWithAudio; };
    c.installReceiverPcm = [&receiverPcm](PcmCallBack callback) { receiverPcm = std::move(callback); };
    MVSystemAsrService engine(std::move(c));
    engine.prepareRecognizer(QStringLiteral("en-US"));
    if (!waitUntil([&] { return engine.isRecognizerAvailable(QStringLiteral("en-US")); }, 60000))
        return {};
    QString finalText;
    bool finished = false;
    engine.beginAsrWithRecognitionLanguage(QStringLiteral("en-US"),
                                           [&](bool, const QString &text, bool isLast, qint64 type) {
                                               if (type == AsrRecognitionFinished)
                                                   finalText = text;
                                               finished = finished || isLast;
                                           });
    constexpr qsizetype kReportBytes = 2 * 32;
    for (qsizetype offset = 0; offset + kReportBytes <= sbc.size(); offset += kReportBytes) {
        if (const auto pcm = decoder.sbc2PCM(sbc.mid(offset, kReportBytes)))
            receiverPcm(*pcm, false);
    }
    engine.endAsr();
    waitUntil([&] { return finished; }, 60000);
    return finalText;
}

} // namespace

TEST(VoiceSessionEndToEnd, SpeechFromTheVirtualMouseEndsUpInTheResultWindow) {
    QFile file(kSpeech);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "pocketsphinx-testdata is missing";
    const QString expected = recognisedThroughTheMouse(file.readAll());
    ASSERT_FALSE(expected.isEmpty());

    QProcess demo;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
