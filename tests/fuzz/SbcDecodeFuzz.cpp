// Arbitrary bytes into the SBC decoder and the level measurement: no crash, no read past
// the input, and a result only of whole 16-bit samples, at most 128 per 32-byte piece.
#include "FuzzSeeds.h"
#include "SbcFrames.h"
#include "receiver/MVAudioObjectManager.h"
#include "receiver/SBCUtil.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A copy of exactly `size` bytes, so that a read past the input is a heap overflow.
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QByteArray> pcm = SBCUtil::shareInstance().sbc2PCM(input);
    if (size == 0 && pcm)
        std::abort();
    if (pcm) {
        if (pcm->size() % 2 != 0 || pcm->size() > qsizetype(size / 32) * 256)
            std::abort();
        MVAudioObjectManager::sharedManager().isQuite(*pcm);
    }
    MVAudioObjectManager::sharedManager().isQuite(input);
    return 0;
}

std::vector<std::string> tarvoFuzzSeeds() {
    const QByteArray frames = SbcFrames::toneFrames(4);
    return {frames.toStdString(), frames.left(32).toStdString(), frames.left(70).toStdString()};
}
