#pragma once

#include "MouseCodecPath.h"
#include "engines/MouseCodecOffset.h"
#include "engines/MouseCodecTransform.h"

#include <QByteArrayList>
#include <optional>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/fe.h>
#include <vector>

// SBC's analysis and synthesis filters delay 8-subband audio by 73 samples.
inline constexpr qsizetype kMouseCodecDelaySamples = 73;

// Every frame the front end computes for the speech, `width` coefficients each.
inline std::vector<float> allCepstra(fe_t *fe, const QByteArray &pcm) {
    const int width = fe_get_output_size(fe);
    constexpr int kBlockFrames = 256;
    auto **block = static_cast<mfcc_t **>(ckd_calloc_2d(kBlockFrames, size_t(width), sizeof(mfcc_t)));
    std::vector<float> frames;
    fe_start_utt(fe);
    const auto *samples = reinterpret_cast<const int16 *>(pcm.constData());
    size_t left = size_t(pcm.size() / 2);
    while (left > 0) {
        int32 count = kBlockFrames;
        if (fe_process_frames(fe, &samples, &left, block, &count, nullptr) < 0 || count == 0)
            break;
        frames.insert(frames.end(), block[0], block[0] + count * width);
    }
    int32 count = 0;
    if (fe_end_utt(fe, block[0], &count) >= 0)
        frames.insert(frames.end(), block[0], block[0] + count * width);
    ckd_free_2d(block);
    return frames;
}

// The map of the speech's cepstra through the mouse's codec onto its clean cepstra, for the
// decoder's front end. The frames are compared one by one, so they are computed without the
// front end's silence removal, which could keep different frames of the two versions.
inline std::optional<MouseCodecTransform> fitMouseCodecTransform(ps_decoder_t *decoder,
                                                                 const QByteArrayList &speeches) {
    cmd_ln_t *config = ps_get_config(decoder);
    const QString frontEnd = MouseCodecOffset::frontEndOf(config);
    const bool removesSilence = cmd_ln_boolean_r(config, "-remove_silence");
    cmd_ln_set_boolean_r(config, "-remove_silence", FALSE);
    fe_t *fe = fe_init_auto_r(config);
    cmd_ln_set_boolean_r(config, "-remove_silence", removesSilence);
    if (!fe)
        return std::nullopt;
    const int width = fe_get_output_size(fe);
    MouseCodecTransform::Fit fit(width);
    for (const QByteArray &speech : speeches) {
        const std::vector<float> clean = allCepstra(fe, speech);
        const std::vector<float> coded =
            allCepstra(fe, throughTheMouseCodec(speech).mid(2 * kMouseCodecDelaySamples));
        for (size_t at = 0; at + size_t(width) <= std::min(clean.size(), coded.size()); at += size_t(width))
            fit.add(&coded[at], &clean[at]);
    }
    fe_free(fe);
    return fit.solve(frontEnd);
}
