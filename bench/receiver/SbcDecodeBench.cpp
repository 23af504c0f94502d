// SBC decoding through SBCUtil::sbc2PCM against a bare libsbc loop over the same frames.
// "audio_s/s" is the real-time factor: seconds of 16 kHz audio decoded per second.
#include "SbcFrames.h"
#include "receiver/SBCUtil.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr double kFrameSeconds = 128.0 / 16000.0;

void setCounters(benchmark::State &state, qsizetype frames) {
    state.SetBytesProcessed(state.iterations() * frames * SBCUtil::kFrameBytes);
    state.counters["audio_s/s"] = benchmark::Counter(
        double(state.iterations()) * double(frames) * kFrameSeconds, benchmark::Counter::kIsRate);
}

void BM_Sbc2PCM(benchmark::State &state) {
    const QByteArray input = SbcFrames::toneFrames(int(state.range(0)));
    SBCUtil util;
    for (auto _ : state) {
        std::optional<QByteArray> pcm = util.sbc2PCM(input);
        benchmark::DoNotOptimize(pcm);
    }
    setCounters(state, state.range(0));
}

void BM_BareLibsbc(benchmark::State &state) {
    const QByteArray input = SbcFrames::toneFrames(int(state.range(0)));
    sbc_t sbc;
    sbc_init(&sbc, 0);
    std::vector<unsigned char> out(size_t(state.range(0)) * 256);
    for (auto _ : state) {
        size_t total = 0;
        for (qsizetype pos = 0; pos + SBCUtil::kFrameBytes <= input.size(); pos += SBCUtil::kFrameBytes) {
            size_t written = 0;
            sbc_decode(&sbc, input.constData() + pos, SBCUtil::kFrameBytes, out.data() + total,
                       out.size() - total, &written);
            total += written;
        }
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(total);
    }
    sbc_finish(&sbc);
    setCounters(state, state.range(0));
}

} // namespace

// 2 frames: one receiver audio report; 100 frames: 0.8 s of speech in one call.
BENCHMARK(BM_Sbc2PCM)->Arg(2)->Arg(100);
BENCHMARK(BM_BareLibsbc)->Arg(2)->Arg(100);
BENCHMARK_MAIN();
