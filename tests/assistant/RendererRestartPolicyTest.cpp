/*
 * Checks RendererRestartPolicy on a ManualClock and ManualScheduler, so time moves only when
 * advance is called. processEnded schedules the given restart callback after the current delay and
 * returns whether it scheduled one. The rows show the delay doubling from 1 s up to a 60 s cap,
 * giving up when the page keeps ending soon after each restart, and a long quiet run bringing the
 * delay back to the first value. reset, and the destruction of the policy, must both cancel a
 * pending restart.
 */
#include "assistant/RendererRestartPolicy.h"
#include "ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

// Each row: how long the page ran before its render process ended, and what follows.
struct End {
    // Counted from the previous restart, because the loop has already advanced past that restart's
    // delay.
    qint64 afterMs;
    qint64 delayMs; // 0: given up
};

TEST(RendererRestartPolicy, WaitsLongerAfterEachEndAndGivesUpOnAPageThatKeepsEnding) {
    struct Case {
        const char *name;
        std::vector<End> ends;
    };
    // Second row traced: 1, 2, 4, 8, 16 and 32 s, then 60000 instead of 64000, and it stays there.
    // Third row: a run of 597000 ms keeps the doubled 2000, while a run of 600000 ms returns to
    // 1000.
    const Case cases[] = {
        {"ends at once every time", {{0, 1000}, {1000, 2000}, {2000, 4000}, {4000, 0}}},
        {"ends every 30 s: ever later, never given up",
         {{0, 1000},
          {30000, 2000},
          {30000, 4000},
          {30000, 8000},
          {30000, 16000},
          {30000, 32000},
          {30000, 60000},
          {30000, 60000}}},
        {"ten quiet minutes forget the ends", {{0, 1000}, {100, 2000}, {597000, 2000}, {600000, 1000}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManualClock clock;
        ManualScheduler scheduler{clock};
        RendererRestartPolicy policy{clock, scheduler};
        int restarts = 0;
        for (const End &end : c.ends) {
            scheduler.advance(end.afterMs);
            const int before = restarts;
            // The return value must match whether the row expects a delay, and afterMs names the
            // failing row.
            ASSERT_EQ(policy.processEnded([&] { ++restarts; }), end.delayMs != 0) << end.afterMs;
            if (end.delayMs == 0) {
                EXPECT_FALSE(policy.restartPending());
                // Waiting the longest possible delay proves that no restart is queued after giving
                // up.
                scheduler.advance(RendererRestartPolicy::kLongestDelayMs);
                EXPECT_EQ(restarts, before);
                continue;
            }
            // One millisecond short of the delay nothing has run; at exactly the delay, one
            // restart runs.
            scheduler.advance(end.delayMs - 1);
            EXPECT_EQ(restarts, before) << end.delayMs;
            scheduler.advance(1);
            EXPECT_EQ(restarts, before + 1) << end.delayMs;
        }
    }
}

TEST(RendererRestartPolicy, ResetForgetsTheEndsAndCancelsTheRestart) {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    int restarts = 0;
    {
        RendererRestartPolicy policy{clock, scheduler};
        // Three ends with no time passing leave one pending restart, not three.
        for (int i = 0; i < 3; ++i)
            policy.processEnded([&] { ++restarts; });
        EXPECT_EQ(scheduler.pending(), 1u);
        policy.reset();
        EXPECT_EQ(scheduler.pending(), 0u);
        // reset also brings the delay back to the first value.
        EXPECT_EQ(policy.nextDelayMs(), RendererRestartPolicy::kFirstDelayMs);
        ASSERT_TRUE(policy.processEnded([&] { ++restarts; }));
        scheduler.advance(RendererRestartPolicy::kFirstDelayMs);
        EXPECT_EQ(restarts, 1);
        // Leaves a restart pending at the moment the policy leaves scope.
        policy.processEnded([&] { ++restarts; });
    }
    // Gone with its owner: nothing runs later.
    EXPECT_EQ(scheduler.pending(), 0u);
}

} // namespace
