#pragma once

// What the cloud engine tests share: an engine's collaborators as fakes (default input, links,
// mouse record, manual clock and scheduler), every report recorded, and the result window's rule
// for the running text, so a test can check what a session would deliver.

#include "FakeAudioInput.h"
#include "ManualScheduler.h"
#include "Wait.h"
#include "engines/MVAudioQueueCapture.h"
#include "engines/WebSocketAsrEngine.h"

#include <QThread>
#include <gtest/gtest.h>
#include <ostream>

using Report = WebSocketAsrEngine::Report;

inline void PrintTo(const Report &r, std::ostream *os) {
    *os << "(" << r.success << ", \"" << r.text.toStdString() << "\", " << r.isLast << ", " << r.resultType
        << ")";
}

// The running text as the result window keeps it: type 1 replaces the uncommitted tail, type 2
// commits the whole text.
struct RunningText {
    QString head;
    QString tail;
    void apply(const Report &r) {
        if (r.resultType == AsrInterimText) {
            tail = r.text;
        } else if (r.resultType == AsrSentenceComplete) {
            head += tail;
            tail.clear();
        }
    }
    QString text() const { return head + tail; }
};

struct CloudFixture {
    static constexpr qint64 kStartMs = 1'765'543'241'000; // Fri, 12 Dec 2025 12:40:41 GMT

    ManualClock clock{kStartMs};
    ManualScheduler scheduler{clock};
    std::shared_ptr<FakeAudioInput::State> input = std::make_shared<FakeAudioInput::State>();
    int inputsMade = 0;
    qint64 deviceType = 1;
    QString bluetoothName;
    QString serialNumber = QStringLiteral("A1B2C3D4E5F6");
    bool punctuation = true;
    std::function<QString(const QString &)> puncMap = [](const QString &text) { return text; };
    PcmCallBack receiverPcm;
    PcmCallBack bluetoothPcm;
    int receiverLevels = 0;
    QList<Report> reports;
    RunningText running;
    QString delivered; // the running text when recognition finished
    bool reportsOffMainThread = false;

    WebSocketAsrEngine::Collaborators collaborators() {
        WebSocketAsrEngine::Collaborators c;
        c.clock = &clock;
        c.scheduler = &scheduler;
        c.audioInputFactory = [this] {
            ++inputsMade;
            return std::make_unique<FakeAudioInput>(input);
        };
        c.deviceType = [this] { return deviceType; };
        c.bluetoothName = [this] { return bluetoothName; };
        c.installReceiverPcm = [this](PcmCallBack cb) { receiverPcm = std::move(cb); };
        c.installBluetoothPcm = [this](PcmCallBack cb) { bluetoothPcm = std::move(cb); };
        c.receiverLevel = [this](const QByteArray &) { ++receiverLevels; };
        c.serialNumber = [this] { return serialNumber; };
        c.puncSwitch = [this] { return punctuation; };
        c.puncMapByPuncStr = [this](const QString &text) { return puncMap(text); };
        return c;
    }

    AsrResultCallback callback() {
        return [this](bool success, const QString &text, bool isLast, qint64 type) {
            if (QThread::currentThread() != qApp->thread())
                reportsOffMainThread = true;
            const Report r{success, text, isLast, type};
            reports << r;
            running.apply(r);
            if (type == AsrRecognitionFinished)
                delivered = running.text();
        };
    }

    // Feeds the default input as the sound server would, in 40 ms buffers.
    void speak(const QByteArray &pcm) {
        for (qsizetype at = 0; at < pcm.size(); at += MVAudioQueueCapture::kBufferBytes)
            FakeAudioInput(input).feed(pcm.mid(at, MVAudioQueueCapture::kBufferBytes));
    }

    bool waitForReports(qsizetype count, int timeoutMs = 5000) {
        return waitUntil([&] { return reports.size() >= count; }, timeoutMs);
    }
};

// An engine connected to its service's peer, whose clock follows the fixture's.
template <typename Engine, typename Peer> struct PeerSession {
    using Factory = std::function<std::unique_ptr<Engine>(CloudFixture &f, Peer &peer)>;

    CloudFixture f;
    Peer peer;
    std::unique_ptr<Engine> engine;

    explicit PeerSession(const Factory &make) {
        peer.nowSeconds = [this] { return f.clock.nowMs() / 1000; };
        engine = make(f, peer);
    }
    // Starts a session; true once it is connected or has reported.
    bool begin(const QString &language) {
        engine->beginAsrWithRecognitionLanguage(language, f.callback());
        return waitUntil([&] { return engine->isConnected() || !f.reports.isEmpty(); });
    }
};

// 16-bit samples of a ramp, so that any reordering or loss shows.
inline QByteArray rampPcm(int samples, int start = 0) {
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto s = qint16((start + i) * 7);
        pcm[2 * i] = char(s & 0xFF);
        pcm[2 * i + 1] = char((s >> 8) & 0xFF);
    }
    return pcm;
}
