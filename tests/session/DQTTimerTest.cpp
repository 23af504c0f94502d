/*
 * Tests DQTTimer, a registry of keyed timers driven by a scheduler. Here the manual scheduler
 * advances a fake clock in milliseconds, while execTask takes its start and interval in seconds.
 * The tests cover refused timers, one-shot and repeating runs, key choice after a cancellation, a
 * task cancelling itself, running off the main thread, starting and cancelling from another
 * thread, and sending a named selector to a QObject target.
 */
#include "session/DQTTimer.h"
#include "ManualScheduler.h"
#include "Wait.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

namespace {
// Each test gets a fresh clock, scheduler and registry, so every count starts at zero.
struct DQTTimerTest : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    DQTTimer registry{scheduler};
};
} // namespace

TEST_F(DQTTimerTest, RefusesTimersThatCannotRun) {
    struct Case {
        const char *name;
        DQTTimer::Task task;
        double start, interval;
        bool repeats;
    };
    // Each row breaks one rule: a task is required, the start may not be negative, and a repeating
    // timer needs a positive interval. A refusal returns an empty key and arms nothing.
    const Case cases[] = {
        {"no task", {}, 1, 0, false},
        {"negative start", [] {}, -0.1, 0, false},
        {"repeating without interval", [] {}, 1, 0, true},
        {"repeating with negative interval", [] {}, 1, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DQTTimer::execTask(c.task, c.start, c.interval, c.repeats, false, registry).isEmpty());
    }
    EXPECT_EQ(registry.registeredCount(), 0);
    EXPECT_EQ(scheduler.pending(), 0u);
}

TEST_F(DQTTimerTest, OneShotFiresOnceAndRemovesItsEntry) {
    int fired = 0;
    // A start of 1.0 seconds: nothing happens at 999 ms, it runs once at 1000 ms, and then the
    // one-shot entry is gone.
    const QString key = DQTTimer::execTask([&] { ++fired; }, 1.0, 0, false, false, registry);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(registry.registeredCount(), 1);
    scheduler.advance(999);
    EXPECT_EQ(fired, 0);
    scheduler.advance(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(registry.registeredCount(), 0);
    scheduler.advance(10'000);
    EXPECT_EQ(fired, 1);
}

TEST_F(DQTTimerTest, RepeatingTimerRunsUntilCancelled) {
    int fired = 0;
    // The first run is at 500 ms, then every 60 s. Within the next 120 000 ms it runs at 60 500
    // and 120 500, so three runs in all.
    const QString key = DQTTimer::execTask([&] { ++fired; }, 0.5, 60, true, false, registry);
    scheduler.advance(500);
    EXPECT_EQ(fired, 1);
    scheduler.advance(120'000);
    EXPECT_EQ(fired, 3);
    DQTTimer::cancelTimerTask(key, registry);
    scheduler.advance(120'000);
    EXPECT_EQ(fired, 3);
    EXPECT_EQ(registry.registeredCount(), 0);
    EXPECT_EQ(scheduler.pending(), 0u);
    // Unknown and empty keys are ignored.
    DQTTimer::cancelTimerTask(key, registry);
    DQTTimer::cancelTimerTask(QString(), registry);
}

TEST_F(DQTTimerTest, NewTimerNeverTakesTheKeyOfARunningOne) {
    int firstFired = 0, secondFired = 0, thirdFired = 0;
    // Trace: all three repeat every second. The first is cancelled before the scheduler moves, so
    // in 2000 ms only the second and third run, twice each.
    const QString first = DQTTimer::execTask([&] { ++firstFired; }, 1, 1, true, false, registry);
    const QString second = DQTTimer::execTask([&] { ++secondFired; }, 1, 1, true, false, registry);
    DQTTimer::cancelTimerTask(first, registry);
    // With the registry's size as key this one would be "1" and replace the second timer.
    const QString third = DQTTimer::execTask([&] { ++thirdFired; }, 1, 1, true, false, registry);
    EXPECT_NE(third, second);
    EXPECT_NE(third, first);
    scheduler.advance(2000);
    EXPECT_EQ(firstFired, 0);
    EXPECT_EQ(secondFired, 2);
    EXPECT_EQ(thirdFired, 2);
    // Both stay reachable: cancelling the second leaves the third running.
    DQTTimer::cancelTimerTask(second, registry);
    scheduler.advance(1000);
    EXPECT_EQ(secondFired, 2);
    EXPECT_EQ(thirdFired, 3);
}

TEST_F(DQTTimerTest, TaskMayCancelItself) {
    int fired = 0;
    QString key;
    key = DQTTimer::execTask(
        [&] {
            ++fired;
            // Cancelling from inside the task stops the repeats, so the registry must cope with
            // the entry being removed during its own call.
            DQTTimer::cancelTimerTask(key, registry);
        },
        1, 1, true, false, registry);
    scheduler.advance(5000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(registry.registeredCount(), 0);
}

TEST_F(DQTTimerTest, AsyncTaskRunsOffTheMainThread) {
    std::atomic<QThread *> ranOn{nullptr};
    // With a start of 0 and async true, advance(0) triggers the task and it runs on another
    // thread, so the test waits for it.
    DQTTimer::execTask([&] { ranOn = QThread::currentThread(); }, 0, 0, false, true, registry);
    scheduler.advance(0);
    ASSERT_TRUE(waitUntil([&] { return ranOn.load() != nullptr; }));
    EXPECT_NE(ranOn.load(), QCoreApplication::instance()->thread());
}

TEST_F(DQTTimerTest, StartAndCancelFromAnotherThread) {
    int fired = 0;
    QString key;
    QThread *worker =
        QThread::create([&] { key = DQTTimer::execTask([&] { ++fired; }, 1, 1, true, false, registry); });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    // Armed on the main thread once its event loop runs.
    ASSERT_TRUE(waitUntil([&] { return scheduler.pending() == 1; }));
    scheduler.advance(1000);
    EXPECT_EQ(fired, 1);
    // A cancellation from another thread also takes effect on the main thread, after which nothing
    // is pending.
    worker = QThread::create([&] { DQTTimer::cancelTimerTask(key, registry); });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    ASSERT_TRUE(waitUntil([&] { return scheduler.pending() == 0; }));
    scheduler.advance(5000);
    EXPECT_EQ(fired, 1);
}

TEST_F(DQTTimerTest, TargetReceivesTheSelectorWhileItExists) {
    auto *target = new QTimer;
    target->setInterval(10'000);
    // Sends start to the target every second. The unknown selector name is registered as well, and
    // the run must survive it.
    DQTTimer::execTarget(target, "start", 1, 1, true, false, registry);
    DQTTimer::execTarget(target, "noSuchSlot", 1, 0, false, false, registry);
    scheduler.advance(1000);
    // The QTimer is active only because the selector started it; the test never starts it
    // directly.
    EXPECT_TRUE(target->isActive());
    delete target;
    scheduler.advance(3000); // the target is gone: nothing is sent
    SUCCEED();
}
