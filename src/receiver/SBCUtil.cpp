#include "receiver/SBCUtil.h"

#include "receiver/ReceiverLog.h"

namespace {

// SBC header byte 1: sampling frequency in bits 7-6, channel mode in bits 3-2.
namespace Header {
constexpr quint8 kSync = 0x9C;
constexpr quint8 kFrequencyMask = 0xC0;
constexpr quint8 kFrequency16k = SBC_FREQ_16000 << 6;
constexpr quint8 kModeMask = 0x0C;
constexpr quint8 kModeMono = SBC_MODE_MONO << 2;
} // namespace Header

} // namespace

SBCUtil &SBCUtil::shareInstance() {
    static SBCUtil util;
    return util;
}

SBCUtil::SBCUtil() {
    m_ready = sbc_init(&m_sbc, 0) == 0;
    if (!m_ready)
        qCWarning(lcReceiver) << "SBC decoder could not be initialised";
    m_sbc.endian = SBC_LE;
}

SBCUtil::~SBCUtil() {
    if (m_ready)
        sbc_finish(&m_sbc);
}

std::optional<QByteArray> SBCUtil::sbc2PCM(const QByteArray &data) {
    if (data.isEmpty() || !m_ready)
        return std::nullopt;
    const qsizetype frames = data.size() / kFrameBytes;
    QByteArray pcm;
    pcm.reserve(frames * 256);
    const auto *bytes = reinterpret_cast<const quint8 *>(data.constData());
    for (qsizetype i = 0; i < frames; ++i) {
        if (!decodeFrame(bytes + i * kFrameBytes, pcm))
            return std::nullopt;
    }
    return pcm;
}

bool SBCUtil::decodeFrame(const quint8 *frame, QByteArray &pcm) {
    // The output is declared 16 kHz mono; libsbc would happily decode other rates or stereo
    // into something the engines would misread, so those count as failures.
    if (frame[0] != Header::kSync || (frame[1] & Header::kFrequencyMask) != Header::kFrequency16k ||
        (frame[1] & Header::kModeMask) != Header::kModeMono)
        return false;
    size_t written = 0;
    const ssize_t consumed = sbc_decode(&m_sbc, frame, kFrameBytes, m_output, sizeof m_output, &written);
    if (consumed <= 0 || written == 0)
        return false;
    pcm.append(reinterpret_cast<const char *>(m_output), qsizetype(written));
    return true;
}
