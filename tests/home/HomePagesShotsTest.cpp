// Not run by default: renders every page of the home window in Chinese, English and German
// into $TARVO_HOME_SHOTS for a look by eye, with a receiver mouse attached. Run under a real
// display (Xvfb) with --gtest_also_run_disabled_tests, since it switches the interface language.
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"

#include <QCoreApplication>
#include <QDir>

TEST(HomePagesShots, DISABLED_EveryPageInThreeLanguages) {
    const QString out = qEnvironmentVariable("TARVO_HOME_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_HOME_SHOTS is not set";
    QDir().mkpath(out);
    struct Language {
        uint index;
        const char *name;
    };
    const char *pages[] = {"voice", "control", "device", "setting", "feedback", "about"};
    for (const Language language : {Language{0, "zh"}, Language{2, "en"}, Language{6, "de"}}) {
        MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(language.index);
        HomeFixture f;
        f.microphones = {QStringLiteral("Built-in Audio")};
        f.defaultMicrophone = QStringLiteral("Built-in Audio");
        MVMouseInfoItem *mouse = f.prefs->mouseInfoItem();
        mouse->setPower(80);
        mouse->setType(6);
        mouse->setDpi(46);
        mouse->setDeviceNum(2);
        mouse->setSn(QStringLiteral("0123456789ab"));
        mouse->setDeviceConnectionMode(1);
        f.prefs->setMouseDpiArrayWithType(6);
        f.load();
        f.home->resize(800, 560);
        f.home->show();
        f.center.post(QStringLiteral("HadDeviceSnInfoNotification"));
        f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
        if (f.networkCallback)
            f.networkCallback(true);
        if (f.usbCallback)
            f.usbCallback(true);
        for (int row = 0; row < 6; ++row) {
            f.home->selectMenuRow(row);
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.home->window()->grab().save(
                QStringLiteral("%1/%2-%3.png").arg(out, QString::fromLatin1(pages[row]), language.name)));
        }
        // The mouse gone: the page says so instead of showing the last one's figures.
        mouse->setDeviceConnectionMode(0);
        f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
        f.home->selectMenuRow(2);
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.home->window()->grab().save(
            QStringLiteral("%1/device-none-%2.png").arg(out, QString::fromLatin1(language.name))));
    }
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(0);
}
