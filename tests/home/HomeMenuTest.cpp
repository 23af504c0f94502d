/*
 * Checks the left menu of the home window. Choosing a row through its accessibility action, a
 * mouse click or the Down key must show the matching page. The seventh row must open the assistant
 * each time it is chosen, while the page and row shown before stay. In English and German, the
 * first control of each form must line up across pages, and each button must keep 12 pixels on
 * each side of its text.
 */
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The index here is the menu row, and only rows 0 to 5 have a page.
const char *const kPages[] = {"intelligentVoiceView", "voiceControlView", "deviceManagerView",
                              "settingView",          "feedBackView",     "aboutUsView"};

// The row's own accessibility action, as a screen reader's user chooses it.
void chooseThroughAccessibility(QListWidget *menu, int row) {
    // A failed ASSERT in this void helper returns only from the helper, and the test goes on with
    // the failure recorded.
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
    // The rectangle is in viewport coordinates, so the click is sent to the viewport rather than
    // to the list itself.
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
        // Returns the first visible page's row, or -1 when no page is visible.
        for (int page = 0; page < 6; ++page) {
            if (f.find(kPages[page])->isVisible())
                return page;
        }
        return -1;
    };
    // The rows are taken out of order so that each step has to change the page shown.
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
    // Key events reach the focused widget, so focus is set first; Down then moves from row 2 to
    // row 3.
    menu->setFocus();
    QTest::keyClick(menu, Qt::Key_Down);
    EXPECT_EQ(shown(), 3);
}

TEST(HomeMenu, TheAssistantRowOpensTheAssistantEachTimeItIsChosen) {
    HomeFixture f;
    f.load();
    f.home->show();
    auto *menu = f.find<QListWidget>("leftMenuTableView");
    // The feedback page is shown first, so the end of the test can check that the assistant row
    // did not replace it.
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

TEST(HomeMenu, ControlsStayPutAcrossPagesAndButtonsKeepRoomAroundTheirText) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    for (const uint language : {2u, 6u}) { // English, German
        SCOPED_TRACE(language);
        languages.setUiLanguageIndex(language);
        HomeFixture f;
        f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
        f.load();
        // At the minimum size the layouts are tightest, which is where misaligned controls or
        // clipped button text would show.
        f.home->resize(f.home->minimumSize());
        f.home->show();
        QList<int> starts;
        for (int row = 0; row < 6; ++row) {
            f.home->selectMenuRow(row);
            // Runs the pending layout requests, so geometry is current before positions and widths
            // are read.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QWidget *page = f.find(kPages[row]);
            // The first control of every form on the page.
            for (QGridLayout *grid : page->findChildren<QGridLayout *>()) {
                // Row 0, column 1 of each grid. A missing or hidden item there is skipped.
                QLayoutItem *item = grid->itemAtPosition(0, 1);
                if (item && item->widget() && item->widget()->isVisible())
                    starts.append(item->widget()->mapTo(f.home.get(), QPoint()).x());
            }
            for (QPushButton *button : page->findChildren<QPushButton *>()) {
                if (!button->isVisible() || button->text().isEmpty())
                    continue;
                const int text = button->fontMetrics().horizontalAdvance(button->text());
                // Needs 12 pixels of room on each side; for example, text 60 pixels wide needs a
                // button at least 84 pixels wide.
                EXPECT_GE(button->width(), text + 2 * 12) << button->objectName().toStdString();
            }
        }
        // At least four positions must be collected, so the equality check below cannot pass on an
        // empty or single list.
        ASSERT_GE(starts.size(), 4);
        for (const int x : std::as_const(starts))
            EXPECT_EQ(x, starts.constFirst());
    }
    // Restores interface language 0, so the language chosen here does not reach later tests
    // through the shared manager.
    languages.setUiLanguageIndex(0);
}
