#include "translation/SelectionTranslateTrigger.h"
#include "ManualScheduler.h"
#include "PanelFixture.h"

TEST(SelectionTranslateTrigger, TranslatesHalfASecondAfterTheLastChangeByAnotherApplication) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FakePrimarySelection selection;
    bool enabled = true;
    int translations = 0;
    SelectionTranslateTrigger trigger(
        selection, scheduler, [&] { return enabled; }, [&] { ++translations; });

    // A drag changes the selection several times; only its end counts.
    selection.select(QStringLiteral("h"));
    scheduler.advance(300);
    selection.select(QStringLiteral("hello"));
    scheduler.advance(499);
    EXPECT_EQ(translations, 0);
    scheduler.advance(1);
    EXPECT_EQ(translations, 1);

    // Our own windows' selections are not translated and cancel a settling one.
    selection.select(QStringLiteral("other"));
    scheduler.advance(200);
    selection.select(QStringLiteral("ours"), true);
    scheduler.advance(1000);
    EXPECT_EQ(translations, 1);

    enabled = false;
    selection.select(QStringLiteral("off"));
    scheduler.advance(1000);
    EXPECT_EQ(translations, 1);
    EXPECT_EQ(scheduler.pending(), 0u);
}
