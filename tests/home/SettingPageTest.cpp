#include "HomeFixture.h"

#include <gtest/gtest.h>

TEST(SettingPage, TheLoginSwitchShowsWhetherTheEntryIsThere) {
    struct Case {
        const char *name;
        bool chosen;
        bool present;
        bool writable;
        QList<bool> writes;
        const char *image;
    };
    const Case cases[] = {
        {"chosen and there", true, true, true, {}, "check_sel"},
        {"chosen, deleted by hand: written again", true, false, true, {true}, "check_sel"},
        {"chosen, deleted and not writable", true, false, false, {true}, "check_nor"},
        {"not chosen, not there", false, false, true, {}, "check_nor"},
        {"not chosen but there", false, true, true, {}, "check_sel"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HomeFixture f;
        f.prefs->setBootUpSwitch(c.chosen);
        f.autostartPresent = c.present;
        f.autostartSucceeds = c.writable;
        f.load();
        EXPECT_EQ(f.autostartCalls, c.writes);
        EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QString::fromLatin1(c.image));
    }
}

TEST(SettingPage, TheLoginSwitchLooksAgainEachTimeTheWindowAppears) {
    HomeFixture f;
    f.prefs->setBootUpSwitch(true);
    f.load();
    f.home->show();
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_sel"));
    f.home->hide();
    // Removed by hand while the window was closed, and the folder is now read-only.
    f.autostartPresent = false;
    f.autostartSucceeds = false;
    f.home->show();
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_nor"));
}
