#pragma once

#include <QByteArray>
#include <cmath>
#include <sbc/sbc.h>

// Encodes PCM into the mouse's SBC frames (16 kHz, mono, 16 blocks, 8 subbands, loudness,
// bitpool 12: 32 bytes per 128 samples), so tests and benchmarks feed real frames.
namespace SbcFrames {

inline QByteArray encode(const QByteArray &pcm) {
    sbc_t sbc;
    sbc_init(&sbc, 0);
    sbc.frequency = SBC_FREQ_16000;
    sbc.blocks = SBC_BLK_16;
    sbc.subbands = SBC_SB_8;
    sbc.mode = SBC_MODE_MONO;
    sbc.allocation = SBC_AM_LOUDNESS;
    sbc.bitpool = 12;
    sbc.endian = SBC_LE;
    const qsizetype codeSize = qsizetype(sbc_get_codesize(&sbc));
    QByteArray out;
    unsigned char frame[64];
    for (qsizetype pos = 0; pos + codeSize <= pcm.size(); pos += codeSize) {
        ssize_t written = 0;
        if (sbc_encode(&sbc, pcm.constData() + pos, size_t(codeSize), frame, sizeof frame, &written) > 0)
            out.append(reinterpret_cast<const char *>(frame), qsizetype(written));
    }
    sbc_finish(&sbc);
    return out;
}

// A 440 Hz tone of the given number of 128-sample frames, at 16 kHz.
inline QByteArray tonePcm(int frames, double amplitude = 8000.0) {
    QByteArray pcm;
    for (int i = 0; i < frames * 128; ++i) {
        const auto s = qint16(amplitude * std::sin(2.0 * M_PI * 440.0 * i / 16000.0));
        pcm.append(char(s & 0xFF));
        pcm.append(char((s >> 8) & 0xFF));
    }
    return pcm;
}

inline QByteArray toneFrames(int frames) {
    return encode(tonePcm(frames));
}

} // namespace SbcFrames
