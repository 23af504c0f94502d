#pragma once

#include "SbcFrames.h"
#include "Wait.h"
#include "engines/MVSystemAsrService.h"
#include "receiver/SBCUtil.h"

#include <QProcess>
#include <QString>

// What the end-to-end tests share: the test speech and the demo script as a child process.
namespace EndToEnd {

inline const QString kSpeech = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");

// What the offline recogniser makes of the speech once it went through the mouse's SBC
// encoding and the application's decoder, fed in receiver-sized packets.
inline QString recognisedThroughTheMouse(const QByteArray &speech) {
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

struct DemoRun {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Runs scripts/demo.sh on this build with the given environment, for at most 100 s.
inline DemoRun runDemo(const QProcessEnvironment &environment) {
    QProcess demo;
    demo.setProcessEnvironment(environment);
    demo.setProcessChannelMode(QProcess::MergedChannels);
    demo.start(QStringLiteral("bash"),
               {QStringLiteral(TARVO_SOURCE_DIR "/scripts/demo.sh"), QStringLiteral(TARVO_BUILD_DIR)});
    DemoRun run;
    if (!demo.waitForStarted())
        return run;
    run.finished = waitUntil([&] { return demo.state() == QProcess::NotRunning; }, 100000);
    run.output = QString::fromUtf8(demo.readAll());
    if (!run.finished)
        demo.kill();
    run.exitCode = demo.exitCode();
    return run;
}

} // namespace EndToEnd
