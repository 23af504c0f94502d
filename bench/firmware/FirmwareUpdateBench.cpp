// Writing a 64 KiB image to a fake mouse that answers every command at once, against the same
// writes alone: the difference is the update protocol's own cost. "eventloop" runs the answers
// and callbacks through the main thread's timers as the application does, "direct" through a
// manual scheduler (the step machine alone). Then the digest and the checksum of a 1 MiB image.
#include "BenchSupport.h"
#include "FakeFirmwareDevice.h"
#include "FakeFirmwareLink.h"
#include "ManualScheduler.h"
#include "firmware/FRIBinFileCheck.h"
#include "firmware/OTAManagerTest.h"
#include "platform/time/QtScheduler.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLoggingCategory>

namespace {

QByteArray image(qsizetype size) {
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xFF);
    return bytes;
}

void quiet() {
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.firmware.info=false"));
}

void setCommandCounters(benchmark::State &state, qsizetype commands, qsizetype imageBytes) {
    state.SetBytesProcessed(state.iterations() * imageBytes);
    state.counters["commands"] = double(commands);
}

void BM_UpdateDirect(benchmark::State &state) {
    quiet();
    const QByteArray bin = image(64 * 1024);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    qsizetype commands = 0;
    for (auto _ : state) {
        FakeFirmwareLink link;
        FakeFirmwareDevice device;
        link.setResponder([&device](const QByteArray &command) { return device.answer(command); },
                          [&scheduler](std::function<void()> fn) { scheduler.schedule(0, std::move(fn)); });
        OTAManagerTest manager(scheduler);
        manager.setBinData(bin);
        manager.startUpdateOTA(link);
        scheduler.advance(0);
        if (manager.otaStatus() != OTAManagerTest::Finished)
            state.SkipWithError("update did not finish");
        commands = link.written().size();
    }
    setCommandCounters(state, commands, bin.size());
}

void BM_UpdateEventLoop(benchmark::State &state) {
    quiet();
    const QByteArray bin = image(64 * 1024);
    QtScheduler scheduler;
    qsizetype commands = 0;
    for (auto _ : state) {
        FakeFirmwareLink link;
        FakeFirmwareDevice device;
        link.setResponder([&device](const QByteArray &command) { return device.answer(command); },
                          [&scheduler](std::function<void()> fn) { scheduler.schedule(0, std::move(fn)); });
        OTAManagerTest manager(scheduler);
        manager.setBinData(bin);
        manager.startUpdateOTA(link);
        if (!spinUntil([&manager] { return manager.otaStatus() == OTAManagerTest::Finished; }, 10'000))
            state.SkipWithError("update did not finish");
        commands = link.written().size();
    }
    setCommandCounters(state, commands, bin.size());
}

// The commands of a whole update, written one after the other to the same fake mouse.
void BM_WritesAlone(benchmark::State &state) {
    quiet();
    const QByteArray bin = image(64 * 1024);
    QList<QByteArray> commands;
    {
        ManualClock clock;
        ManualScheduler scheduler(clock);
        FakeFirmwareLink link;
        FakeFirmwareDevice device;
        link.setResponder([&device](const QByteArray &command) { return device.answer(command); },
                          [&scheduler](std::function<void()> fn) { scheduler.schedule(0, std::move(fn)); });
        OTAManagerTest manager(scheduler);
        manager.setBinData(bin);
        manager.startUpdateOTA(link);
        scheduler.advance(0);
        commands = link.commands();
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
    setCommandCounters(state, commands.size(), bin.size());
}

void BM_Md5_1MiB(benchmark::State &state) {
    const QByteArray bin = image(1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(bin, QCryptographicHash::Md5));
    state.SetBytesProcessed(state.iterations() * bin.size());
}

void BM_Checksum_1MiB(benchmark::State &state) {
    const QByteArray bin = image(1024 * 1024);
    for (auto _ : state)
        benchmark::DoNotOptimize(FRIBinFileCheck::crc32ForBinFile(bin));
    state.SetBytesProcessed(state.iterations() * bin.size());
}

void BM_Md5AndChecksum_1MiB(benchmark::State &state) {
    const QByteArray bin = image(1024 * 1024);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QCryptographicHash::hash(bin, QCryptographicHash::Md5));
        benchmark::DoNotOptimize(FRIBinFileCheck::crc32ForBinFile(bin));
    }
    state.SetBytesProcessed(state.iterations() * bin.size());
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
