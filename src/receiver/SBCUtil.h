#pragma once

#include <QByteArray>
#include <optional>
#include <sbc/sbc.h>

// Decodes the mouse's SBC microphone frames (32 bytes each: 16 kHz, mono, 16 blocks,
// 8 subbands, bitpool 12) into signed 16-bit little-endian mono PCM. One decoder state
// lives for the whole process; main thread only.
class SBCUtil {
public:
    static constexpr int kFrameBytes = 32;
    static constexpr int kOutputCapacity = 3840;

    static SBCUtil &shareInstance();

    SBCUtil();
    ~SBCUtil();
    SBCUtil(const SBCUtil &) = delete;
    SBCUtil &operator=(const SBCUtil &) = delete;

    // None for empty input or when any 32-byte piece fails to decode; a trailing piece
    // shorter than 32 bytes is ignored, so input under 32 bytes gives an empty result.
    std::optional<QByteArray> sbc2PCM(const QByteArray &data);

private:
    bool decodeFrame(const quint8 *frame, QByteArray &pcm);

    sbc_t m_sbc{};
    bool m_ready = false;
    unsigned char m_output[kOutputCapacity];
};
