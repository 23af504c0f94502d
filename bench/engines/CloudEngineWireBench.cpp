// A 40 ms capture buffer handed over on the capture thread until its binary message has reached
// the service (a local peer on loopback), for each cloud engine: the queue to the socket's
// thread, the engine's frame, the WebSocket client and the wire. Reports the median and 99th
// percentile of that delay in microseconds, and the bytes on the wire (WebSocket framing
// included) per second of audio and as a ratio to the raw PCM.
#include "../../tests/peers/AiuiPeer.h"
#include "../../tests/peers/IatPeer.h"
#include "../../tests/peers/RelayPeer.h"
#include "BenchSupport.h"
#include "engines/MVAIUIWebApiAsrService.h"
#include "engines/MVASRTransferWebApiService.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/MViFlyWebApiAsrService.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <semaphore>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr benchmark::IterationCount kChunks = 3000; // two minutes of audio
constexpr int kDeliveryTimeoutMs = 2000;
constexpr int kChunkBytes = MVAudioQueueCapture::kBufferBytes;
constexpr double kChunkSeconds = 0.04;

// A WebSocket frame from the client: header, length and mask before the payload.
qint64 wireBytes(qsizetype payload) {
    const qint64 length = payload > 65535 ? 8 : payload > 125 ? 2 : 0;
    return 2 + length + 4 + payload;
}

// The default input, fed by a thread of its own as the sound server's capture thread would.
class CaptureThread {
public:
    class Input final : public AudioInput {
    public:
        explicit Input(CaptureThread &owner) : m_owner(owner) {}
        void start(Handlers handlers, int) override { m_owner.m_handlers = std::move(handlers); }
        void stop() override {}

    private:
        CaptureThread &m_owner;
    };

    CaptureThread() : m_thread([this] { run(); }) {}
    ~CaptureThread() {
        m_quit = true;
        m_go.release();
        m_thread.join();
    }

    // Hands one buffer over on the capture thread; returns when it has been handed over.
    Clock::time_point deliver(const QByteArray &pcm) {
        m_pcm = pcm;
        m_go.release();
        m_done.acquire();
        return m_sentAt;
    }

private:
    void run() {
        for (;;) {
            m_go.acquire();
            if (m_quit)
                return;
            m_sentAt = Clock::now();
            if (m_handlers.data)
                m_handlers.data(m_pcm);
            m_done.release();
        }
    }

    AudioInput::Handlers m_handlers;
    QByteArray m_pcm;
    Clock::time_point m_sentAt;
    std::atomic<bool> m_quit{false};
    std::binary_semaphore m_go{0};
    std::binary_semaphore m_done{0};
    std::thread m_thread;
};

WebSocketAsrEngine::Collaborators collaborators(CaptureThread &capture) {
    WebSocketAsrEngine::Collaborators c;
    c.audioInputFactory = [&capture] { return std::make_unique<CaptureThread::Input>(capture); };
    c.deviceType = [] { return qint64(1); };
    c.bluetoothName = [] { return QString(); };
    c.installReceiverPcm = [](PcmCallBack) {};
    c.installBluetoothPcm = [](PcmCallBack) {};
    c.receiverLevel = [](const QByteArray &) {};
    c.serialNumber = [] { return QStringLiteral("A1B2C3D4E5F6"); };
    c.puncSwitch = [] { return true; };
    c.puncMapByPuncStr = [](const QString &text) { return text; };
    return c;
}

void measure(benchmark::State &state, CaptureThread &capture, WebSocketPeer &peer, WebSocketAsrEngine &engine,
             const QString &language) {
    engine.beginAsrWithRecognitionLanguage(language, [](bool, const QString &, bool, qint64) {});
    if (!spinUntil([&] { return engine.isConnected(); }, kDeliveryTimeoutMs)) {
        state.SkipWithError("the engine did not connect to the peer");
        return;
    }
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    for (int i = 0; i < kChunkBytes; ++i)
        chunk[i] = char(i * 37);

    std::vector<double> micros;
    micros.reserve(size_t(kChunks));
    for (auto _ : state) {
        const qsizetype before = peer.last().frames.size();
        const Clock::time_point handedOver = capture.deliver(chunk);
        if (!spinUntil([&] { return peer.last().frames.size() > before; }, kDeliveryTimeoutMs)) {
            state.SkipWithError("a frame did not arrive");
            return;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - handedOver).count());
    }

    qint64 wire = 0;
    for (const QByteArray &frame : peer.last().frames)
        wire += wireBytes(frame.size());
    const double pcmBytes = double(state.iterations()) * kChunkBytes;
    reportLatency(state, micros);
    state.counters["wire_bytes_per_audio_s"] = double(wire) / (double(state.iterations()) * kChunkSeconds);
    state.counters["wire_to_pcm_ratio"] = double(wire) / pcmBytes;
    state.SetBytesProcessed(qint64(pcmBytes));
}

void BM_AiuiChunkToWire(benchmark::State &state) {
    CaptureThread capture;
    AiuiPeer peer;
    MVAIUIWebApiAsrService engine({peer.url(QStringLiteral("/v1/aiui")), peer.appId, peer.apiKey},
                                  collaborators(capture));
    measure(state, capture, peer, engine, QStringLiteral("main"));
}

void BM_DictationChunkToWire(benchmark::State &state) {
    CaptureThread capture;
    IatPeer peer;
    MViFlyWebApiAsrService engine({peer.url(), peer.appId, peer.apiKey, peer.apiSecret},
                                  collaborators(capture));
    measure(state, capture, peer, engine, QStringLiteral("zh_cn"));
}

void BM_RelayChunkToWire(benchmark::State &state) {
    CaptureThread capture;
    RelayPeer peer;
    MVASRTransferWebApiService engine({peer.url(QString::fromLatin1(RelayPeer::kPath))},
                                      collaborators(capture));
    measure(state, capture, peer, engine, QStringLiteral("zh_cn"));
}

} // namespace

BENCHMARK(BM_AiuiChunkToWire)->Iterations(kChunks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DictationChunkToWire)->Iterations(kChunks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelayChunkToWire)->Iterations(kChunks)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    // The engines, the sockets and the peers need an event loop.
    return runBenchmarksWithEventLoop<QCoreApplication>(argc, argv);
}
