// Writing a 64 KiB image to a fake mouse that answers every command at once, against the same
// writes alone: the difference is the update protocol's own cost. "eventloop" runs the answers
// and callbacks through the main thread's timers as the application does, "direct" through a
// manual scheduler (the step machine alone). Then the digest and the checksum of a 1 MiB image.
#include "BenchSupport.h"
#include "FakeFirmwareDevice.h"
#include "FakeFirmwareLink.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "firmware/FRIBinFileCheck.h"
#include "firmware/OTAManagerTest.h"
#include "platform/time/QtScheduler.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLoggingCategory>

namespace {

const QByteArray kImage64KiB = patternFirmwareImage(64 * 1024);
const QByteArray kImage1MiB = patternFirmwareImage(1024 * 1024);

// One update of the 64 KiB image to a fake mouse whose answers go through the scheduler.
struct InstantMouse {
    explicit InstantMouse(Scheduler &scheduler) : manager(scheduler) {
        QLoggingCategory::setFilterRules(QStringLiteral("tarvo.firmware.info=false"));
        link.setResponder([this](const QByteArray &command) { return device.answer(command); },
                          [&scheduler](std::function<void()> fn) { scheduler.schedule(0, std::move(fn)); });
        manager.setBinData(kImage64KiB);
        manager.startUpdateOTA(link);
    }
    bool finished() const { return manager.otaStatus() == OTAManagerTest::Finished; }

    FakeFirmwareLink link;
    FakeFirmwareDevice device;
    OTAManagerTest manager;
};

void setCommandCounters(benchmark::State &state, qsizetype commands) {
    state.SetBytesProcessed(state.iterations() * kImage64KiB.size());
    state.counters["commands"] = double(commands);
}

void BM_UpdateDirect(benchmark::State &state) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    qsizetype commands = 0;
    for (auto _ : state) {
        InstantMouse mouse(scheduler);
        scheduler.advance(0);
        if (!mouse.finished())
            state.SkipWithError("update did not finish");
        commands = mouse.link.written().size();
    }
    setCommandCounters(state, commands);
}

void BM_UpdateEventLoop(benchmark::State &state) {
    QtScheduler scheduler;
    qsizetype commands = 0;
    for (auto _ : state) {
        InstantMouse mouse(scheduler);
        if (!spinUntil([&mouse] { return mouse.finished(); }, 10'000))
            state.SkipWithError("update did not finish");
        commands = mouse.link.written().size();
    }
    setCommandCounters(state, commands);
}

// The commands of a whole update, written one after the other to the same fake mouse.
void BM_WritesAlone(benchmark::State &state) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    QList<QByteArray> commands;
    {
        InstantMouse mouse(scheduler);
        scheduler.advance(0);
        commands = mouse.link.commands();
    }
    const QString uuid = QString::fromLatin1(OTAManagerTest::kUpdateWriteCharacteristic);
    for (auto _ : state) {
        FakeFirmwareLink link;
        FakeFirmwareDevice device;
        link.setResponder([&device](const QByteArray &command) { return device.answer(command); },
                          [](std::function<void()>) {});
        for (const QByteArray &command : commands)
            link.writeCharacteristic(uuid, command, true);
        benchmark::DoNotOptimize(device.image.size());
    }
    setCommandCounters(state, commands.size());
}

void BM_Md5_1MiB(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(kImage1MiB, QCryptographicHash::Md5));
    state.SetBytesProcessed(state.iterations() * kImage1MiB.size());
}

void BM_Checksum_1MiB(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FRIBinFileCheck::crc32ForBinFile(kImage1MiB));
    state.SetBytesProcessed(state.iterations() * kImage1MiB.size());
}

void BM_Md5AndChecksum_1MiB(benchmark::State &state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(QCryptographicHash::hash(kImage1MiB, QCryptographicHash::Md5));
        benchmark::DoNotOptimize(FRIBinFileCheck::crc32ForBinFile(kImage1MiB));
    }
    state.SetBytesProcessed(state.iterations() * kImage1MiB.size());
}

} // namespace

BENCHMARK(BM_UpdateDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateEventLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WritesAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Md5_1MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Checksum_1MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Md5AndChecksum_1MiB)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv) {
    return runBenchmarksWithEventLoop<QCoreApplication>(argc, argv);
}
