// Measures the offset of the mouse's codec channel: how far the mouse's SBC coding moves the mean
// of the offline recogniser's cepstra from that of the same speech recorded clean, averaged over
// recordings. It prints the front end it measured with and the offset, as MouseCodecOffset keeps
// them, and each recording's level and the codec path's signal-to-noise ratio, as recorded and
// with the level a microphone's gain stage would give it.
//
//   tarvo-codec-offset [--model FOLDER] [--write-transform FILE] [RECORDING...]
//
// Without recordings it measures on the recordings of pocketsphinx-testdata; without a model, on
// the en-US model the recogniser uses. --write-transform also fits the map of the codec's
// spectra onto clean cepstra on those recordings and writes it (Tarvo ships the one fitted on all
// the test recordings: src/engines/speech/mouse-codec.transform).
#include "MouseCodecFit.h"
#include "PcmFile.h"
#include "SpeechRecordings.h"
#include "engines/MouseCodecOffset.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fe.h>
#include <vector>

namespace {

const qint16 *samplesOf(const QByteArray &pcm) {
    return reinterpret_cast<const qint16 *>(pcm.constData());
}

// Root mean square of the 20 ms blocks loud enough to be speech (within 30 dB of the loudest
// block), in dB of full scale, and the peak.
struct Level {
    double activeDbfs = -120;
    double peakDbfs = -120;
};

Level levelOf(const QByteArray &pcm) {
    constexpr qsizetype kBlock = 320;
    const qsizetype n = pcm.size() / 2;
    const qint16 *s = samplesOf(pcm);
    std::vector<double> blocks;
    int peak = 0;
    for (qsizetype start = 0; start + kBlock <= n; start += kBlock) {
        double sum = 0;
        for (qsizetype i = start; i < start + kBlock; ++i) {
            sum += double(s[i]) * s[i];
            peak = std::max(peak, std::abs(int(s[i])));
        }
        blocks.push_back(sum / kBlock);
    }
    Level level;
    if (blocks.empty() || peak == 0)
        return level;
    const double loudest = *std::max_element(blocks.begin(), blocks.end());
    double sum = 0;
    int count = 0;
    for (double power : blocks) {
        if (power >= loudest / 1000.0) {
            sum += power;
            ++count;
        }
    }
    level.activeDbfs = 10 * std::log10(sum / count / (32768.0 * 32768.0));
    level.peakDbfs = 20 * std::log10(peak / 32768.0);
    return level;
}

// The speech scaled so that its loudest sample is `peakDbfs`, as a gain stage before the encoder
// would set it.
QByteArray withPeakAt(const QByteArray &pcm, double peakDbfs) {
    const Level level = levelOf(pcm);
    const double gain = std::pow(10.0, (peakDbfs - level.peakDbfs) / 20.0);
    QByteArray scaled(pcm.size(), Qt::Uninitialized);
    auto *out = reinterpret_cast<qint16 *>(scaled.data());
    const qint16 *in = samplesOf(pcm);
    for (qsizetype i = 0; i < pcm.size() / 2; ++i)
        out[i] = qint16(std::clamp(std::lround(in[i] * gain), -32768L, 32767L));
    return scaled;
}

// Signal-to-noise ratio of the codec path in dB: the speech against the difference between the
// speech and what comes out of the decoder, at the codec's delay.
double codecSnr(const QByteArray &clean, const QByteArray &coded) {
    const qsizetype n = std::min(clean.size(), coded.size()) / 2;
    const qint16 *a = samplesOf(clean);
    const qint16 *b = samplesOf(coded);
    double best = -1e300;
    qsizetype delay = 0;
    for (qsizetype lag = 0; lag < 400 && lag < n; ++lag) {
        double dot = 0;
        for (qsizetype i = 0; i + lag < n; ++i)
            dot += double(a[i]) * b[i + lag];
        if (dot > best) {
            best = dot;
            delay = lag;
        }
    }
    double signal = 0;
    double noise = 0;
    for (qsizetype i = 0; i + delay < n; ++i) {
        signal += double(a[i]) * a[i];
        const double d = double(b[i + delay]) - a[i];
        noise += d * d;
    }
    return noise > 0 ? 10 * std::log10(signal / noise) : 120.0;
}

// The mean of the cepstra the decoder's front end computes for the speech: the frames its
// voice activity detection keeps, which are those the live mean follows.
std::vector<double> meanCepstrum(fe_t *fe, const QByteArray &pcm) {
    const size_t width = size_t(fe_get_output_size(fe));
    const std::vector<float> frames = allCepstra(fe, pcm);
    std::vector<double> mean(width, 0.0);
    for (size_t at = 0; at + width <= frames.size(); at += width) {
        for (size_t c = 0; c < width; ++c)
            mean[c] += double(frames[at + c]);
    }
    for (double &value : mean)
        value /= double(std::max<size_t>(frames.size() / width, 1));
    return mean;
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
    const QCommandLineOption writeOption(
        QStringLiteral("write-transform"),
        QStringLiteral("Fit the map of the codec's spectra onto clean cepstra on the recordings and write it."),
        QStringLiteral("file"));
    parser.addOption(writeOption);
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
    QByteArrayList speeches;
    for (const QString &path : recordings) {
        QString error;
        const auto speech = PcmFile::read(path, &error);
        if (!speech) {
            err << path << ": " << error << "\n";
            ps_free(decoder);
            return 1;
        }
        speeches << *speech;
        const std::vector<double> clean = meanCepstrum(fe, *speech);
        const std::vector<double> coded = meanCepstrum(fe, throughTheMouseCodec(*speech));
        offset.resize(clean.size(), 0.0);
        out << path.section(QLatin1Char('/'), -1) << ":";
        for (size_t i = 0; i < clean.size(); ++i) {
            offset[i] += coded[i] - clean[i];
            out << " " << QString::number(coded[i] - clean[i], 'f', 2);
        }
        constexpr double kGainPeakDbfs = -3.0;
        const Level level = levelOf(*speech);
        const QByteArray raised = withPeakAt(*speech, kGainPeakDbfs);
        out << "\n    level " << QString::number(level.activeDbfs, 'f', 1) << " dBFS (peak "
            << QString::number(level.peakDbfs, 'f', 1) << "), codec SNR "
            << QString::number(codecSnr(*speech, throughTheMouseCodec(*speech)), 'f', 1) << " dB; peak at "
            << kGainPeakDbfs << " dBFS: level " << QString::number(levelOf(raised).activeDbfs, 'f', 1)
            << " dBFS, codec SNR " << QString::number(codecSnr(raised, throughTheMouseCodec(raised)), 'f', 1)
            << " dB\n";
        ++measured;
    }
    out << "front end: " << MouseCodecOffset::frontEndOf(ps_get_config(decoder)) << "\n";
    out << "offset:";
    for (double value : offset)
        out << " " << QString::number(value / measured, 'f', 2);
    out << "\n";
    if (parser.isSet(writeOption)) {
        const auto transform = fitMouseCodecTransform(decoder, speeches);
        if (!transform || !transform->write(parser.value(writeOption))) {
            err << "cannot fit or write the transform\n";
            ps_free(decoder);
            return 1;
        }
        out << "wrote " << parser.value(writeOption) << "\n";
    }
    ps_free(decoder);
    return 0;
}
