/*
 * Tests the device-manager page of the home view through HomeFixture. Each test sets fixture
 * fields and the mouse record in prefs, calls f.load(), and then posts notifications through
 * f.center; these posts are what make the page re-read the record. It reads widgets back by object
 * name. Fixture callbacks and observers play the receiver, network, Bluetooth and firmware side,
 * and f.scheduler.advance runs delayed work on demand. The tests cover battery images, connection
 * modes, DPI writes, link and microphone checks, the firmware update button with its offers and
 * accessible name, the two receiver kinds, and what is shown before a mouse has described itself.
 */
#include "HomeFixture.h"
#include "Wait.h"
#include "app/MVLanguageManager.h"
#include "app/MVMouseInfoItem.h"
#include "app/XLTLocalizedString.h"

#include <QAccessible>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace {
MVLanguageManager &languages() {
    return MVLanguageManager::sharedMVLanguageManager();
}
// Looks up the localized text for a source key, so expectations follow the current interface
// language rather than fixed Chinese text.
QString T(const char *text) {
    return XLTLocalizedString::xltAppLocalizedString(QString::fromUtf8(text));
}
} // namespace

TEST(DeviceManagerPage, BatteryImageByLevel) {
    struct Case {
        double percent;
        int image;
    };
    // Each case gives a worked bound: 80 and above gives 5, 79 gives 4, 40 gives 3, 20 gives 2, 19
    // and below give 1. The out-of-range values -3 and 250 are expected to land on 1 and 5.
    const Case cases[] = {{100, 5}, {99, 5}, {80, 5}, {79, 4}, {40, 3},
                          {20, 2},  {19, 1}, {0, 1},  {-3, 1}, {250, 5}};
    HomeFixture f;
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
    f.load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.percent);
        // Each value is checked twice, once through the static mapping and once on the page after
        // a refresh.
        EXPECT_EQ(MVDeviceManagerView::powerImageNumber(c.percent), c.image);
        f.prefs->mouseInfoItem()->setPower(c.percent);
        f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
        EXPECT_EQ(f.imageOf("powerImageView"), QStringLiteral("power%1").arg(c.image));
    }
}

TEST(DeviceManagerPage, ConnectionModes) {
    struct Case {
        qint64 mode;
        const char *bluetoothName;
        const char *usbImage;
        const char *usbLabel;
        bool versionShown;
        bool microphoneShown;
    };
    // Mode 0 gives the faulty-receiver image and hides the version. Mode 1 shows the version.
    // Modes 2 and 3 show Bluetooth and hide the microphone, and they show the version only for the
    // "Tarvo Mouse" name, not for "Kestro-01".
    const Case cases[] = {
        {0, "", "usb异常", "USB接收器", false, true},
        {1, "", "usb正常", "USB接收器", true, true},
        {2, "Tarvo Mouse", "蓝牙模式", "蓝牙", true, false},
        {3, "Tarvo Mouse", "蓝牙模式", "蓝牙", true, false},
        {2, "Kestro-01", "蓝牙模式", "蓝牙", false, false},
    };
    HomeFixture f;
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + c.bluetoothName);
        f.bluetoothName = QString::fromUtf8(c.bluetoothName);
        f.prefs->mouseInfoItem()->setDeviceConnectionMode(c.mode);
        f.prefs->mouseInfoItem()->setSoftwareVersion(QStringLiteral("1.0.3"));
        f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
        EXPECT_EQ(f.imageOf("USBStatusView"), QString::fromUtf8(c.usbImage));
        EXPECT_EQ(f.textOf("usbLb"), T(c.usbLabel));
        EXPECT_EQ(f.find("softwareVersionLb")->isVisible(), c.versionShown);
        EXPECT_EQ(f.find("microphoneStatusView")->isVisible(), c.microphoneShown);
        // The log link is expected only while the receiver is faulty, that is mode 0.
        EXPECT_EQ(f.find("checkLogViewUSB")->isVisible(), c.mode == 0);
        if (c.mode >= 2) {
            // Where shown, the version label carries the stored version with a "v" prefix.
            EXPECT_TRUE(f.textOf("softwareVersionLb").contains(QStringLiteral("v1.0.3")));
        }
    }
}

TEST(DeviceManagerPage, DpiKeyOnTheLastItemWrapsToTheFirst) {
    HomeFixture f;
    f.load();
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
    auto *dpi = f.find<QComboBox>("baseSetDPISetBtn");
    ASSERT_GT(dpi->count(), 1);
    // Picks the last DPI entry, so the key press below has to wrap around to index 0.
    f.choose("baseSetDPISetBtn", dpi->count() - 1);
    // Clears whatever the choose call wrote, so only the key press's writes are counted.
    f.receiverDpiWrites.clear();
    f.bluetoothDpi.clear();
    f.center.post(QStringLiteral("HadMKeyDpiChangeNotification"));
    EXPECT_EQ(dpi->currentIndex(), 0);
    const qint64 code = f.prefs->getDpiNumWithIndex(0);
    EXPECT_EQ(f.receiverDpiWrites, QList<qint64>{code});
    // The record must hold the code for index 0, unless that code is 0.
    EXPECT_EQ(f.prefs->mouseInfoItem()->dpi() == code || code == 0, true);
    EXPECT_EQ(f.bluetoothDpi, QList<qint64>{code});
    // One toast is expected, with the text of the entry now selected.
    EXPECT_EQ(f.toasts, QStringList{dpi->itemText(0)});
}

TEST(DeviceManagerPage, DpiWritesFollowTheLink) {
    HomeFixture f;
    f.load();
    // A failed receiver write leaves the record and the Bluetooth link alone.
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
    // With the receiver write failing, one attempt is still expected, but nothing goes over
    // Bluetooth.
    f.receiverWriteSucceeds = false;
    f.home->deviceManagerView()->dpiSetByIndex(1);
    EXPECT_EQ(f.receiverDpiWrites.size(), 1);
    EXPECT_TRUE(f.bluetoothDpi.isEmpty());

    // Bluetooth only: the frame goes straight to the mouse and the code is stored.
    f.receiverDpiWrites.clear();
    // In mode 2 with the link up, the receiver is skipped and the record stores the code.
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(2);
    f.bluetoothConnected = true;
    f.home->deviceManagerView()->dpiSetByIndex(2);
    const qint64 code = f.prefs->getDpiNumWithIndex(2);
    EXPECT_TRUE(f.receiverDpiWrites.isEmpty());
    EXPECT_EQ(f.bluetoothDpi, QList<qint64>{code});
    EXPECT_EQ(f.prefs->mouseInfoItem()->dpi(), code);
}

TEST(DeviceManagerPage, ConnectionAndMicrophoneChecks) {
    HomeFixture f;
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
    // This call is what registers usbCallback and networkCallback, so it must come before they are
    // invoked.
    f.home->deviceManagerView()->getMouseConnectStatus();
    ASSERT_TRUE(f.usbCallback && f.networkCallback);
    f.usbCallback(false);
    EXPECT_EQ(f.imageOf("USBStatusView"), QStringLiteral("usb异常"));
    EXPECT_EQ(f.imageOf("USBConnectStatusView"), QStringLiteral("通道异常"));
    f.networkCallback(false);
    EXPECT_EQ(f.imageOf("networkStatusView"), QStringLiteral("云异常"));
    // The network log link is shown only while the cloud check fails.
    EXPECT_TRUE(f.find("checkLogViewNetwork")->isVisible());
    f.networkCallback(true);
    EXPECT_FALSE(f.find("checkLogViewNetwork")->isVisible());
    // Runs any check that the earlier answers scheduled, so it does not fire inside a case below.
    f.scheduler.advance(1000);

    struct Case {
        QStringList inputs;
        QString defaultInput;
        QString text;
        const char *image;
    };
    // The colon is the interface language's: "Default microphone: …" in English.
    const auto line = [](const QString &microphone) { return T("%1：%2").arg(T("默认麦克风"), microphone); };
    // With no inputs, the "no microphone" text is expected in red. A default of Built-in Audio,
    // with Kestropad Mono also present, gets the "mouse microphone available" note. Any other
    // default gets its name followed by a single space.
    const Case cases[] = {
        {{}, QString(), line(T("未接入麦克风")), "麦克风异常"},
        {{QStringLiteral("Built-in Audio"), QStringLiteral("Kestropad Mono")},
         QStringLiteral("Built-in Audio"),
         line(QStringLiteral("Built-in Audio ,") + T("有鼠标麦克风可选")),
         "麦克风正常"},
        {{QStringLiteral("Kestropad Mono")},
         QStringLiteral("Kestropad Mono"),
         line(QStringLiteral("Kestropad Mono ")),
         "麦克风正常"},
        {{QStringLiteral("USB Mic")},
         QStringLiteral("USB Mic"),
         line(QStringLiteral("USB Mic ")),
         "麦克风正常"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.defaultInput.toStdString());
        f.microphones = c.inputs;
        f.defaultMicrophone = c.defaultInput;
        f.events.clear();
        // The receiver's answer runs the microphone check a second later.
        f.usbCallback(true);
        EXPECT_TRUE(f.events.isEmpty());
        f.scheduler.advance(1000);
        EXPECT_EQ(f.textOf("defaultMicphoneView"), c.text);
        // No space may come before the full-width colon.
        EXPECT_FALSE(f.textOf("defaultMicphoneView").contains(QStringLiteral(" ：")));
        EXPECT_EQ(f.textOf("microphoneStatusTitleView"),
                  T("%1：%2").arg(T("麦克风状态"), QString()).trimmed());
        EXPECT_EQ(f.imageOf("microphoneImgView"), QString::fromUtf8(c.image));
        const QColor color = f.find("microphoneStatusView")->palette().color(QPalette::WindowText);
        // The same red as the link faults above it.
        EXPECT_EQ(color, c.defaultInput.isEmpty() ? QColor(0xe0, 0x52, 0x52) : QColor(13, 155, 17));
        // Each check records exactly one event, with type "42".
        ASSERT_EQ(f.events.size(), 1);
        EXPECT_EQ(f.events[0].typeId, QStringLiteral("42"));
    }
}

TEST(DeviceManagerPage, FirmwareUpdateButton) {
    HomeFixture f;
    QTemporaryFile firmware;
    ASSERT_TRUE(firmware.open());
    firmware.write("\x01\x02\x03");
    firmware.flush();
    f.firmwarePath = firmware.fileName();
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(2);
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    auto *button = f.find<QPushButton>("OTAButton");
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), T("更新"));
    // Before any click, the page has already picked up the fixture's firmware file as the path to
    // send.
    EXPECT_EQ(f.home->deviceManagerView()->OTABinPath(), firmware.fileName());

    // Without the Bluetooth link: error 202.
    button->click();
    // The missing-link error is set at once, and the button stays usable for another try.
    EXPECT_EQ(button->text(), T("错误:%1").arg(202));
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isVisible());

    // An empty file: error 201.
    f.bluetoothConnected = true;
    // Truncating and seeking back to the start makes the later write land at offset 0, so the file
    // holds exactly those two bytes.
    ASSERT_TRUE(firmware.resize(0));
    firmware.seek(0);
    button->click();
    // The empty-file error comes from the worker-pool read, so the test has to wait for it.
    ASSERT_TRUE(waitUntil([&] { return button->text() == T("错误:%1").arg(201); }));
    EXPECT_TRUE(button->isEnabled());

    firmware.write("\x0a\x0b");
    firmware.flush();
    button->click();
    // The button is disabled as soon as the read starts and stays disabled through completion.
    EXPECT_FALSE(button->isEnabled());
    // Read on the worker pool.
    ASSERT_TRUE(waitUntil([&] { return !f.firmwareStarted.isEmpty(); }));
    EXPECT_EQ(f.firmwareStarted, QByteArray("\x0a\x0b"));
    // The offer's digest travels with the image.
    EXPECT_EQ(f.firmwareOfferStarted.md5, f.firmwareMd5);
    EXPECT_FALSE(button->isEnabled());
    f.firmwareObserver.onOTAUpdateStart();
    auto *progress = f.find<QProgressBar>("OTAProgressIndicator");
    EXPECT_TRUE(progress->isVisible());
    f.firmwareObserver.onOTAUpdateStatusDidChange(40);
    EXPECT_EQ(progress->value(), 40);
    f.firmwareObserver.onOTAUpdateStatusCompletion();
    EXPECT_EQ(button->text(), T("升级完成"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    // After completion the button still shows its finished text but cannot be clicked, and the
    // progress bar is gone.
    EXPECT_FALSE(progress->isVisible());
}

TEST(DeviceManagerPage, ReceiverKindChoosesTheSection) {
    HomeFixture f;
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    // Type 2 swaps the mouse section for the laser-pen section and records event "33"; type 1
    // swaps them back. Both changes take effect only on HadUSBVidInfoNotification.
    f.prefs->mouseInfoItem()->setDevieType(2);
    f.center.post(QStringLiteral("HadUSBVidInfoNotification"));
    EXPECT_FALSE(f.find("mouseDeviceManagerView")->isVisible());
    EXPECT_TRUE(f.find("laserPenManagerView")->isVisible());
    EXPECT_TRUE(f.hasEvent(QStringLiteral("33")));
    f.prefs->mouseInfoItem()->setDevieType(1);
    f.center.post(QStringLiteral("HadUSBVidInfoNotification"));
    EXPECT_TRUE(f.find("mouseDeviceManagerView")->isVisible());
    EXPECT_FALSE(f.find("laserPenManagerView")->isVisible());
}

TEST(DeviceManagerPage, TheButtonWritesOnlyWhatTheLastCheckOfferedForThisMouse) {
    HomeFixture f;
    QTemporaryFile firmware;
    ASSERT_TRUE(firmware.open());
    firmware.write("\x0a\x0b");
    firmware.flush();
    f.firmwarePath = firmware.fileName();
    f.bluetoothConnected = true;
    MVMouseInfoItem *mouse = f.prefs->mouseInfoItem();
    mouse->setDualModeDeviceType(2);
    mouse->setSoftwareVersion(QStringLiteral("3"));
    mouse->setDeviceConnectionMode(2);
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    auto *button = f.find<QPushButton>("OTAButton");
    ASSERT_TRUE(button->isEnabled());
    // Exactly one firmware check is made for the mouse's first report.
    EXPECT_EQ(f.firmwareChecks, 1);

    // The same mouse reporting again is not checked again.
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    EXPECT_EQ(f.firmwareChecks, 1);
    EXPECT_TRUE(button->isEnabled());

    // Another firmware version: until the new check offers, nothing can be started.
    f.holdFirmwareChecks = true;
    f.firmwareMd5 = QStringLiteral("ffeeddccbbaa99887766554433221100");
    mouse->setSoftwareVersion(QStringLiteral("4"));
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    EXPECT_EQ(f.firmwareChecks, 2);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(f.home->deviceManagerView()->OTABinPath().isEmpty());
    f.answerFirmwareCheck();
    ASSERT_TRUE(button->isEnabled());

    // The offer was for family 2; the mouse now connected is of family 3.
    mouse->setDualModeDeviceType(3);
    button->click();
    // A family mismatch fails with 10015 before anything is sent.
    EXPECT_EQ(button->text(), T("错误:%1").arg(10015));
    EXPECT_TRUE(f.firmwareStarted.isEmpty());

    // Back to the mouse it was offered for: its own digest goes with the image.
    mouse->setDualModeDeviceType(2);
    button->click();
    ASSERT_TRUE(waitUntil([&] { return !f.firmwareStarted.isEmpty(); }));
    EXPECT_EQ(f.firmwareOfferStarted.md5, QStringLiteral("ffeeddccbbaa99887766554433221100"));
    EXPECT_EQ(f.firmwareOfferStarted.binPath, firmware.fileName());

    // While the update runs, the page's refreshes start no check.
    mouse->setSoftwareVersion(QStringLiteral("5"));
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    // The count stays at 2 even though the version changed, because an update is running.
    EXPECT_EQ(f.firmwareChecks, 2);
    EXPECT_FALSE(button->isEnabled());
}

namespace {
// What a screen reader hears for a control.
QString spokenName(QWidget *widget) {
    // A widget with no accessible interface gives an empty name.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}
} // namespace

TEST(DeviceManagerPage, AnUpdateAttemptKeepsTheLaserPenSectionAndAFailureKeepsTheProgress) {
    HomeFixture f;
    QTemporaryFile firmware;
    ASSERT_TRUE(firmware.open());
    firmware.write("\x0a\x0b");
    firmware.flush();
    f.firmwarePath = firmware.fileName();
    f.bluetoothConnected = true;
    MVMouseInfoItem *mouse = f.prefs->mouseInfoItem();
    // Type 2 with mode 3 is the pen's receiver plus a Bluetooth link, so the laser-pen section
    // shows and an update can still start.
    mouse->setDevieType(2);
    mouse->setDeviceConnectionMode(3);
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    f.center.post(QStringLiteral("HadUSBVidInfoNotification"));
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    auto *laserPen = f.find("laserPenManagerView");
    auto *progress = f.find<QProgressBar>("OTAProgressIndicator");
    auto *button = f.find<QPushButton>("OTAButton");
    ASSERT_TRUE(laserPen->isVisible());

    button->click();
    ASSERT_TRUE(waitUntil([&] { return !f.firmwareStarted.isEmpty(); }));
    f.firmwareObserver.onOTAUpdateStart();
    f.firmwareObserver.onOTAUpdateStatusDidChange(30);
    f.firmwareObserver.onOTAUpdateStatusFailure(5);
    EXPECT_TRUE(laserPen->isVisible());
    // The bar sits in the mouse's section, which the pen's receiver hides.
    EXPECT_FALSE(progress->isHidden());
    // After a failure the bar keeps the last progress value, 30.
    EXPECT_EQ(progress->value(), 30);

    f.firmwareStarted.clear();
    button->click();
    ASSERT_TRUE(waitUntil([&] { return !f.firmwareStarted.isEmpty(); }));
    f.firmwareObserver.onOTAUpdateStart();
    f.firmwareObserver.onOTAUpdateStatusCompletion();
    EXPECT_TRUE(laserPen->isVisible());
    // A successful second attempt hides the bar, while the pen section stays in place.
    EXPECT_TRUE(progress->isHidden());
}

TEST(DeviceManagerPage, BluetoothModeKeepsTheDefaultMicrophoneLine) {
    HomeFixture f;
    f.defaultMicrophone = QStringLiteral("USB Mic");
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(2);
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    // In Bluetooth mode only the default-microphone line remains; the three status widgets checked
    // below are hidden.
    EXPECT_TRUE(f.find("defaultMicphoneView")->isVisible());
    EXPECT_TRUE(f.textOf("defaultMicphoneView").contains(QStringLiteral("USB Mic")));
    for (const char *hidden : {"microphoneStatusView", "microphoneImgView", "microphoneStatusTitleView"})
        EXPECT_FALSE(f.find(hidden)->isVisible()) << hidden;
}

TEST(DeviceManagerPage, TheUpdateButtonIsHeardAsItReads) {
    // The language manager is shared across tests, so index 0 is set here and set again at the
    // end.
    languages().setUiLanguageIndex(0);
    HomeFixture f;
    QTemporaryFile firmware;
    ASSERT_TRUE(firmware.open());
    firmware.write("\x0a\x0b");
    firmware.flush();
    f.firmwarePath = firmware.fileName();
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(2);
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    f.center.post(QStringLiteral("HadUSBDpiInfoNotification"));
    auto *button = f.find<QPushButton>("OTAButton");
    EXPECT_EQ(spokenName(button), T("更新"));

    // Without the link: an error at once.
    button->click();
    EXPECT_EQ(spokenName(button), T("错误:%1").arg(202));

    f.bluetoothConnected = true;
    button->click();
    // While the update runs, the accessible name switches to the running text at once.
    EXPECT_EQ(spokenName(button), T("升级中"));
    ASSERT_TRUE(waitUntil([&] { return !f.firmwareStarted.isEmpty(); }));

    // The interface language changes while the update runs: text and name follow it together.
    f.choose("baseSetUILanguageBtn", 2);
    EXPECT_EQ(button->text(), T("升级中"));
    EXPECT_EQ(spokenName(button), button->text());

    f.firmwareObserver.onOTAUpdateStatusFailure(10011);
    EXPECT_EQ(spokenName(button), T("错误:%1").arg(10011));
    f.choose("baseSetUILanguageBtn", 0);
    // Switching back keeps the error code in both the text and the spoken name.
    EXPECT_EQ(spokenName(button), T("错误:%1").arg(10011));
    EXPECT_EQ(spokenName(button), button->text());

    f.firmwareStarted.clear();
    button->click();
    ASSERT_TRUE(waitUntil([&] { return !f.firmwareStarted.isEmpty(); }));
    f.firmwareObserver.onOTAUpdateStatusCompletion();
    EXPECT_EQ(spokenName(button), T("升级完成"));
    f.choose("baseSetUILanguageBtn", 2);
    EXPECT_EQ(button->text(), T("升级完成"));
    EXPECT_EQ(spokenName(button), button->text());
    languages().setUiLanguageIndex(0);
}

TEST(DeviceManagerPage, ShowsTheMouseOnlyWhileItIsConnectedAndHasDescribedItself) {
    enum Post { Arrival, Description, Refresh };
    struct Step {
        const char *what;
        qint64 mode;
        const char *sn; // a description brings these; nullptr: the record keeps what it had
        double power;
        Post post;
        bool described;
    };
    // The record outlives its mouse: the last run's values are there from the start.
    const Step steps[] = {
        {"start without a mouse", 0, nullptr, 0, Refresh, false},
        {"receiver plugged, no report yet", 0, nullptr, 0, Arrival, false},
        {"the receiver's report", 1, "RCV0001", 45, Description, true},
        {"its device information a second later", 1, nullptr, 0, Refresh, true},
        {"receiver pulled out", 0, nullptr, 0, Refresh, false},
        {"Bluetooth mouse connected", 2, nullptr, 0, Refresh, false},
        {"its serial number", 2, "BLE0002", 90, Description, true},
        {"its device information", 2, nullptr, 0, Refresh, true},
        {"Bluetooth disconnected", 0, nullptr, 0, Refresh, false},
        {"Bluetooth reconnected", 2, nullptr, 0, Refresh, false},
        {"information without a new serial number", 2, nullptr, 0, Refresh, true},
        {"the receiver joins", 1, "RCV0001", 10, Description, true},
        {"both links", 3, nullptr, 0, Refresh, true},
        {"the receiver leaves, Bluetooth stays", 2, nullptr, 0, Refresh, true},
        {"Bluetooth leaves too", 0, nullptr, 0, Refresh, false},
    };
    HomeFixture f;
    MVMouseInfoItem *mouse = f.prefs->mouseInfoItem();
    // These earlier values must never be shown in a step that is not described.
    mouse->setSn(QStringLiteral("OLD0000"));
    mouse->setPower(60);
    mouse->setDeviceNum(7);
    mouse->setDeviceConnectionMode(0);
    f.load();
    f.home->show();
    f.home->selectMenuRow(2);
    auto *dpi = f.find<QComboBox>("baseSetDPISetBtn");
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        mouse->setDeviceConnectionMode(step.mode);
        if (step.sn) {
            mouse->setSn(QString::fromLatin1(step.sn));
            mouse->setPower(step.power);
        }
        const char *notification = step.post == Arrival       ? "HadUSBVidInfoNotification"
                                   : step.post == Description ? "HadDeviceSnInfoNotification"
                                                              : "HadUSBDpiInfoNotification";
        f.center.post(QString::fromLatin1(notification));
        const QString serial = f.textOf("deviceSnTextView");
        if (step.described) {
            // The device number 7 set above is never changed, so it stays in every described
            // serial line.
            EXPECT_EQ(serial, T("SN：%1（%2）").arg(mouse->sn()).arg(7));
            EXPECT_TRUE(f.find("powerImageView")->isVisible());
            EXPECT_EQ(f.imageOf("powerImageView"),
                      QStringLiteral("power%1").arg(MVDeviceManagerView::powerImageNumber(mouse->power())));
            EXPECT_TRUE(dpi->isEnabled());
            EXPECT_FALSE(dpi->currentText().isEmpty());
        } else {
            // Nothing of the last mouse is shown as if it were here.
            EXPECT_FALSE(serial.contains(QStringLiteral("SN")));
            // The disconnected text appears only in mode 0; with a link but no description, the
            // line is empty.
            EXPECT_EQ(serial, step.mode == 0 ? T("未连接设备") : QString());
            EXPECT_FALSE(f.find("powerImageView")->isVisible());
            EXPECT_FALSE(dpi->isEnabled());
            // An undescribed mouse leaves the DPI box disabled and with no selection text.
            EXPECT_TRUE(dpi->currentText().isEmpty());
        }
    }
}
