// Not run by default: renders the listening indicator with its longest prompts in three
// interface languages into $TARVO_SHOTS for a look by eye. Run with
// --gtest_also_run_disabled_tests.
#include "ManualScheduler.h"
#include "app/XLTLocalizedString.h"
#include "session/MVSpeechViewShow.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>

TEST(SpeechViewShots, DISABLED_RenderEveryLook) {
    const QString out = qEnvironmentVariable("TARVO_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_SHOTS is not set";
    QDir().mkpath(out);
    ManualClock clock;
    ManualScheduler scheduler{clock};
    MVSpeechViewShow view{scheduler, [] { return false; }};
    for (const char *language : {"zh-Hans", "en", "de"}) {
        for (const char *prompt : {"识别未设置", "请说话······"}) {
            view.showSpeechView(
                XLTLocalizedString::localizedString(QString::fromUtf8(prompt), QLatin1String(language)), 33,
                0);
            QCoreApplication::processEvents();
            EXPECT_TRUE(view.speechWindow()->grab().save(
                QStringLiteral("%1/indicator-%2-%3.png")
                    .arg(out, QLatin1String(language),
                         QString::fromUtf8(prompt) == QStringLiteral("识别未设置") ? "notsetup" : "speak")));
        }
    }
}
