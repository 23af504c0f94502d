// Offline recogniser on the test utterance "go forward ten meters" (16 kHz s16 mono):
// model loading, the real-time factor of streaming recognition, and the delay from the end of
// the audio to the final result when the audio arrives at the speaker's pace.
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

std::shared_ptr<PocketSphinxRecognizer> loadedRecognizer() {
    auto recognizer = PocketSphinxRecognizer::create(QStringLiteral("en-US"),
                                                     SpeechModelLocator().modelFor(QStringLiteral("en-US")));
    while (!recognizer->isAvailable() && !recognizer->isUnavailable())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return recognizer;
}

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

// Audio at the speaker's pace (40 ms chunks every 40 ms); the time measured is from the end of
// the audio to the final result, which is what the user waits for after releasing the key.
void BM_FinalResultDelay(benchmark::State &state) {
    const QByteArray speech = goForward();
    auto recognizer = loadedRecognizer();
    if (speech.isEmpty() || !recognizer->isAvailable()) {
        state.SkipWithError("test speech or model missing");
        return;
    }
    for (auto _ : state) {
        FinalWaiter waiter;
        auto task = recognizer->recognitionTask(waiter.handler(), SpeechRecognizer::Channel::Microphone);
        auto next = Clock::now();
        for (qsizetype offset = 0; offset < speech.size(); offset += kChunkBytes) {
            task->appendAudio(speech.mid(offset, kChunkBytes));
            next += std::chrono::milliseconds(40);
            std::this_thread::sleep_until(next);
        }
        const auto end = Clock::now();
        task->endAudio();
        waiter.wait();
        state.SetIterationTime(std::chrono::duration<double>(waiter.at - end).count());
    }
}
BENCHMARK(BM_FinalResultDelay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
