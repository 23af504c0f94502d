// Offline recogniser on the test utterance "go forward ten meters" (16 kHz s16 mono): the
// resident memory it takes, model loading, the real-time factor of streaming recognition, and the
// delay from the end of the audio to the final result when the audio arrives at the speaker's pace.
#include "MouseCodecPath.h"
#include "engines/PocketSphinxRecognizer.h"
#include "engines/SpeechModelLocator.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kChunkBytes = 1280; // 40 ms

QByteArray goForward() {
    QFile file(QStringLiteral("/usr/share/pocketsphinx/test/data/goforward.raw"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

double audioSeconds(const QByteArray &pcm) {
    return double(pcm.size()) / (2.0 * 16000.0);
}

// Waits for the final result of one task.
struct FinalWaiter {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    QString text;
    Clock::time_point at;

    SpeechRecognizer::ResultHandler handler() {
        return [this](const SpeechRecognizer::Result &r) {
            if (r.kind == SpeechRecognizer::Result::Partial)
                return;
            std::lock_guard lock(mutex);
            at = Clock::now();
            text = r.text;
            finished = true;
            done.notify_all();
        };
    }
    void wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return finished; });
    }
};

// This process's resident memory (VmRSS) in MiB.
double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

std::shared_ptr<PocketSphinxRecognizer> loadedRecognizer() {
    auto recognizer = PocketSphinxRecognizer::create(QStringLiteral("en-US"),
                                                     SpeechModelLocator().modelFor(QStringLiteral("en-US")));
    while (!recognizer->isAvailable() && !recognizer->isUnavailable())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return recognizer;
}

// What the recogniser adds to the process: loaded, then after an utterance from the mouse's
// codec and one from the microphone. Registered first, so that no other benchmark's freed memory
// is counted; run it alone (--benchmark_filter=BM_ResidentMemory) for exact figures.
void BM_ResidentMemory(benchmark::State &state) {
    const QByteArray speech = goForward();
    const QByteArray coded = throughTheMouseCodec(speech);
    if (speech.isEmpty() || coded.isEmpty()) {
        state.SkipWithError("test speech missing");
        return;
    }
    for (auto _ : state) {
        const double before = residentMiB();
        auto recognizer = loadedRecognizer();
        if (!recognizer->isAvailable()) {
            state.SkipWithError("the en-US model did not load");
            return;
        }
        const double loaded = residentMiB();
        const auto recognise = [&](const QByteArray &pcm, SpeechRecognizer::Channel channel) {
            FinalWaiter waiter;
            auto task = recognizer->recognitionTask(waiter.handler(), channel);
            for (qsizetype offset = 0; offset < pcm.size(); offset += kChunkBytes)
                task->appendAudio(pcm.mid(offset, kChunkBytes));
            task->endAudio();
            waiter.wait();
        };
        recognise(coded, SpeechRecognizer::Channel::MouseCodec);
        const double afterCodec = residentMiB();
        recognise(speech, SpeechRecognizer::Channel::Microphone);
        const double afterBoth = residentMiB();
        state.counters["loaded_MiB"] = loaded - before;
        state.counters["after_codec_MiB"] = afterCodec - before;
        state.counters["after_both_MiB"] = afterBoth - before;
    }
}
BENCHMARK(BM_ResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LoadModel(benchmark::State &state) {
    for (auto _ : state) {
        auto recognizer = loadedRecognizer();
        if (!recognizer->isAvailable())
            state.SkipWithError("the en-US model did not load");
    }
}
BENCHMARK(BM_LoadModel)->Unit(benchmark::kMillisecond)->Iterations(3);

// As fast as the decoder goes: processing time over audio time is the real-time factor.
void BM_RecognizeGoForward(benchmark::State &state) {
    const QByteArray speech = goForward();
    auto recognizer = loadedRecognizer();
    if (speech.isEmpty() || !recognizer->isAvailable()) {
        state.SkipWithError("test speech or model missing");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        FinalWaiter waiter;
        const auto start = Clock::now();
        auto task = recognizer->recognitionTask(waiter.handler(), SpeechRecognizer::Channel::Microphone);
        for (qsizetype offset = 0; offset < speech.size(); offset += kChunkBytes)
            task->appendAudio(speech.mid(offset, kChunkBytes));
        task->endAudio();
        waiter.wait();
        seconds += std::chrono::duration<double>(Clock::now() - start).count();
        if (waiter.text != QStringLiteral("go forward ten meters"))
            state.SkipWithError("wrong transcript");
    }
    state.counters["real_time_factor"] =
        benchmark::Counter(seconds / (audioSeconds(speech) * double(state.iterations())));
}
BENCHMARK(BM_RecognizeGoForward)->Unit(benchmark::kMillisecond)->Iterations(5);

// The time from the end of audio fed at the speaker's pace (40 ms chunks every 40 ms) to the
// final result, which is what the user waits for after releasing the key.
double finalResultDelay(PocketSphinxRecognizer &recognizer, const QByteArray &speech,
                        SpeechRecognizer::Channel channel) {
    FinalWaiter waiter;
    auto task = recognizer.recognitionTask(waiter.handler(), channel);
    auto next = Clock::now();
    for (qsizetype offset = 0; offset < speech.size(); offset += kChunkBytes) {
        task->appendAudio(speech.mid(offset, kChunkBytes));
        next += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(next);
    }
    const auto end = Clock::now();
    task->endAudio();
    waiter.wait();
    return std::chrono::duration<double>(waiter.at - end).count();
}

void BM_FinalResultDelay(benchmark::State &state) {
    const QByteArray speech = goForward();
    auto recognizer = loadedRecognizer();
    if (speech.isEmpty() || !recognizer->isAvailable()) {
        state.SkipWithError("test speech or model missing");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(finalResultDelay(*recognizer, speech, SpeechRecognizer::Channel::Microphone));
}
BENCHMARK(BM_FinalResultDelay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The first utterance from the mouse's codec on a freshly loaded recogniser: its spectra are
// mapped onto clean speech's cepstra before the decoder hears them.
void BM_FirstCodecFinalResultDelay(benchmark::State &state) {
    const QByteArray coded = throughTheMouseCodec(goForward());
    if (coded.isEmpty()) {
        state.SkipWithError("test speech missing");
        return;
    }
    for (auto _ : state) {
        auto recognizer = loadedRecognizer();
        if (!recognizer->isAvailable()) {
            state.SkipWithError("the en-US model did not load");
            return;
        }
        state.SetIterationTime(finalResultDelay(*recognizer, coded, SpeechRecognizer::Channel::MouseCodec));
    }
}
BENCHMARK(BM_FirstCodecFinalResultDelay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
