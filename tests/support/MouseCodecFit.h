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

// Every frame the front end computes for the speech, `width` values each.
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

// The map of the speech's spectra through the mouse's codec onto its clean cepstra, for the
// decoder's front end. The frames are compared one by one, so they are computed without the
// front end's silence removal, which could keep different frames of the two versions.
inline std::optional<MouseCodecTransform> fitMouseCodecTransform(ps_decoder_t *decoder,
                                                                 const QByteArrayList &speeches) {
    cmd_ln_t *config = ps_get_config(decoder);
    const QString frontEnd = MouseCodecOffset::frontEndOf(config);
    const bool removesSilence = cmd_ln_boolean_r(config, "-remove_silence");
    cmd_ln_set_boolean_r(config, "-remove_silence", FALSE);
    fe_t *cepstral = fe_init_auto_r(config);
    cmd_ln_set_boolean_r(config, "-logspec", TRUE);
    fe_t *spectral = fe_init_auto_r(config);
    cmd_ln_set_boolean_r(config, "-logspec", FALSE);
    cmd_ln_set_boolean_r(config, "-remove_silence", removesSilence);
    std::optional<MouseCodecTransform> transform;
    if (cepstral && spectral) {
        const int cepstra = fe_get_output_size(cepstral);
        const int filters = fe_get_output_size(spectral);
        MouseCodecTransform::Fit fit(filters, cepstra);
        for (const QByteArray &speech : speeches) {
            const std::vector<float> clean = allCepstra(cepstral, speech);
            const std::vector<float> coded =
                allCepstra(spectral, throughTheMouseCodec(speech).mid(2 * kMouseCodecDelaySamples));
            const size_t frames = std::min(clean.size() / size_t(cepstra), coded.size() / size_t(filters));
            for (size_t i = 0; i < frames; ++i)
                fit.add(&coded[i * size_t(filters)], &clean[i * size_t(cepstra)]);
        }
        transform = fit.solve(frontEnd);
    }
    if (cepstral)
        fe_free(cepstral);
    if (spectral)
        fe_free(spectral);
    return transform;
}
