// The typing key's release over Bluetooth until the paste frame is back on the mouse's socket,
// with an engine that finishes at once: the device socket, the virtual central, the link, the
// event parser, the Bluetooth session controller and the action manager's delivery through
// the mouse. Reports the median and 99th percentile in microseconds.
#include "../../tests/session/ActionManagerHarness.h"
#include "BenchSupport.h"
#include "FakeHidBus.h"
#include "ManualScheduler.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "bluetooth/BLETool.h"
#include "platform/bluetooth/VirtualBluetoothCentral.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/pasteboard/RecordingPasteboard.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"
#include "session/AsrEngineLookup.h"
#include "session/MVAudioMonitorServiceForBLE.h"
#include "session/MVSpeechViewShow.h"

#include <QApplication>
#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <chrono>
#include <optional>

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr benchmark::IterationCount kIterations = 3000;
constexpr int kTimeoutMs = 2000;
const QByteArray kData = "0783B03E-8535-B5A0-7140-A304D2495CB8";

// Finishes the utterance as soon as it is told to end.
class ImmediateEngine final : public AsrEngine {
public:
    void beginAsrWithRecognitionLanguage(const QString &, AsrResultCallback callback) override {
        m_callback = std::move(callback);
        ++begins;
    }
    void endAsr() override {
        if (m_callback)
            m_callback(true, QString(), true, AsrRecognitionFinished);
    }
    int begins = 0;

private:
    AsrResultCallback m_callback;
};

QByteArray eventLine(quint8 code) {
    QByteArray packet(16, '\0');
    packet[0] = char(0x0A);
    packet[5] = char(code);
    return R"({"op":"notify","uuid":")" + kData + R"(","data":")" + packet.toHex() + "\"}\n";
}

void BM_BleReleaseToPasteFrame(benchmark::State &state) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/tarvo-bench-XXXXXX"));
    QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    MVUserInfoData prefs(&store);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    NotificationCenter center;
    VirtualDeviceServer server(dir.filePath(QStringLiteral("devices.sock")));
    if (!server.listen())
        return state.SkipWithError("cannot listen on the device socket");
    VirtualBluetoothCentral central(server);
    BLETool tool(BLETool::Collaborators{prefs, center, scheduler, {}});
    std::unique_ptr<MVAudioMonitorServiceForBLE> controller;
    BLEModel model(BLEModel::Collaborators{
        &central,
        scheduler,
        center,
        [&tool](const QByteArray &value) { tool.eventTypeConvertDataToHexStr(value); },
        {},
        [&controller] { controller->beginIMouseMonitorVid(0, 0); }});

    FakeHidBus bus;
    MVHidapiManager receiver(bus, scheduler, prefs, SBCUtil::shareInstance(), center);
    MVLanguageManager languages(
        store, [] { return 0; }, center);
    MVSpeechViewShow indicator(scheduler, [] { return false; });
    RecordingPasteboard pasteboard;
    ActionManagerHarness harness(
        {receiver, languages, indicator, center, prefs, store, clock, pasteboard, dir.path()});
    // The harness's manager with its Bluetooth frames going to the link.
    MVActionManager actions({pasteboard, receiver,
                             [&model](const QByteArray &frame) { model.sendData(frame); }, languages,
                             harness.keyboard, harness.http, harness.commands, harness.cmdService, indicator,
                             center, prefs, harness.desktop, [] {}});
    MVActionManager::setSharedMVActionManager(&actions);

    ImmediateEngine engine;
    AsrEngineLookup engines;
    engines.setEngine(3, &engine);
    MVAudioMonitorService::ResultWindow window;
    window.getOrResultStr = [] { return QStringLiteral("go forward ten meters"); };
    MVAudioMonitorService::Actions delivery;
    delivery.copyAndPasteResult = &MVActionManager::copyAndPasteResult;
    controller = std::make_unique<MVAudioMonitorServiceForBLE>(MVAudioMonitorServiceForBLE::Collaborators{
        .indicator = indicator,
        .languages = languages,
        .engines = engines,
        .clock = clock,
        .scheduler = scheduler,
        .getASRLanguageType = [] { return qint64(3); },
        .deviceType = {},
        .installEventCallBack =
            [&tool](MVAudioMonitorServiceForBLE::EventCallBack callback) {
                tool.bleEventCallBack(std::move(callback));
            },
        .changeDpi = {},
        .recognitionNotSetUp = {},
        .spManager = window,
        .actions = delivery,
        .tools = {},
    });

    QLocalSocket device;
    QByteArray fromApp;
    QObject::connect(&device, &QLocalSocket::readyRead, [&] { fromApp += device.readAll(); });
    device.connectToServer(server.socketPath());
    if (!device.waitForConnected(kTimeoutMs))
        return state.SkipWithError("cannot connect to the device socket");
    device.write(R"({"op":"attach","link":"ble","name":"Voice Mouse","services":["FFF0"],"characteristics":[)"
                 R"({"uuid":")" +
                 kData + R"(","properties":["notify","write-without-response"]}]})" + "\n");
    device.flush();
    if (!spinUntil([&] { return !central.retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty(); },
                   kTimeoutMs))
        return state.SkipWithError("the mouse did not attach");
    model.start();
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
    if (!spinUntil([&] { return model.connected(); }, kTimeoutMs))
        return state.SkipWithError("the mouse was not connected");
    scheduler.advance(BLEModel::kMonitorDelayMs);

    const QByteArray paste = R"("data":"0f05a1011901")";
    std::vector<double> micros;
    micros.reserve(size_t(kIterations));
    for (auto _ : state) {
        state.PauseTiming();
        clock.advance(MVAudioMonitorServiceForBLE::kMinStartIntervalMs + 1);
        const int begun = engine.begins;
        device.write(eventLine(0x21));
        device.flush();
        if (!spinUntil([&] { return engine.begins == begun + 1; }, kTimeoutMs))
            return state.SkipWithError("the session did not start");
        fromApp.clear();
        state.ResumeTiming();
        const SteadyClock::time_point sent = SteadyClock::now();
        device.write(eventLine(0x22));
        device.flush();
        if (!spinUntil([&] { return fromApp.contains(paste); }, kTimeoutMs))
            return state.SkipWithError("no paste frame came back");
        micros.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - sent).count());
    }
    MVActionManager::setSharedMVActionManager(nullptr);
    reportLatency(state, micros);
}

} // namespace

BENCHMARK(BM_BleReleaseToPasteFrame)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksWithEventLoop<QApplication>(argc, argv);
}
