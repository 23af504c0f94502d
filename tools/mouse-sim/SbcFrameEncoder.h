#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <sbc/sbc.h>

// Encodes 16 kHz s16le mono PCM into the SBC frames the mouse sends: 16 blocks, 8 subbands,
// mono, loudness allocation, bitpool 12, which makes every frame 32 bytes starting 9C 31.
class SbcFrameEncoder {
public:
    static constexpr int kFrameBytes = 32;
    static constexpr int kSamplesPerFrame = 128;
    static constexpr int kPcmBytesPerFrame = kSamplesPerFrame * 2;
    static constexpr int kFrameDurationMs = kSamplesPerFrame * 1000 / 16000; // 8 ms

    SbcFrameEncoder();
    ~SbcFrameEncoder();
    SbcFrameEncoder(const SbcFrameEncoder &) = delete;
    SbcFrameEncoder &operator=(const SbcFrameEncoder &) = delete;

    // One frame per 128 samples; a last partial frame is padded with silence. An odd trailing
    // byte is not a sample and is ignored.
    QList<QByteArray> encode(QByteArrayView pcm);

private:
    sbc_t m_sbc;
};
