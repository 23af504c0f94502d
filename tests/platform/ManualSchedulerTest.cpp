/*
 * Checks that ManualScheduler, driven by advance on a ManualClock, runs due tasks in time order,
 * including tasks scheduled during the advance, and skips cancelled ones.
 */
#include "ManualScheduler.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(ManualScheduler, RunsDueTasksInTimeOrderAndHonoursCancel) {
    ManualClock clock(0);
    ManualScheduler scheduler(clock);
    QStringList ran;
    scheduler.schedule(500, [&] { ran << QStringLiteral("b@%1").arg(clock.nowMs()); });
    scheduler.schedule(300, [&] {
        ran << QStringLiteral("a@%1").arg(clock.nowMs());
        scheduler.schedule(100, [&] { ran << QStringLiteral("nested@%1").arg(clock.nowMs()); });
    });
    const auto cancelled = scheduler.schedule(400, [&] { ran << QStringLiteral("cancelled"); });
    scheduler.cancel(cancelled);

    // Trace: a runs at 300 and schedules nested for 400, still inside this 450 ms advance; the
    // cancelled task at 400 is skipped, and b at 500 waits for the next advance.
    scheduler.advance(450);
    EXPECT_EQ(ran, (QStringList{"a@300", "nested@400"}));
    EXPECT_EQ(clock.nowMs(), 450);
    scheduler.advance(50);
    EXPECT_EQ(ran.last(), QStringLiteral("b@500"));
    EXPECT_EQ(scheduler.pending(), 0u);
}
