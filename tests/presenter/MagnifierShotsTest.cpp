// Not run by default: renders the magnifier instructions in three interface languages, with
// and without a zoom to switch, into $TARVO_SHOTS for a look by eye. Run with
// --gtest_also_run_disabled_tests and a throw-away XDG_CONFIG_HOME.
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "platform/zoom/RecordingDesktopZoom.h"
#include "presenter/MVMagnifierInstructionsWindow.h"
#include "presenter/MVPartialZoomViewShow.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(MagnifierShots, DISABLED_RenderEveryLook) {
    const QString out = qEnvironmentVariable("TARVO_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_SHOTS is not set";
    QDir().mkpath(out);
    QTemporaryDir dir;
    UserDefaults store(dir.filePath(QStringLiteral("Tarvo.ini")));
    MVUserInfoData prefs(&store);
    NotificationCenter center;
    for (const bool available : {true, false}) {
        RecordingDesktopZoom zoom(available);
        MVPartialZoomViewShow magnifier(zoom, prefs, center);
        for (const auto &[index, name] : {std::pair{0u, "zh"}, std::pair{2u, "en"}, std::pair{6u, "de"}}) {
            MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(index);
            center.post(QStringLiteral("HadUILanguageChangeNotifation"));
            magnifier.showView();
            QCoreApplication::processEvents();
            EXPECT_TRUE(magnifier.modeWindow()->grab().save(
                QStringLiteral("%1/magnifier-%2%3.png")
                    .arg(out, QLatin1String(name), available ? "" : "-nozoom")));
            magnifier.modeWindow()->hide();
        }
    }
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(0);
}
