/*
 * Runs recorded speech through the mouse's audio path and returns what the offline recogniser
 * makes of it. The speech is encoded to SBC, cut into receiver-sized chunks and decoded by
 * SBCUtil, and each decoded block is handed to MVSystemAsrService through the receiver PCM hook it
 * installs. The recogniser must be prepared and available before recognition begins, and endAsr
 * comes after the last block so that the final result is delivered.
 */
#pragma once

#include "SbcFrames.h"
#include "Wait.h"
#include "engines/MVSystemAsrService.h"
#include "receiver/SBCUtil.h"

#include <QString>

namespace SpeechThroughTheMouse {

inline const QString kSpeech = QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw");

// What the offline recogniser makes of the speech once it went through the mouse's SBC
// encoding and the application's decoder, fed in receiver-sized packets.
inline QString recognised(const QByteArray &speech) {
    const QByteArray sbc = SbcFrames::encode(speech);
    SBCUtil decoder;
    PcmCallBack receiverPcm;
    MVSystemAsrService::Collaborators c = MVSystemAsrService::defaultCollaborators();
    // Reporting a receiver with audio, and capturing the callback the engine installs, makes the
    // engine take its audio from receiverPcm instead of a microphone.
    c.deviceType = [] { return MVSystemAsrService::kReceiverWithAudio; };
    c.installReceiverPcm = [&receiverPcm](PcmCallBack callback) { receiverPcm = std::move(callback); };
    MVSystemAsrService engine(std::move(c));
    engine.prepareRecognizer(QStringLiteral("en-US"));
    // If the recogniser is not available within 60 seconds, the result is empty.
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
    // Each chunk is 64 bytes, and a tail shorter than that is never decoded.
    constexpr qsizetype kReportBytes = 2 * 32;
    for (qsizetype offset = 0; offset + kReportBytes <= sbc.size(); offset += kReportBytes) {
        if (const auto pcm = decoder.sbc2PCM(sbc.mid(offset, kReportBytes)))
            receiverPcm(*pcm, false);
    }
    engine.endAsr();
    // The wait's result is ignored, so if nothing ends the recognition in time, the text is
    // whatever the finished result set, possibly empty.
    waitUntil([&] { return finished; }, 60000);
    return finalText;
}

} // namespace SpeechThroughTheMouse
