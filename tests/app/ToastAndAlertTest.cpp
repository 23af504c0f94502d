/*
 * Checks the toast window and the alert boxes. MVToastManager runs on a ManualScheduler, so the
 * test moves time by hand. Each new text restarts the display time; once it runs out, the window
 * hides, no task stays pending, and the same window can show again. MVAlertViewManager is expected
 * to show its QMessageBox later, from the event loop. It must localise the title, message and
 * button texts and pass the pressed button's return constant to the callback.
 */
#include "ManualScheduler.h"
#include "Wait.h"
#include "app/MVAlertViewManager.h"
#include "app/MVToastManager.h"
#include "app/XLTLocalizedString.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

TEST(MVToastManager, NewTextReplacesTheShownOneAndRestartsTheTime) {
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MVToastManager toast(scheduler);

    toast.showText(QStringLiteral("已复制"));
    EXPECT_TRUE(toast.window()->isVisible());
    EXPECT_EQ(toast.window()->size(), QSize(200, 100));
    scheduler.advance(1000);
    toast.showText(QStringLiteral("已保存"));
    EXPECT_EQ(toast.text(), QStringLiteral("已保存"));

    scheduler.advance(2499); // 3.5 s after the first text
    EXPECT_TRUE(toast.window()->isVisible());
    // The second text at 1000 ms restarted the 2500 ms display, so hiding is due at 1000 + 2500 =
    // 3500 ms; an unrestarted timer would have hidden at 2500.
    scheduler.advance(1);
    EXPECT_FALSE(toast.window()->isVisible());
    // Hiding must not leave a timer behind in the scheduler.
    EXPECT_EQ(scheduler.pending(), 0u);

    toast.showText(QStringLiteral("again"));
    EXPECT_TRUE(toast.window()->isVisible()) << "the window is reused after closing";
}

namespace {
// Only a visible box counts, so a closed alert that still exists reads as none shown.
QMessageBox *shownAlert() {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(w); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Compares exact button texts, so callers must pass the localised title.
QPushButton *buttonTitled(QMessageBox *box, const QString &title) {
    for (QAbstractButton *b : box->buttons()) {
        if (b->text() == title)
            return qobject_cast<QPushButton *>(b);
    }
    return nullptr;
}
} // namespace

TEST(MVAlertViewManager, AlertsComeLaterAndReportTheButtonPressed) {
    struct Case {
        const char *name;
        QString right;
        const char *press; // left or right
        int buttons;
        int response;
    };
    const Case cases[] = {
        {"single", QString(), "left", 1, MVAlertViewManager::kFirstButtonReturn},
        {"double, left", QStringLiteral("取消"), "left", 2, MVAlertViewManager::kFirstButtonReturn},
        {"double, right", QStringLiteral("取消"), "right", 2, MVAlertViewManager::kSecondButtonReturn},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<int> response;
        if (c.right.isEmpty()) {
            MVAlertViewManager::showSingleBtnAlertViewWithTitle(
                QStringLiteral("提示"), QStringLiteral("请求失败"), QStringLiteral("好的"),
                [&](int r) { response = r; });
        } else {
            MVAlertViewManager::showDoubleBtnAlertViewWithTitle(
                QStringLiteral("提示"), QStringLiteral("请求失败"), QStringLiteral("确定"), c.right,
                [&](int r) { response = r; });
        }
        EXPECT_EQ(shownAlert(), nullptr) << "queued, also from the main thread";
        ASSERT_TRUE(waitUntil([] { return shownAlert() != nullptr; }));
        QMessageBox *box = shownAlert();
        EXPECT_EQ(box->text(), XLTLocalizedString::xltAppLocalizedString("提示"));
        EXPECT_EQ(box->informativeText(), XLTLocalizedString::xltAppLocalizedString("请求失败"));
        EXPECT_EQ(box->buttons().size(), c.buttons);

        // In the single-button case the only button plays the part of the left one.
        const QString left = XLTLocalizedString::xltAppLocalizedString(c.right.isEmpty() ? "好的" : "确定");
        const QString right = XLTLocalizedString::xltAppLocalizedString(c.right);
        QPushButton *button =
            buttonTitled(box, QLatin1String(c.press) == QLatin1String("left") ? left : right);
        ASSERT_NE(button, nullptr);
        button->click();
        // The callback must already have run by the time click() returns.
        EXPECT_EQ(response, c.response);
        // Waiting for the box to go keeps the next case's shownAlert from finding this one.
        ASSERT_TRUE(waitUntil([] { return shownAlert() == nullptr; }));
    }
}
