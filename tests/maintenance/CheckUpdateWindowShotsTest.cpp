// Not run by default: renders the update window in Chinese and English into
// $TARVO_UPDATE_SHOTS for a look by eye, and prints what a screen reader hears of its controls.
// Run under a real display (Xvfb) with --gtest_also_run_disabled_tests.
#include "app/MVLanguageManager.h"
#include "maintenance/MVCheckUpdateWindow.h"

#include <QAccessible>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(CheckUpdateWindowShots, DISABLED_BothLanguages) {
    const QString out = qEnvironmentVariable("TARVO_UPDATE_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_UPDATE_SHOTS is not set";
    QDir().mkpath(out);
    for (const auto &[index, name] : {std::pair{0u, "zh"}, std::pair{2u, "en"}}) {
        MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(index);
        MVCheckUpdateWindow window;
        window.showRelease(QStringLiteral("0.2.0"), QStringLiteral("0.1.0"),
                           QStringLiteral("修复问题\nFaster start"));
        window.show();
        EXPECT_FALSE(window.windowIcon().isNull());
        for (QPushButton *button : window.findChildren<QPushButton *>()) {
            QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(button);
            ASSERT_TRUE(heard);
            EXPECT_EQ(heard->text(QAccessible::Name), button->text());
        }
        EXPECT_TRUE(window.grab().save(QStringLiteral("%1/update-%2.png").arg(out, QLatin1String(name))));
    }
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(0);
}
