// Word error rate of the offline recogniser on the transcribed 16 kHz recordings of
// pocketsphinx-testdata, on the clean audio and through the mouse's codec path (SBC frames as
// the mouse encodes them, the application's decoder in receiver-sized reports), side by side:
// through the codec as it comes, and with its spectra mapped onto clean cepstra. Each recording is
// scored with a map fitted on the other eleven only; the map Tarvo ships has heard all twelve and
// is never scored here. Each recording is the first utterance of a freshly loaded recogniser, the
// hardest case: the cepstral mean starts from the model's, or the codec channel's, initial value.
#include "BenchSupport.h"
#include "MouseCodecFit.h"
#include "PcmFile.h"
#include "SpeechRecordings.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"

#include <QStringList>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

QStringList words(const QString &text) {
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Substitutions, deletions and insertions that turn the reference into the hypothesis.
int wordErrors(const QStringList &reference, const QStringList &hypothesis) {
    std::vector<int> row(size_t(hypothesis.size()) + 1);
    for (size_t j = 0; j < row.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= reference.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= hypothesis.size(); ++j) {
            const int substitution = diagonal + (reference[i - 1] == hypothesis[j - 1] ? 0 : 1);
            diagonal = row[size_t(j)];
            row[size_t(j)] = std::min({substitution, row[size_t(j)] + 1, row[size_t(j - 1)] + 1});
        }
    }
    return row.back();
}

// The final text of one utterance on a freshly loaded recogniser; none when no model loads.
std::optional<QString> recognise(const QByteArray &speech, SpeechRecognizer::Channel channel,
                                 const PocketSphinxRecognizer::CodecAdaptation &adaptation) {
    auto recognizer = PocketSphinxRecognizer::create(
        QStringLiteral("en-US"), SpeechModelLocator().modelFor(QStringLiteral("en-US")), adaptation);
    while (!recognizer->isAvailable() && !recognizer->isUnavailable())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!recognizer->isAvailable())
        return std::nullopt;
    std::mutex mutex;
    std::condition_variable done;
    std::optional<QString> final;
    auto task = recognizer->recognitionTask(
        [&](const SpeechRecognizer::Result &r) {
            if (r.kind == SpeechRecognizer::Result::Partial)
                return;
            std::lock_guard lock(mutex);
            final = r.text;
            done.notify_all();
        },
        channel);
    constexpr qsizetype kChunkBytes = 1280; // 40 ms, as the links deliver it
    for (qsizetype offset = 0; offset < speech.size(); offset += kChunkBytes)
        task->appendAudio(speech.mid(offset, kChunkBytes));
    task->endAudio();
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return final.has_value(); });
    return final;
}

// The map fitted on every recording but `index`; none if the model or a recording is missing.
std::optional<MouseCodecTransform> leaveOneOutTransform(int index) {
    const auto model = SpeechModelLocator().modelFor(QStringLiteral("en-US"));
    if (!model)
        return std::nullopt;
    QByteArrayList others;
    for (int i = 0; i < int(std::size(SpeechRecordings::kAll)); ++i) {
        const auto speech = PcmFile::read(SpeechRecordings::kAll[i].filePath(), nullptr);
        if (!speech)
            return std::nullopt;
        if (i != index)
            others << *speech;
    }
    ps_decoder_t *decoder =
        PocketSphinxRecognizer::initDecoder(PocketSphinxRecognizer::decoderArguments(*model));
    if (!decoder)
        return std::nullopt;
    auto transform = fitMouseCodecTransform(decoder, others);
    ps_free(decoder);
    return transform;
}

struct Outcome {
    int referenceWords = 0;
    int cleanErrors = 0;
    int codecErrors = 0;
    int adaptedErrors = 0;
    int worseByMoreThanAWord = 0; // recordings the adaptation costs more than one word
};

// Filled by the per-recording benchmarks, summed by the total.
std::map<int, Outcome> &outcomes() {
    static std::map<int, Outcome> results;
    return results;
}

void setWordErrorRates(benchmark::State &state, const Outcome &o) {
    const double n = std::max(1, o.referenceWords);
    state.counters["words"] = o.referenceWords;
    state.counters["clean_wer_%"] = 100.0 * o.cleanErrors / n;
    state.counters["codec_wer_%"] = 100.0 * o.codecErrors / n;
    state.counters["codec/clean"] = o.cleanErrors ? double(o.codecErrors) / o.cleanErrors : 0.0;
    state.counters["adapted_wer_%"] = 100.0 * o.adaptedErrors / n;
    state.counters["adapted/clean"] = o.cleanErrors ? double(o.adaptedErrors) / o.cleanErrors : 0.0;
    state.counters["adapted_worse_by_2+"] = o.worseByMoreThanAWord;
}

void BM_WordErrorRate(benchmark::State &state) {
    const int index = int(state.range(0));
    const SpeechRecordings::Recording &recording = SpeechRecordings::kAll[index];
    const QByteArray speech = PcmFile::read(recording.filePath(), nullptr).value_or(QByteArray());
    if (speech.isEmpty()) {
        state.SkipWithError("pocketsphinx-testdata is missing");
        return;
    }
    const QStringList reference = words(QString::fromLatin1(recording.words));
    const QByteArray coded = throughTheMouseCodec(speech);
    const auto transform = leaveOneOutTransform(index);
    if (!transform) {
        state.SkipWithError("no map fitted on the other recordings");
        return;
    }
    Outcome outcome;
    for (auto _ : state) {
        const auto clean = recognise(speech, SpeechRecognizer::Channel::Microphone, {});
        const auto codec = recognise(coded, SpeechRecognizer::Channel::MouseCodec, {false, {}});
        const auto adapted = recognise(coded, SpeechRecognizer::Channel::MouseCodec, {true, transform});
        if (!clean || !codec || !adapted) {
            state.SkipWithError("the en-US model did not load");
            return;
        }
        state.SetLabel(QStringLiteral("clean \"%1\" codec \"%2\" adapted \"%3\"")
                           .arg(*clean, *codec, *adapted)
                           .toStdString());
        outcome = {int(reference.size()), wordErrors(reference, words(*clean)),
                   wordErrors(reference, words(*codec)), wordErrors(reference, words(*adapted)), 0};
        outcome.worseByMoreThanAWord = outcome.adaptedErrors > outcome.codecErrors + 1 ? 1 : 0;
    }
    outcomes()[index] = outcome;
    setWordErrorRates(state, outcome);
}

void BM_WordErrorRateTotal(benchmark::State &state) {
    Outcome total;
    for (auto _ : state) {
        total = {};
        for (const auto &[index, o] : outcomes()) {
            total.referenceWords += o.referenceWords;
            total.cleanErrors += o.cleanErrors;
            total.codecErrors += o.codecErrors;
            total.adaptedErrors += o.adaptedErrors;
            total.worseByMoreThanAWord += o.worseByMoreThanAWord;
        }
    }
    if (outcomes().size() != std::size(SpeechRecordings::kAll))
        state.SetLabel("run every recording's benchmark for the whole total");
    setWordErrorRates(state, total);
}

void registerRecordings() {
    for (int i = 0; i < int(std::size(SpeechRecordings::kAll)); ++i) {
        QString name = QString::fromLatin1(SpeechRecordings::kAll[i].path).section(QLatin1Char('/'), -1);
        benchmark::RegisterBenchmark(("BM_WordErrorRate/" + name.toStdString()).c_str(), BM_WordErrorRate)
            ->Arg(i)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    benchmark::RegisterBenchmark("BM_WordErrorRate/total", BM_WordErrorRateTotal)->Iterations(1);
}

} // namespace

int main(int argc, char **argv) {
    registerRecordings();
    return runBenchmarksWithEventLoop<QCoreApplication>(argc, argv);
}
