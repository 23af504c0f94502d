// A key report written by a device on the virtual device socket until its key code reaches
// callbackBlock: the socket, the line protocol, the virtual bus and the receiver manager.
// Reports the median and 99th percentile of that latency in microseconds.
#include "BenchSupport.h"
#include "ManualScheduler.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Enough samples for a steady 99th percentile while keeping the run to about a second.
constexpr benchmark::IterationCount kIterations = 20000;
constexpr int kDeliveryTimeoutMs = 2000;

QByteArray keyLine(quint8 code) {
    QByteArray report = QByteArray::fromHex("0a000000000000000000000000000000");
    report[5] = char(code);
    return R"({"op":"input","data":")" + report.toHex() + "\"}\n";
}

void BM_VirtualKeyReportToCallbackBlock(benchmark::State &state) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvo-bench-XXXXXX"));
    QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    MVUserInfoData prefs(&store);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    NotificationCenter center;
    VirtualDeviceServer server(dir.filePath(QStringLiteral("devices.sock")));
    if (!server.listen()) {
        state.SkipWithError("cannot listen on the device socket");
        return;
    }
    VirtualHidBus bus(server);
    MVHidapiManager manager(bus, scheduler, prefs, SBCUtil::shareInstance(), center);

    std::optional<Clock::time_point> arrived;
    manager.setCallbackBlock([&](bool, qint64) { arrived = Clock::now(); });

    QLocalSocket device;
    QByteArray fromApp;
    QObject::connect(&device, &QLocalSocket::readyRead, [&] { fromApp += device.readAll(); });
    device.connectToServer(server.socketPath());
    if (!device.waitForConnected(kDeliveryTimeoutMs)) {
        state.SkipWithError("cannot connect to the device socket");
        return;
    }
    device.write(R"({"op":"attach","link":"usb","vendorId":43976,"productId":51713,)"
                 R"("manufacturer":"Nuvel","usagePage":65283})"
                 "\n");
    device.flush();
    // The device information request means the receiver is open and reports are read.
    if (!spinUntil([&] { return fromApp.contains('\n'); }, kDeliveryTimeoutMs)) {
        state.SkipWithError("the receiver was not opened");
        return;
    }

    // Only changed key codes are passed on, so press and release alternate.
    const QByteArray lines[] = {keyLine(0x21), keyLine(0x22)};
    std::vector<double> micros;
    micros.reserve(size_t(kIterations));
    size_t next = 0;
    for (auto _ : state) {
        arrived.reset();
        const Clock::time_point sent = Clock::now();
        device.write(lines[next]);
        device.flush();
        next ^= 1;
        if (!spinUntil([&] { return arrived.has_value(); }, kDeliveryTimeoutMs)) {
            state.SkipWithError("a key code did not arrive");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(*arrived - sent).count());
    }

    reportLatency(state, micros);
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_VirtualKeyReportToCallbackBlock)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    // The socket and the bus need an event loop.
    return runBenchmarksWithEventLoop<QCoreApplication>(argc, argv);
}
