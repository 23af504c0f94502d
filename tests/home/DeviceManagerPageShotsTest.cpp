// Not run by default: renders the device page with a Bluetooth mouse through a firmware update
// (offered, running, done, failed) in two interface languages into $TARVO_HOME_SHOTS for a look
// by eye. Run under a real display with --gtest_also_run_disabled_tests, since it switches the
// interface language.
#include "HomeFixture.h"
#include "Wait.h"
#include "app/MVLanguageManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryFile>

TEST(DeviceManagerPageShots, DISABLED_BluetoothMouseThroughAnUpdate) {
    const QString out = qEnvironmentVariable("TARVO_HOME_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "TARVO_HOME_SHOTS is not set";
    QDir().mkpath(out);
    QTemporaryFile firmware;
    ASSERT_TRUE(firmware.open());
    firmware.write("\x01\x02\x03");
    firmware.flush();
    struct Language {
        uint index;
        const char *name;
    };
    for (const Language language : {Language{0, "zh"}, Language{2, "en"}}) {
        MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(language.index);
        HomeFixture f;
        f.firmwarePath = firmware.fileName();
        f.bluetoothConnected = true;
        f.bluetoothName = QStringLiteral("Mouse-01");
        MVMouseInfoItem *mouse = f.prefs->mouseInfoItem();
        mouse->setPower(80);
        mouse->setType(6);
        mouse->setDpi(46);
        mouse->setDeviceNum(2);
        mouse->setSn(QStringLiteral("0123456789ab"));
        mouse->setSoftwareVersion(QStringLiteral("3"));
        mouse->setDeviceConnectionMode(2);
        f.prefs->setMouseDpiArrayWithType(6);
        f.load();
        f.home->show();
        f.home->selectMenuRow(2);
        f.center.post(QStringLiteral("HadDeviceSnInfoNotification"));
        f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
        if (f.networkCallback)
            f.networkCallback(true);

        const auto shot = [&](const char *stage) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.home->window()->grab().save(
                QStringLiteral("%1/device-ble-%2-%3.png").arg(out, language.name, stage)));
        };
        shot("offered");
        f.click("OTAButton");
        // The image is read on the worker pool before the update starts.
        ASSERT_TRUE(waitUntil([&] { return bool(f.firmwareObserver.onOTAUpdateStart); }));
        f.firmwareObserver.onOTAUpdateStart();
        f.firmwareObserver.onOTAUpdateStatusDidChange(40);
        shot("running");
        f.firmwareObserver.onOTAUpdateStatusCompletion();
        shot("done");
        f.firmwareObserver.onOTAUpdateStatusFailure(5);
        shot("failed");
    }
}
