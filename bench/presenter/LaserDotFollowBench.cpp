// The real pointer moved through XTest until the X server has the laser dot centred on it:
// raw motion delivery, the pointer query, the pacing and the window move. Runs on $DISPLAY,
// or on an Xvfb of its own when there is none. Reports median and 99th percentile in µs.
//
// IsolatedMove: the pointer rests longer than the dot's pacing interval before each move.
// MouseAt1kHz: the pointer moves a pixel every millisecond, as a fast mouse reports; a move
// counts as followed when the dot reaches its position or a later one.
#include "BenchSupport.h"
#include "PrivateXServer.h"
#include "platform/pointer/XInput2PointerSource.h"
#include "platform/time/QtScheduler.h"
#include "platform/time/SystemClock.h"
#include "presenter/MVRedDotViewShow.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <deque>
#include <memory>
#include <vector>
// Xlib last: its macros (None, Bool, Status) break C++ headers included after it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
using SteadyClock = std::chrono::steady_clock;
constexpr int kSamples = 400;
constexpr int kTimeoutMs = 2000;
constexpr double kLargeNum = 1.5;

double microsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::micro>(SteadyClock::now() - start).count();
}

// The dot shown on the display, and a connection of the bench's own that moves the pointer
// and sees the server's record of where the dot window is.
class Stage {
public:
    Stage()
        : m_dot(m_pointer, QtScheduler::instance(), SystemClock::instance(),
                {[] { return QColor(Qt::red); }, [] { return kLargeNum; }}) {}
    ~Stage() {
        m_dot.dismissView();
        if (m_display)
            XCloseDisplay(m_display);
    }

    QString open() {
        if (!m_pointer.isAvailable())
            return m_pointer.unavailableReason();
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            return QStringLiteral("cannot open the display");
        movePointer(200, 200);
        XSync(m_display, False);
        m_dot.showView();
        m_window = m_dot.speechWindow()->winId();
        XSelectInput(m_display, m_window, StructureNotifyMask);
        XFlush(m_display);
        m_notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(m_display), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
        m_side = MVRedDotViewShow::dotGeometry({0, 0}, kLargeNum).width();
        return QString();
    }
    void movePointer(int x, int y) {
        XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
        XFlush(m_display);
    }
    // The pointer x the dot was last centred on, as the server has it.
    int dotCentreX() {
        readEvents();
        return m_centreX;
    }
    qint64 followIntervalMs() const { return m_dot.followIntervalMs(); }

private:
    void readEvents() {
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == ConfigureNotify && event.xconfigure.window == m_window)
                m_centreX = event.xconfigure.x + m_side / 2;
        }
    }

    XInput2PointerSource m_pointer;
    MVRedDotViewShow m_dot;
    Display *m_display = nullptr;
    Window m_window = 0;
    std::unique_ptr<QSocketNotifier> m_notifier;
    int m_side = 0;
    int m_centreX = -1;
};

void BM_IsolatedMove(benchmark::State &state) {
    Stage stage;
    if (const QString error = stage.open(); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    std::vector<double> micros;
    int x = 200;
    for (auto _ : state) {
        for (int i = 0; i < kSamples; ++i) {
            const SteadyClock::time_point rested = SteadyClock::now();
            spinUntil([&] { return microsSince(rested) > 1000.0 * double(stage.followIntervalMs() + 1); },
                      kTimeoutMs);
            x = x == 200 ? 260 : 200;
            const SteadyClock::time_point moved = SteadyClock::now();
            stage.movePointer(x, 300);
            if (!spinUntil([&] { return stage.dotCentreX() == x; }, kTimeoutMs)) {
                state.SkipWithError("the dot did not follow");
                return;
            }
            micros.push_back(microsSince(moved));
        }
    }
    reportLatency(state, micros);
}

void BM_MouseAt1kHz(benchmark::State &state) {
    Stage stage;
    if (const QString error = stage.open(); !error.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        std::deque<std::pair<int, SteadyClock::time_point>> waiting;
        int x = 100;
        QTimer mouse;
        mouse.setTimerType(Qt::PreciseTimer);
        QObject::connect(&mouse, &QTimer::timeout, [&] {
            if (x >= 100 + kSamples) {
                mouse.stop();
                return;
            }
            ++x;
            waiting.emplace_back(x, SteadyClock::now());
            stage.movePointer(x, 300);
        });
        mouse.start(1);
        const bool done = spinUntil(
            [&] {
                const int centre = stage.dotCentreX();
                while (!waiting.empty() && waiting.front().first <= centre) {
                    micros.push_back(microsSince(waiting.front().second));
                    waiting.pop_front();
                }
                return !mouse.isActive() && waiting.empty();
            },
            10 * kTimeoutMs);
        if (!done) {
            state.SkipWithError("the dot did not follow");
            return;
        }
    }
    reportLatency(state, micros);
}

} // namespace

BENCHMARK(BM_IsolatedMove)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MouseAt1kHz)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    PrivateXServer server;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        if (!server.start({"-screen", "0", "1280x800x24"})) {
            std::fputs("no X display and no Xvfb to start\n", stderr);
            return 1;
        }
        qputenv("DISPLAY", server.display());
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return runBenchmarksWithEventLoop<QApplication>(argc, argv);
}
