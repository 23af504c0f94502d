// An input report on the bus until its key code reaches callbackBlock, and an audio report
// until its PCM reaches pcmCallBack, through the receiver manager over FakeHidBus.
#include "FakeHidBus.h"
#include "ManualScheduler.h"
#include "SbcFrames.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr HidBus::DeviceId kReceiver = 1;

// The members are built in declaration order, and the manager holds the bus, scheduler, prefs and
// notification center it is given, so those must stay declared above it; store likewise needs dir
// to exist first.
struct Rig {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/tarvo-bench-XXXXXX")};
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeHidBus bus;
    NotificationCenter center;
    MVHidapiManager manager{bus, scheduler, prefs, SBCUtil::shareInstance(), center};

    Rig() {
        bus.attach(kReceiver, FakeHidBus::receiver(0xABC8, 0xCA01));
        bus.input(kReceiver, keyReport(0)); // the one device report that fills the record
    }

    // Copies one fixed 16-byte report and writes the key code into the byte at index 5, leaving
    // every other byte unchanged.
    static QByteArray keyReport(quint8 code) {
        QByteArray r = QByteArray::fromHex("0a01005a02000132001000123456789a");
        r[5] = char(code);
        return r;
    }
};

// Press and release use different codes, 0x21 and 0x22, so no report repeats the code of the one
// before it.
void BM_KeyReportToCallbackBlock(benchmark::State &state) {
    Rig rig;
    qint64 delivered = 0;
    rig.manager.setCallbackBlock([&](bool, qint64) { ++delivered; });
    const QByteArray press = Rig::keyReport(0x21);
    const QByteArray release = Rig::keyReport(0x22);
    for (auto _ : state) {
        rig.bus.input(kReceiver, press);
        rig.bus.input(kReceiver, release);
    }
    // Each iteration inputs two reports, so 1000 iterations must yield exactly 2000 callbacks; the
    // clock is never advanced, so this count checks delivery made within the input calls
    // themselves.
    if (delivered != 2 * qint64(state.iterations()))
        state.SkipWithError("a key code was lost");
    state.SetItemsProcessed(2 * state.iterations());
}

void BM_AudioReportToPcmCallBack(benchmark::State &state) {
    Rig rig;
    qint64 bytes = 0;
    rig.manager.setPcmCallBack([&](const QByteArray &pcm, bool) { bytes += pcm.size(); });
    const QByteArray report = SbcFrames::toneFrames(2);
    for (auto _ : state)
        rig.bus.input(kReceiver, report);
    // The report holds two SBC frames, and 512 bytes is two frames of 256 PCM bytes each, the
    // per-frame output size the bare libsbc bench allows.
    if (bytes != 512 * qint64(state.iterations()))
        state.SkipWithError("audio was lost");
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_KeyReportToCallbackBlock);
BENCHMARK(BM_AudioReportToPcmCallBack);
BENCHMARK_MAIN();
