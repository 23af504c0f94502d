// Measures the offset of the mouse's codec channel: how far the mouse's SBC coding moves the mean
// of the offline recogniser's cepstra from that of the same speech recorded clean, averaged over
// recordings. It prints the front end it measured with and the offset, as MouseCodecOffset keeps
// them.
//
//   tarvo-codec-offset [--model FOLDER] [RECORDING...]
//
// Without recordings it measures on the transcribed recordings of pocketsphinx-testdata; without
// a model, on the en-US model the recogniser uses.
#include "MouseCodecPath.h"
#include "PcmFile.h"
#include "SpeechRecordings.h"
#include "engines/MouseCodecOffset.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <vector>

namespace {

// The mean of the cepstra the decoder's front end computes for the speech: the frames its
// voice activity detection keeps, which are those the live mean follows.
std::vector<double> meanCepstrum(fe_t *fe, const QByteArray &pcm) {
    const int width = fe_get_output_size(fe);
    constexpr int kBlockFrames = 256;
    auto **cepstra = static_cast<mfcc_t **>(ckd_calloc_2d(kBlockFrames, size_t(width), sizeof(mfcc_t)));
    std::vector<double> sum(size_t(width), 0.0);
    qint64 frames = 0;
    auto add = [&](int32 count) {
        for (int32 f = 0; f < count; ++f)
            for (int c = 0; c < width; ++c)
                sum[size_t(c)] += double(cepstra[f][c]);
        frames += count;
    };
    fe_start_utt(fe);
    const auto *samples = reinterpret_cast<const int16 *>(pcm.constData());
    size_t left = size_t(pcm.size() / 2);
    while (left > 0) {
        int32 count = kBlockFrames;
        if (fe_process_frames(fe, &samples, &left, cepstra, &count, nullptr) < 0)
            break;
        add(count);
    }
    int32 count = 0;
    fe_end_utt(fe, cepstra[0], &count);
    add(count);
    ckd_free_2d(cepstra);
    for (double &value : sum)
        value /= double(std::max<qint64>(frames, 1));
    return sum;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the cepstral offset of the mouse's codec channel."));
    parser.addHelpOption();
    const QCommandLineOption modelOption(QStringLiteral("model"),
                                         QStringLiteral("The pocketsphinx model folder (default: en-US)."),
                                         QStringLiteral("folder"));
    parser.addOption(modelOption);
    parser.addPositionalArgument(QStringLiteral("recording"),
                                 QStringLiteral("16 kHz s16 mono WAV or raw files."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto model = parser.isSet(modelOption) ? SpeechModelLocator::modelIn(parser.value(modelOption))
                                                 : SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    if (!model) {
        err << "no speech model found\n";
        return 1;
    }
    QStringList recordings = parser.positionalArguments();
    if (recordings.isEmpty()) {
        for (const auto &recording : SpeechRecordings::kAll)
            recordings << recording.filePath();
    }

    err_set_logfp(nullptr);
    ps_decoder_t *decoder =
        PocketSphinxRecognizer::initDecoder(PocketSphinxRecognizer::decoderArguments(*model));
    if (!decoder) {
        err << "the speech model in " << model->acousticModel << " does not load\n";
        return 1;
    }
    fe_t *fe = ps_get_fe(decoder);
    std::vector<double> offset;
    int measured = 0;
    for (const QString &path : recordings) {
        QString error;
        const auto speech = PcmFile::read(path, &error);
        if (!speech) {
            err << path << ": " << error << "\n";
            ps_free(decoder);
            return 1;
        }
        const std::vector<double> clean = meanCepstrum(fe, *speech);
        const std::vector<double> coded = meanCepstrum(fe, throughTheMouseCodec(*speech));
        offset.resize(clean.size(), 0.0);
        out << path.section(QLatin1Char('/'), -1) << ":";
        for (size_t i = 0; i < clean.size(); ++i) {
            offset[i] += coded[i] - clean[i];
            out << " " << QString::number(coded[i] - clean[i], 'f', 2);
        }
        out << "\n";
        ++measured;
    }
    out << "front end: " << MouseCodecOffset::frontEndOf(ps_get_config(decoder)) << "\n";
    out << "offset:";
    for (double value : offset)
        out << " " << QString::number(value / measured, 'f', 2);
    out << "\n";
    ps_free(decoder);
    return 0;
}
