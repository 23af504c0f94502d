// What the assistant window costs: resident memory of this process before the window was first
// opened and after its page painted, the resident memory of the engine's child processes, and
// the time from showWebView to the page's first contentful paint (the local stand-in page).
// Then the time to first paint of a fresh start address in the running window.
#include "../../tests/assistant/AssistantPorts.h"
#include "../../tests/peers/AssistantPagePeer.h"
#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 60000;

// VmRSS of a process in KiB; 0 when it is gone.
double residentKiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    }
    return 0;
}

// Every descendant of this process, by walking each one's children.
QList<qint64> descendants(qint64 pid) {
    QList<qint64> found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(task + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().simplified().split(' ')) {
            if (!child.isEmpty()) {
                found.append(child.toLongLong());
                found.append(descendants(child.toLongLong()));
            }
        }
    }
    return found;
}

double childrenResidentKiB() {
    double total = 0;
    for (qint64 pid : descendants(::getpid()))
        total += residentKiB(pid);
    return total;
}

struct Window {
    Window() {
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        controller = std::make_unique<MVWebViewWindowController>(ports.collaborators(peer.pageUrl()));
    }

    // The page's first contentful paint once it happened: milliseconds since its navigation began.
    std::optional<double> firstPaint() {
        auto answer = std::make_shared<std::optional<QVariant>>();
        controller->webView()->page()->runJavaScript(
            QStringLiteral("(performance.getEntriesByName('first-contentful-paint')[0] || {}).startTime"),
            [answer](const QVariant &value) { *answer = value; });
        if (!spinUntil([&] { return answer->has_value(); }, kTimeoutMs) || !(*answer)->isValid())
            return std::nullopt;
        return (*answer)->toDouble();
    }

    // Waits for the first paint; the wall time it took, or nothing on timeout.
    std::optional<double> waitForPaint(SteadyClock::time_point from, double *pageMs) {
        std::optional<double> paint;
        if (!spinUntil([&] { return (paint = firstPaint()).has_value(); }, kTimeoutMs))
            return std::nullopt;
        *pageMs = *paint;
        return std::chrono::duration<double, std::milli>(SteadyClock::now() - from).count();
    }

    AssistantPagePeer peer;
    AssistantPorts ports;
    std::unique_ptr<MVWebViewWindowController> controller;
};

void BM_FirstOpening(benchmark::State &state) {
    for (auto _ : state) {
        Window window;
        const double before = residentKiB(::getpid());
        const double childrenBefore = childrenResidentKiB();
        const SteadyClock::time_point start = SteadyClock::now();
        window.controller->showWebView();
        double pageMs = 0;
        const std::optional<double> wallMs = window.waitForPaint(start, &pageMs);
        if (!wallMs) {
            state.SkipWithError("the page never painted");
            return;
        }
        state.counters["first_paint_ms"] = *wallMs;
        state.counters["page_fcp_ms"] = pageMs;
        state.counters["rss_before_kib"] = before;
        state.counters["rss_after_kib"] = residentKiB(::getpid());
        state.counters["children_before_kib"] = childrenBefore;
        state.counters["children_after_kib"] = childrenResidentKiB();
        state.counters["children"] = double(descendants(::getpid()).size());
    }
}

void BM_ReopeningPaints(benchmark::State &state) {
    Window window;
    window.controller->showWebView();
    double pageMs = 0;
    if (!window.waitForPaint(SteadyClock::now(), &pageMs)) {
        state.SkipWithError("the page never painted");
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        // Closing loads a fresh start address, as the next opening would show it.
        const SteadyClock::time_point start = SteadyClock::now();
        window.controller->window()->close();
        window.controller->showWebView();
        // The old page's entry must not count: wait until the new document is there.
        spinUntil([&] { return !window.firstPaint().has_value(); }, kTimeoutMs);
        const std::optional<double> wallMs = window.waitForPaint(start, &pageMs);
        if (!wallMs) {
            state.SkipWithError("the page never painted");
            return;
        }
        micros.push_back(*wallMs * 1000.0);
    }
    reportLatency(state, micros);
}

} // namespace

BENCHMARK(BM_FirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReopeningPaints)->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return runBenchmarksWithEventLoop<QApplication>(argc, argv);
}
