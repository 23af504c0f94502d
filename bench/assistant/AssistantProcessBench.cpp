// What the assistant helper saves the tray application: resident memory of the real tarvo, under a
// private X server with a virtual receiver attached, with its settings window shown and then
// closed; after the assistant was opened, and after its window was closed and its helper ended;
// the helper's own memory (and its engine's processes) while the window is open; and the time
// from the search key to the assistant page's first contentful paint, helper start included.
#include "../../tests/integration/TarvoProcess.h"
#include "../../tests/peers/AssistantPagePeer.h"
#include "BenchSupport.h"
#include "PrivateXServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkProxy>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrlQuery>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <signal.h>

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kTimeoutMs = 90000;
// Time for start-up work (fetches, timers, the first paints) to finish before memory is read.
constexpr int kSettleMs = 3000;

// Runs the event loop until condition holds, checking it every 2 ms; false after timeoutMs. Unlike
// spinning it leaves the processor to the programs measured: on two cores a spinning benchmark
// takes one from tarvo, its helper and the web engine, and the first paint takes longer for it.
template <typename Condition> bool waitUntil(Condition condition, int timeoutMs) {
    if (condition())
        return true;
    const QDeadlineTimer deadline(timeoutMs);
    bool held = false;
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    poll.setInterval(2);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        held = condition();
        if (held || deadline.hasExpired())
            loop.quit();
    });
    poll.start();
    loop.exec();
    return held;
}

// VmRSS, which the kernel gives in KiB, in MiB.
double residentMiB(qint64 pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

QList<qint64> children(qint64 pid) {
    QList<qint64> found;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task + QStringLiteral("/children")));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : file.readAll().simplified().split(' ')) {
            if (!child.isEmpty())
                found.append(child.toLongLong());
        }
    }
    return found;
}

double treeResidentMiB(qint64 pid) {
    double total = residentMiB(pid);
    for (qint64 child : children(pid))
        total += treeResidentMiB(child);
    return total;
}

qint64 assistantHelper(qint64 tarvo) {
    for (qint64 child : children(tarvo)) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(child))
                .symLinkTarget()
                .endsWith(QLatin1String("/tarvo-assistant")))
            return child;
    }
    return 0;
}

void settle() {
    waitUntil([] { return false; }, kSettleMs);
}

// Asks every mapped top-level window of a process to close, as the window manager's close
// button does; returns how many were asked.
int ignoreXError(Display *, XErrorEvent *) {
    return 0;
}

int closeWindowsOf(const QByteArray &display, qint64 pid) {
    Display *x = XOpenDisplay(display.constData());
    if (!x)
        return 0;
    // A window may go while it is looked at; Xlib's own handler would end the benchmark.
    const XErrorHandler previous = XSetErrorHandler(ignoreXError);
    const Atom wmPid = XInternAtom(x, "_NET_WM_PID", False);
    const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(x, "WM_DELETE_WINDOW", False);
    Window root = 0, parent = 0, *windows = nullptr;
    unsigned int count = 0;
    int asked = 0;
    if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &windows, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(x, windows[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            Atom type = 0;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char *value = nullptr;
            if (XGetWindowProperty(x, windows[i], wmPid, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                                   &after, &value) == Success &&
                value && items == 1 && qint64(*reinterpret_cast<unsigned long *>(value)) == pid) {
                XEvent event{};
                event.xclient.type = ClientMessage;
                event.xclient.window = windows[i];
                event.xclient.message_type = protocols;
                event.xclient.format = 32;
                event.xclient.data.l[0] = long(deleteWindow);
                event.xclient.data.l[1] = CurrentTime;
                XSendEvent(x, windows[i], False, NoEventMask, &event);
                ++asked;
            }
            if (value)
                XFree(value);
        }
        if (windows)
            XFree(windows);
    }
    XSync(x, False);
    XCloseDisplay(x);
    XSetErrorHandler(previous);
    return asked;
}

// Closes every window of a process as the user does: an alert first, then the window it kept
// from closing (a window-modal alert makes Qt ignore the close of the window under it).
bool closeAllWindowsOf(const QByteArray &display, qint64 pid) {
    return waitUntil([&] { return closeWindowsOf(display, pid) == 0; }, kTimeoutMs);
}

void BM_TarvoWithTheAssistantInItsOwnProgram(benchmark::State &state) {
    const QString tarvoProgram = QStringLiteral(TARVO_BUILD_DIR "/src/tarvo");
    if (!QFileInfo::exists(tarvoProgram)) {
        state.SkipWithError("tarvo is not built");
        return;
    }
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    // 1: under a private X server, as on a desktop; 2: the same on a GTK desktop, where Qt themes
    // through GTK; 0: offscreen, as the in-process window's benchmark runs, so that the first
    // paints compare.
    const bool underX = state.range(0) >= 1;
    const bool gtkDesktop = state.range(0) == 2;
    for (auto _ : state) {
        PrivateXServer xserver;
        if (underX &&
            !xserver.start({QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x800x24")})) {
            state.SkipWithError("Xvfb did not start");
            return;
        }
        // The page reports its first contentful paint back to the stand-in.
        AssistantPagePeer assistant;
        QByteArray page = AssistantPagePeer::assistantPage();
        page.replace("</body>", R"(<script>
new PerformanceObserver(function (list) {
    list.getEntries().forEach(function (entry) {
        if (entry.name === 'first-contentful-paint')
            fetch('/painted?fcp=' + Math.round(entry.startTime));
    });
}).observe({ type: 'paint', buffered: true });
</script></body>)");
        assistant.serve(QString::fromLatin1(AssistantPagePeer::kPagePath),
                        {200, "text/html; charset=utf-8", {}, page});

        QTemporaryDir dir;
        QProcessEnvironment env = isolatedSession(dir);
        if (underX)
            env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(xserver.display()));
        else
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (gtkDesktop)
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
        env.insert(QStringLiteral("TARVO_KEYSTROKES"), QStringLiteral("dry"));
        env.insert(QStringLiteral("TARVO_ASSISTANT_URL"), assistant.pageUrl());
        env.insert(QStringLiteral("TARVO_ASSISTANT_KEY"), QStringLiteral("GMIWJYEFBMKBVGDSQQJFBG"));
        const QString socket = dir.filePath(QStringLiteral("devices.sock"));
        QProcess tarvo;
        tarvo.setProcessEnvironment(env);
        tarvo.setProcessChannelMode(QProcess::MergedChannels);
        tarvo.start(tarvoProgram, {QStringLiteral("--virtual-devices=") + socket});
        QProcess mouse;
        QString mouseOutput;
        const auto mouseSaw = [&](const QString &text) {
            return waitUntil(
                [&] {
                    mouseOutput += QString::fromUtf8(mouse.readAll());
                    return mouseOutput.contains(text);
                },
                kTimeoutMs);
        };
        if (!waitUntil([&] { return QFileInfo::exists(socket); }, kTimeoutMs)) {
            state.SkipWithError("tarvo did not start");
            return;
        }
        mouse.setProcessChannelMode(QProcess::MergedChannels);
        mouse.start(QStringLiteral(TARVO_MOUSE_SIM), {QStringLiteral("--socket"), socket});
        mouse.write("attach kind=6\n");
        if (!mouseSaw(QStringLiteral("request device info"))) {
            state.SkipWithError("the receiver was not asked for its information");
            return;
        }
        mouse.write("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab\n");
        const qint64 pid = tarvo.processId();
        settle();
        state.counters["tarvo_window_shown_mib"] = residentMiB(pid);
        if (underX) {
            if (!closeAllWindowsOf(xserver.display(), pid)) {
                state.SkipWithError("the settings window did not close");
                return;
            }
            settle();
            state.counters["tarvo_window_closed_mib"] = residentMiB(pid);
        }

        const SteadyClock::time_point pressed = SteadyClock::now();
        mouse.write("press 65\n");
        QString painted;
        if (!waitUntil(
                [&] {
                    const QStringList paths = assistant.paths().filter(QStringLiteral("/painted"));
                    painted = paths.value(0);
                    return !painted.isEmpty();
                },
                kTimeoutMs)) {
            state.SkipWithError("the assistant page never painted");
            return;
        }
        state.counters["first_paint_ms"] =
            std::chrono::duration<double, std::milli>(SteadyClock::now() - pressed).count();
        state.counters["page_fcp_ms"] =
            QUrlQuery(QUrl(painted).query()).queryItemValue(QStringLiteral("fcp")).toDouble();
        settle();
        const qint64 helper = assistantHelper(pid);
        // Without it, the signals below would go to this process's whole group.
        if (!helper) {
            state.SkipWithError("the assistant helper is not a child of tarvo");
            return;
        }
        state.counters["tarvo_assistant_open_mib"] = residentMiB(pid);
        state.counters["helper_mib"] = residentMiB(helper);
        state.counters["helper_with_engine_mib"] = treeResidentMiB(helper);

        // Closing the window as the user does; then the helper ends as it does after its idle time.
        if (underX) {
            closeAllWindowsOf(xserver.display(), helper);
            settle();
            state.counters["tarvo_assistant_closed_mib"] = residentMiB(pid);
        }
        ::kill(pid_t(helper), SIGTERM);
        waitUntil([&] { return assistantHelper(pid) == 0; }, kTimeoutMs);
        settle();
        state.counters["tarvo_helper_ended_mib"] = residentMiB(pid);

        mouse.closeWriteChannel();
        if (!mouse.waitForFinished(10000))
            mouse.kill();
        tarvo.terminate();
        if (!tarvo.waitForFinished(20000))
            tarvo.kill();
    }
}

} // namespace

BENCHMARK(BM_TarvoWithTheAssistantInItsOwnProgram)
    ->ArgName("x11")
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksWithEventLoop<QCoreApplication>(argc, argv);
}
