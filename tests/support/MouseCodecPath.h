#pragma once

#include "SbcFrameEncoder.h"
#include "receiver/SBCUtil.h"

#include <QByteArray>

// Speech as the application hands it to the recogniser after the mouse's codec: SBC frames as
// the mouse encodes them, two to a receiver audio report, through the application's decoder.
inline QByteArray throughTheMouseCodec(const QByteArray &speech) {
    SbcFrameEncoder encoder;
    SBCUtil decoder;
    const QList<QByteArray> frames = encoder.encode(speech);
    QByteArray pcm;
    for (qsizetype i = 0; i < frames.size(); i += 2) {
        const QByteArray report = frames.mid(i, 2).join();
        if (const auto decoded = decoder.sbc2PCM(report))
            pcm += *decoded;
    }
    return pcm;
}
