/*
 * Holds one libsbc encoder, set up in the constructor and released in the destructor, and cuts PCM
 * into 256-byte blocks that must each encode to exactly one 32-byte frame.
 */
#include "SbcFrameEncoder.h"

SbcFrameEncoder::SbcFrameEncoder() {
    // Initialised with default flags; the fields below then replace the library defaults.
    sbc_init(&m_sbc, 0);
    m_sbc.frequency = SBC_FREQ_16000;
    m_sbc.blocks = SBC_BLK_16;
    m_sbc.subbands = SBC_SB_8;
    m_sbc.mode = SBC_MODE_MONO;
    m_sbc.allocation = SBC_AM_LOUDNESS;
    m_sbc.bitpool = 12;
    m_sbc.endian = SBC_LE;
}

SbcFrameEncoder::~SbcFrameEncoder() {
    sbc_finish(&m_sbc);
}

QList<QByteArray> SbcFrameEncoder::encode(QByteArrayView pcm) {
    QList<QByteArray> frames;
    // Example: 301 bytes give 300 usable, so two blocks: 256 bytes, then 44 bytes padded with 212
    // zero bytes.
    const qsizetype usable = pcm.size() - pcm.size() % 2;
    for (qsizetype offset = 0; offset < usable; offset += kPcmBytesPerFrame) {
        QByteArray block =
            pcm.sliced(offset, std::min<qsizetype>(kPcmBytesPerFrame, usable - offset)).toByteArray();
        block.append(kPcmBytesPerFrame - block.size(), '\0');
        QByteArray frame(kFrameBytes, '\0');
        ssize_t written = 0;
        const ssize_t consumed =
            sbc_encode(&m_sbc, block.constData(), block.size(), frame.data(), frame.size(), &written);
        // Encoding stops at the first block that does not produce exactly one full frame, and only
        // the frames made so far are returned.
        if (consumed != kPcmBytesPerFrame || written != kFrameBytes)
            break;
        frames << frame;
    }
    return frames;
}
