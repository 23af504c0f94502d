#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

// Spins the event loop until condition holds; false after timeoutMs.
template <typename Condition> bool spinUntil(Condition condition, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }
    return true;
}

// The value at fraction (0 to 1) of sorted, nearest rank.
inline double percentile(const std::vector<double> &sorted, double fraction) {
    const auto index = static_cast<size_t>(fraction * double(sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

// Sorts the samples and reports their median and 99th percentile as counters.
inline void reportLatency(benchmark::State &state, std::vector<double> &micros) {
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = percentile(micros, 0.5);
    state.counters["p99_us"] = percentile(micros, 0.99);
}

// main() of a benchmark that needs an event loop: Application is QCoreApplication, or
// QApplication where a window is involved.
template <typename Application> int runBenchmarksWithEventLoop(int argc, char **argv) {
    Application app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
