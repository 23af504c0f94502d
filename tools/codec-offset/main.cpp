// Measures the offset of the mouse's codec channel: how far the mouse's SBC coding moves the mean
// of the offline recogniser's cepstra from that of the same speech recorded clean, averaged over
// recordings. It prints the front end it measured with and the offset, as MouseCodecOffset keeps
// them, and each recording's level and the codec path's signal-to-noise ratio, as recorded and
// with the level a microphone's gain stage would give it.
//
//   tarvo-codec-offset [--model FOLDER] [RECORDING...]
//   tarvo-codec-offset --write-codec-audio FOLDER
//
// Without recordings it measures on the transcribed recordings of pocketsphinx-testdata; without
// a model, on the en-US model the recogniser uses. --write-codec-audio writes the transcribed
// recordings as a session hears them through the mouse's codec (NN.raw, 16 kHz s16 mono), with
// `fileids` and `transcription` as sphinxtrain's bw reads them: scripts/build-codec-mllr.sh
// adapts the model to them.
#include "MouseCodecPath.h"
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

// The transcribed recordings through the codec, with the lists bw reads.
int writeCodecAudio(const QString &folder, QTextStream &err) {
    if (!QDir().mkpath(folder)) {
        err << "cannot create " << folder << "\n";
        return 1;
    }
    QByteArray fileids;
    QByteArray transcription;
    int number = 0;
    for (const auto &recording : SpeechRecordings::kAll) {
        QString error;
        const auto speech = PcmFile::read(recording.filePath(), &error);
        if (!speech) {
            err << recording.filePath() << ": " << error << "\n";
            return 1;
        }
        const QByteArray id = QByteArray::number(++number).rightJustified(2, '0');
        QFile out(folder + QLatin1Char('/') + QString::fromLatin1(id) + QStringLiteral(".raw"));
        if (!out.open(QIODevice::WriteOnly) || out.write(throughTheMouseCodec(*speech)) < 0) {
            err << "cannot write " << out.fileName() << "\n";
            return 1;
        }
        fileids += id + '\n';
        transcription += "<s> " + QByteArray(recording.words) + " </s> (" + id + ")\n";
    }
    QFile ids(folder + QStringLiteral("/fileids"));
    QFile text(folder + QStringLiteral("/transcription"));
    if (!ids.open(QIODevice::WriteOnly) || ids.write(fileids) < 0 || !text.open(QIODevice::WriteOnly) ||
        text.write(transcription) < 0) {
        err << "cannot write the lists in " << folder << "\n";
        return 1;
    }
    return 0;
}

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
    const QCommandLineOption writeOption(
        QStringLiteral("write-codec-audio"),
        QStringLiteral(
            "Write the transcribed recordings as heard through the mouse's codec, and bw's lists."),
        QStringLiteral("folder"));
    parser.addOption(writeOption);
    parser.addPositionalArgument(QStringLiteral("recording"),
                                 QStringLiteral("16 kHz s16 mono WAV or raw files."));
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    if (parser.isSet(writeOption))
        return writeCodecAudio(parser.value(writeOption), err);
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
    ps_free(decoder);
    return 0;
}
