// Latencies of a voice session over the virtual device socket, the path a receiver's reports
// take in the application: the socket, the line protocol, the virtual bus, the receiver
// manager, then
//  - the session controller and the action manager, from the typing key's release report until
//    the paste frame is back on the device's socket;
//  - the SBC decoder and the system engine, from an audio report until its PCM is handed to the
//    recognition task;
// and, in process, a capture buffer completed by the default input until it reaches the
// capture's block. Each reports the median and 99th percentile in microseconds.
#include "../../tests/session/ActionManagerHarness.h"
#include "BenchSupport.h"
#include "ManualScheduler.h"
#include "SbcFrames.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/MVSystemAsrService.h"
#include "engines/MVVoiceAuthorizeManager.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "platform/pasteboard/RecordingPasteboard.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"
#include "session/AsrEngineLookup.h"
#include "session/MVAudioMonitorService.h"
#include "session/MVSpeechViewShow.h"

#include <QApplication>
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

using SteadyClock = std::chrono::steady_clock;

constexpr benchmark::IterationCount kIterations = 5000;
constexpr int kTimeoutMs = 2000;

void report(benchmark::State &state, std::vector<double> &micros) {
    reportLatency(state, micros);
    state.SetItemsProcessed(state.iterations());
}

QByteArray inputLine(const QByteArray &report) {
    return R"({"op":"input","data":")" + report.toHex() + "\"}\n";
}

QByteArray keyLine(quint8 code) {
    QByteArray report = QByteArray::fromHex("0a010050020000320000000000000000");
    report[5] = char(code);
    return inputLine(report);
}

// An engine that starts and ends at once and reports nothing.
class SilentEngine final : public AsrEngine {
public:
    void beginAsrWithRecognitionLanguage(const QString &, AsrResultCallback) override {}
    void endAsr() override {}
};

// A recogniser whose task notes when audio reaches it.
class StampingRecognizer final : public SpeechRecognizer, public SpeechRecognitionTask {
public:
    std::optional<SteadyClock::time_point> lastAudio;

    QString localeIdentifier() const override { return QStringLiteral("en-US"); }
    bool isAvailable() const override { return true; }
    bool isUnavailable() const override { return false; }
    void setAvailabilityHandler(AvailabilityHandler) override {}
    std::shared_ptr<SpeechRecognitionTask> recognitionTask(ResultHandler, Channel) override {
        return std::shared_ptr<SpeechRecognitionTask>(this, [](SpeechRecognitionTask *) {});
    }
    void appendAudio(const QByteArray &) override { lastAudio = SteadyClock::now(); }
    void endAudio() override {}
    void cancel() override {}
};

// A virtual receiver of kind 6 on its own socket, with the receiver manager over it.
struct VirtualReceiver {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/tarvo-bench-XXXXXX")};
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    VirtualDeviceServer server{dir.filePath(QStringLiteral("devices.sock"))};
    std::optional<VirtualHidBus> bus;
    std::optional<MVHidapiManager> manager;
    QLocalSocket device;
    QByteArray fromApp;

    // Empty when ready, else why not.
    const char *open() {
        if (!server.listen())
            return "cannot listen on the device socket";
        bus.emplace(server);
        manager.emplace(*bus, scheduler, prefs, SBCUtil::shareInstance(), center);
        QObject::connect(&device, &QLocalSocket::readyRead, [this] { fromApp += device.readAll(); });
        device.connectToServer(server.socketPath());
        if (!device.waitForConnected(kTimeoutMs))
            return "cannot connect to the device socket";
        device.write(R"({"op":"attach","link":"usb","vendorId":43976,"productId":51713,)"
                     R"("manufacturer":"Nuvel","usagePage":65283})"
                     "\n");
        device.flush();
        if (!spinUntil([&] { return fromApp.contains('\n'); }, kTimeoutMs))
            return "the receiver was not opened";
        fromApp.clear();
        return nullptr;
    }

    void send(const QByteArray &line) {
        device.write(line);
        device.flush();
    }
};

void BM_ReleaseReportToPasteFrame(benchmark::State &state) {
    VirtualReceiver receiver;
    if (const char *error = receiver.open()) {
        state.SkipWithError(error);
        return;
    }
    MVLanguageManager languages(
        receiver.store, [] { return 0; }, receiver.center);
    MVVoiceAuthorizeManager authorizer([] { return true; });
    MVSpeechViewShow indicator(receiver.scheduler, [] { return false; });
    SilentEngine engine;
    AsrEngineLookup engines;
    engines.setEngine(3, &engine);
    RecordingPasteboard pasteboard;
    ActionManagerHarness actions({*receiver.manager, languages, indicator, receiver.center, receiver.prefs,
                                  receiver.store, receiver.clock, pasteboard, receiver.dir.path()});
    MVAudioMonitorService::ResultWindow window;
    window.getOrResultStr = [] { return QStringLiteral("go forward ten meters"); };
    MVAudioMonitorService::Actions delivery;
    delivery.copyAndPasteResult = &MVActionManager::copyAndPasteResult;
    MVAudioMonitorService controller({
        .receiver = *receiver.manager,
        .indicator = indicator,
        .authorizer = authorizer,
        .languages = languages,
        .center = receiver.center,
        .engines = engines,
        .clock = receiver.clock,
        .scheduler = receiver.scheduler,
        .getASRLanguageType = [] { return qint64(3); },
        .receiverKind = [] { return qint64(6); },
        .recognitionNotSetUp = {},
        .makeLevelCapture = {},
        .spManager = std::move(window),
        .actions = std::move(delivery),
        .tools = {},
        .productSite = {},
    });

    const QByteArray press = keyLine(33), release = keyLine(34);
    std::vector<double> micros;
    micros.reserve(size_t(kIterations));
    for (auto _ : state) {
        state.PauseTiming();
        receiver.scheduler.advance(1500); // past the one-second rule
        receiver.send(press);
        if (!spinUntil([&] { return controller.hadStart(); }, kTimeoutMs)) {
            state.SkipWithError("the session did not start");
            break;
        }
        receiver.fromApp.clear();
        state.ResumeTiming();

        const SteadyClock::time_point sent = SteadyClock::now();
        receiver.send(release);
        if (!spinUntil([&] { return receiver.fromApp.contains(R"("op":"output")"); }, kTimeoutMs)) {
            state.SkipWithError("no paste frame came back");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(SteadyClock::now() - sent).count());
    }
    if (!micros.empty())
        report(state, micros);
}

void BM_ReceiverAudioReportToEngine(benchmark::State &state) {
    VirtualReceiver receiver;
    if (const char *error = receiver.open()) {
        state.SkipWithError(error);
        return;
    }
    auto recognizer = std::make_shared<StampingRecognizer>();
    MVSystemAsrService::Collaborators c;
    c.recognizerFactory = [recognizer](const QString &) { return recognizer; };
    c.audioInputFactory = [] { return nullptr; };
    c.deviceType = [] { return MVSystemAsrService::kReceiverWithAudio; };
    c.bluetoothName = [] { return QString(); };
    MVHidapiManager *manager = &*receiver.manager;
    c.installReceiverPcm = [manager](PcmCallBack callback) { manager->setPcmCallBack(std::move(callback)); };
    c.installBluetoothPcm = [](PcmCallBack) {};
    c.receiverLevel = [](const QByteArray &) {};
    MVSystemAsrService engine(std::move(c));
    engine.beginAsrWithRecognitionLanguage(QStringLiteral("en-US"),
                                           [](bool, const QString &, bool, qint64) {});

    // One audio report: two of the mouse's 32-byte SBC frames.
    const QByteArray line = inputLine(SbcFrames::encode(SbcFrames::tonePcm(2)));
    std::vector<double> micros;
    micros.reserve(size_t(kIterations));
    for (auto _ : state) {
        recognizer->lastAudio.reset();
        const SteadyClock::time_point sent = SteadyClock::now();
        receiver.send(line);
        if (!spinUntil([&] { return recognizer->lastAudio.has_value(); }, kTimeoutMs)) {
            state.SkipWithError("the audio did not reach the engine");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(*recognizer->lastAudio - sent).count());
    }
    if (!micros.empty())
        report(state, micros);
}

// The default input hands over whatever it has; the buffer it completes must go on at once.
class PushedInput final : public AudioInput {
public:
    Handlers handlers;
    void start(Handlers h, int) override { handlers = std::move(h); }
    void stop() override {
        if (handlers.stopped)
            handlers.stopped();
    }
};

void BM_CaptureBufferToBlock(benchmark::State &state) {
    auto input = std::make_unique<PushedInput>();
    PushedInput *pushed = input.get();
    MVAudioQueueCapture capture(std::move(input));
    std::optional<SteadyClock::time_point> handed;
    capture.startRecordWithBlock([&](const QByteArray &) { handed = SteadyClock::now(); });
    // Pieces that do not line up with the 1280-byte buffers, as a sound server delivers them.
    const QByteArray first(1000, '\x10'), second(280, '\x10');
    std::vector<double> micros;
    micros.reserve(size_t(kIterations));
    for (auto _ : state) {
        handed.reset();
        pushed->handlers.data(first);
        const SteadyClock::time_point completed = SteadyClock::now();
        pushed->handlers.data(second);
        if (!handed) {
            state.SkipWithError("a full buffer waited for the next one");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(*handed - completed).count());
    }
    capture.stopRecord();
    if (!micros.empty())
        report(state, micros);
}

} // namespace

BENCHMARK(BM_ReleaseReportToPasteFrame)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReceiverAudioReportToEngine)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureBufferToBlock)->Iterations(kIterations * 10)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    // The indicator is a window; no display is needed to measure around it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksWithEventLoop<QApplication>(argc, argv);
}
