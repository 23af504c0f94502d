#include "HomeFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
const char *const kPages[] = {"intelligentVoiceView", "voiceControlView", "deviceManagerView",
                              "settingView",          "feedBackView",     "aboutUsView"};

// The row's own accessibility action, as a screen reader's user chooses it.
void chooseThroughAccessibility(QListWidget *menu, int row) {
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    QAccessibleInterface *cell = list->tableInterface()->cellAt(row, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->actionInterface(), nullptr);
    const QStringList actions = cell->actionInterface()->actionNames();
    ASSERT_FALSE(actions.isEmpty());
    cell->actionInterface()->doAction(actions.first());
}

void click(QListWidget *menu, int row) {
    const QRect rect = menu->visualItemRect(menu->item(row));
    QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

TEST(HomeMenu, EveryWayOfChoosingARowShowsItsPage) {
    HomeFixture f;
    f.load();
    f.home->show();
    auto *menu = f.find<QListWidget>("leftMenuTableView");
    const auto shown = [&] {
        for (int page = 0; page < 6; ++page) {
            if (f.find(kPages[page])->isVisible())
                return page;
        }
        return -1;
    };
    for (int row : {3, 1, 5, 0}) {
        SCOPED_TRACE(row);
        chooseThroughAccessibility(menu, row);
        EXPECT_EQ(shown(), row);
    }
    // Chosen again through its action, the row shown stays shown.
    chooseThroughAccessibility(menu, 0);
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(menu->currentRow(), 0);

    click(menu, 2);
    EXPECT_EQ(shown(), 2);
    menu->setFocus();
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(shown(), 3);
}

TEST(HomeMenu, TheAssistantRowOpensTheAssistantEachTimeItIsChosen) {
    HomeFixture f;
    f.load();
    f.home->show();
    auto *menu = f.find<QListWidget>("leftMenuTableView");
    f.home->selectMenuRow(4);
    click(menu, 6);
    EXPECT_EQ(f.webViews, 1);
    // The assistant was closed; the same row opens it again.
    click(menu, 6);
    EXPECT_EQ(f.webViews, 2);
    chooseThroughAccessibility(menu, 6);
    EXPECT_EQ(f.webViews, 3);
    // The page shown before stays, and so does its row.
    EXPECT_TRUE(f.find("feedBackView")->isVisible());
    EXPECT_EQ(menu->currentRow(), 4);
}
