// A notification of two SBC frames from the mouse until its PCM reaches the engine's feed (the
// Bluetooth PCM supply): over the virtual device socket, and over D-Bus through the stand-in
// BlueZ on a private bus. Reports the median and 99th percentile in microseconds.
#include "BenchSupport.h"
#include "ManualScheduler.h"
#include "PrivateBus.h"
#include "SbcFrames.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "bluetooth/BLETool.h"
#include "peers/BluezPeer.h"
#include "platform/bluetooth/BluezBluetoothCentral.h"
#include "platform/bluetooth/VirtualBluetoothCentral.h"
#include "platform/hid/VirtualDeviceServer.h"

#include <QDir>
#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;
// Each benchmark sends this many notifications, and the latency vector in measure is sized for
// exactly this many samples.
constexpr benchmark::IterationCount kIterations = 5000;
// The limit for every wait in this file: the peripheral appearing, the scheduler getting work, the
// connection, and each notification's arrival.
constexpr int kTimeoutMs = 5000;

// The parser and the link over a central, connected to the mouse once the test's mouse exists.
struct Link {
    // Members are initialised in declaration order, so the scheduler, center and tool already
    // exist when model is built from them. Each value the model receives goes to the tool for
    // parsing, and the tool then hands the decoded PCM to the callback set below.
    explicit Link(BluetoothCentral &central)
        : model(BLEModel::Collaborators{
              &central,
              scheduler,
              center,
              [this](const QByteArray &value) { tool.eventTypeConvertDataToHexStr(value); },
              {},
              {}}) {
        // The callback only stamps the arrival time; measure clears it before each send.
        tool.blePcmAudioCallBack([this](const QByteArray &, bool) { arrived = Clock::now(); });
    }
    // The mouse must first be listed under FFF0. The model is then started and the manual clock is
    // moved past the power-on pause plus one search interval, so the search runs without real
    // waiting. Success needs both the model's connection and the transport's own evidence of a
    // subscription.
    bool connect(BluetoothCentral &central, const std::function<bool()> &subscribed) {
        // The search step runs on the manual scheduler: only once the mouse is listed.
        if (!spinUntil(
                [&] { return !central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty(); },
                kTimeoutMs))
            return false;
        model.start();
        // model.start() only queues its timers on the manual scheduler, so advancing the clock
        // before anything is pending would run nothing.
        if (!spinUntil([&] { return scheduler.pending() > 0; }, kTimeoutMs))
            return false;
        scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
        return spinUntil([&] { return model.connected() && subscribed(); }, kTimeoutMs);
    }

    // The preferences live in a temporary directory that is removed along with the Link.
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/tarvo-bench-XXXXXX")};
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    // Time on this clock moves only when connect advances the scheduler.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    BLETool tool{BLETool::Collaborators{prefs, center, scheduler, {}}};
    BLEModel model;
    std::optional<Clock::time_point> arrived;
};

// Runs the loop: send() hands one notification to the link's transport.
void measure(benchmark::State &state, Link &link, const std::function<void(const QByteArray &)> &send) {
    // The same two-frame packet is sent on every iteration.
    const QByteArray packet = SbcFrames::toneFrames(2);
    std::vector<double> micros;
    micros.reserve(size_t(kIterations));
    for (auto _ : state) {
        // Clearing this ensures that a stale arrival from the previous iteration is not counted as
        // this one's.
        link.arrived.reset();
        const Clock::time_point sent = Clock::now();
        send(packet);
        if (!spinUntil([&] { return link.arrived.has_value(); }, kTimeoutMs)) {
            state.SkipWithError("a notification did not arrive");
            return;
        }
        // For example, a send at t and a stamp at t+180 µs record 180.
        micros.push_back(std::chrono::duration<double, std::micro>(*link.arrived - sent).count());
    }
    reportLatency(state, micros);
}

// The test plays the mouse over the virtual device socket, writing one JSON object per line.
void BM_VirtualNotificationToPcm(benchmark::State &state) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvo-bench-XXXXXX"));
    VirtualDeviceServer server(dir.filePath(QStringLiteral("devices.sock")));
    if (!server.listen())
        return state.SkipWithError("cannot listen on the device socket");
    VirtualBluetoothCentral central(server);
    Link link(central);
    QLocalSocket device;
    QByteArray fromApp;
    // Everything the application writes is accumulated, so that connect can look for its subscribe
    // request.
    QObject::connect(&device, &QLocalSocket::readyRead, [&] { fromApp += device.readAll(); });
    device.connectToServer(server.socketPath());
    if (!device.waitForConnected(kTimeoutMs))
        return state.SkipWithError("cannot connect to the device socket");
    // This line announces a BLE mouse that offers FFF0 and one notifying, writable characteristic.
    device.write(
        R"({"op":"attach","link":"ble","name":"Voice Mouse","services":["FFF0"],"characteristics":[)"
        R"({"uuid":"0783B03E-8535-B5A0-7140-A304D2495CB8","properties":["notify","write-without-response"]}]})"
        "\n");
    device.flush();
    if (!link.connect(central, [&] { return fromApp.contains("subscribe"); }))
        return state.SkipWithError("the mouse was not connected");
    measure(state, link, [&](const QByteArray &packet) {
        // The SBC bytes travel hex-encoded inside a notify line for the characteristic attached
        // above.
        device.write(R"({"op":"notify","uuid":"0783B03E-8535-B5A0-7140-A304D2495CB8","data":")" +
                     packet.toHex() + "\"}\n");
        device.flush();
    });
}

void BM_BluezNotificationToPcm(benchmark::State &state) {
    PrivateBus bus;
    if (!bus.isValid())
        return state.SkipWithError("no dbus-daemon");
    // The peer and the central use separate connections to the same private bus.
    BluezPeer peer(bus.connect(QStringLiteral("bluez")));
    peer.addAdapter(true);
    peer.addMouse();
    BluezBluetoothCentral central(bus.connect(QStringLiteral("tarvo")));
    Link link(central);
    // The central is started only after the Link exists, so the model is in place before any
    // peripheral appears.
    central.start();
    if (!link.connect(central, [&] { return peer.isNotifying(BluezPeer::kData); }))
        return state.SkipWithError("the mouse was not connected");
    measure(state, link, [&](const QByteArray &packet) { peer.notify(BluezPeer::kData, packet); });
}

} // namespace

BENCHMARK(BM_VirtualNotificationToPcm)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BluezNotificationToPcm)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return runBenchmarksWithEventLoop<QCoreApplication>(argc, argv);
}
