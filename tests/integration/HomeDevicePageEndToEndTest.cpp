// The device page of the home window on the real receiver manager or Bluetooth link, with the
// real tarvo-mouse-sim attached over the virtual device socket: what the mouse reports shows on
// the page, a DPI chosen on the page reaches the mouse, and a newer firmware offered by the feed
// is written to the mouse from the page's update button.
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "MouseSim.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/XLTLocalizedString.h"
#include "bluetooth/BLEModel.h"
#include "bluetooth/BLETool.h"
#include "firmware/firmwareCheckUpdateInfo.h"
#include "home/HomeWiring.h"
#include "home/MVDeviceManagerView.h"
#include "home/MVNewHomeViewController.h"
#include "maintenance/MVSanboxFileManager.h"
#include "peers/FirmwareFeedPeer.h"
#include "platform/bluetooth/VirtualBluetoothCentral.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The page's own state and the device socket the simulated mouse attaches to.
class HomeDevicePageEndToEnd : public ::testing::Test {
protected:
    // The connection sources are process-wide; each test registers its own links.
    void SetUp() override {
        // Clearing before listening keeps a source left by an earlier test from reporting a
        // connection; TearDown clears again because the sources capture objects local to each
        // test.
        clearConnectionSources();
        ASSERT_TRUE(server.listen());
    }
    void TearDown() override { clearConnectionSources(); }
    static void clearConnectionSources() {
        MVMyUtils::setBluetoothConnectedSource({});
        MVMyUtils::setReceiverConnectedSource({});
    }

    // Only prefs, center and scheduler are filled in; each test adds the hooks for its own link
    // and leaves the others empty.
    MVNewHomeViewController::Collaborators pageCollaborators() {
        MVNewHomeViewController::Collaborators c;
        c.prefs = &prefs;
        c.center = &center;
        c.scheduler = &scheduler;
        return c;
    }

    // Prefs live in a temporary INI file, so every test starts from an empty record.
    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    VirtualDeviceServer server{VirtualDeviceServer::defaultSocketPath()};
};

} // namespace

TEST_F(HomeDevicePageEndToEnd, ReceiverMouseShowsOnThePageAndTakesTheChosenDpi) {
    VirtualHidBus bus{server};
    MVHidapiManager manager{bus, scheduler, prefs, SBCUtil::shareInstance(), center};

    MVNewHomeViewController::Collaborators c = pageCollaborators();
    // A DPI chosen on the page is passed to the receiver manager, which writes it over the virtual
    // HID bus and calls done.
    c.hidRequestWriteDpiNum = [&](qint64 code, MVNewHomeViewController::Done done) {
        manager.hidRequestWriteDpiNum(code, std::move(done));
    };
    // The page hands its connection callback to the manager, which calls it as the USB link comes
    // and goes.
    c.setMouseUsbConnectionCallback = [&](std::function<void(bool)> callback) {
        manager.setMouseUsbConnectionCallback(callback);
    };
    MVNewHomeViewController home(c);
    home.viewDidLoad();
    home.deviceManagerView()->getMouseConnectStatus();

    MouseSim sim;
    sim.start();
    // A plain attach, with no "ble" option, goes through the virtual HID bus and the receiver
    // manager.
    ASSERT_TRUE(sim.attach());
    sim.command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");
    // The record's connection mode becomes 1 once the receiver reports the mouse; the Bluetooth
    // test expects 2.
    ASSERT_TRUE(
        waitUntil([&] { return prefs.mouseInfoItem()->deviceConnectionMode() == 1; }, MouseSim::kTimeoutMs));
    // The manager posts its device-info notification after this delay on the scheduler; advancing
    // by exactly that much lets the page update.
    scheduler.advance(MVHidapiManager::kDeviceInfoNotificationDelayMs);

    // battery=80 shows as the power5 image; the visits below map 30 to power2 and 10 to power1.
    EXPECT_EQ(home.findChild<QLabel *>(QStringLiteral("powerImageView"))->property("imageName").toString(),
              QStringLiteral("power5"));
    EXPECT_EQ(home.findChild<QLabel *>(QStringLiteral("USBStatusView"))->property("imageName").toString(),
              QStringLiteral("usb正常"));
    const QString serial = home.findChild<QLabel *>(QStringLiteral("deviceSnTextView"))->text();
    EXPECT_TRUE(serial.contains(prefs.mouseInfoItem()->sn())) << serial.toStdString();
    EXPECT_FALSE(prefs.mouseInfoItem()->sn().isEmpty());
    auto *dpi = home.findChild<QComboBox *>(QStringLiteral("baseSetDPISetBtn"));
    ASSERT_EQ(dpi->count(), prefs.getMouseDpiArray().size());
    EXPECT_EQ(dpi->currentIndex(), prefs.getIndexWithDpiNum(46));

    // Takes the next index, wrapping the last one to 0: with three entries and index 2 current, 0
    // is chosen. It differs from the current index whenever the list has more than one entry.
    const int chosen = (dpi->currentIndex() + 1) % dpi->count();
    const qint64 code = prefs.getDpiNumWithIndex(chosen);
    dpi->setCurrentIndex(chosen);
    // Over the receiver the simulator logs "output: set DPI"; over Bluetooth it logs "write: set
    // DPI" followed by the frame.
    const QString line = QStringLiteral("output: set DPI %1").arg(code);
    EXPECT_TRUE(waitUntil([&] { return sim.output().contains(line); }, MouseSim::kTimeoutMs))
        << qPrintable(sim.output());
    // On this path the record's DPI catches up asynchronously, so it is awaited, not checked at
    // once.
    EXPECT_TRUE(waitUntil([&] { return prefs.mouseInfoItem()->dpi() == code; }, MouseSim::kTimeoutMs));
    sim.stop();
}

TEST_F(HomeDevicePageEndToEnd, BluetoothMouseShowsTakesTheDpiAndUpdatesFromThePage) {
    VirtualBluetoothCentral central{server};
    BLETool tool{BLETool::Collaborators{prefs, center, scheduler, {}}};
    // Notification values go to the tool for parsing, and the next hook recomputes the connection
    // mode in the mouse record.
    BLEModel model{BLEModel::Collaborators{
        &central, scheduler, center,
        [&](const QByteArray &value) { tool.eventTypeConvertDataToHexStr(value); },
        [&] { MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(prefs.mouseInfoItem()); }, [] {}}};
    // As at start-up: the window's hooks reach the link through the shared model.
    BLEModel::install(&model);
    // The page's wiring and MVMyUtils ask this source whether Bluetooth is connected, so it must
    // track the installed model.
    MVMyUtils::setBluetoothConnectedSource([&] { return model.connected(); });
    model.start();

    const QString documents = dir.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    MVSanboxFileManager files{documents};
    FirmwareFeedPeer feed;
    firmwareCheckUpdateInfo checker{feed.url(QStringLiteral("/OTA/")), *prefs.mouseInfoItem(), files};
    const QByteArray image = patternFirmwareImage(470);
    // Version 4 is newer than the version=3 the mouse announces below, so the page is offered this
    // image.
    feed.publish(QStringLiteral("/OTA/ota_RA2.xml"),
                 FirmwareFeedPeer::feed(
                     QStringLiteral("4"), feed.url(QStringLiteral("/fw/RA2.bin")),
                     QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex())));
    feed.publish(QStringLiteral("/fw/RA2.bin"), image, "application/octet-stream");

    // The connection, name, DPI and update hooks come from the application's wiring, which reaches
    // the installed model; the version check is local.
    const MVNewHomeViewController::Collaborators wiring = HomeWiring::collaborators();
    MVNewHomeViewController::Collaborators c = pageCollaborators();
    c.bluetoothConnected = wiring.bluetoothConnected;
    c.bluetoothName = wiring.bluetoothName;
    c.sendBluetoothDpi = wiring.sendBluetoothDpi;
    c.startFirmwareUpdate = wiring.startFirmwareUpdate;
    c.checkFirmwareVersion = [&](std::function<void(const FirmwareOffer &)> done) {
        // done is called only when the checker finds a newer version, passing the checker's offer.
        checker.checkVersion([done, &checker](bool hasNewVersion, const QString &) {
            if (hasNewVersion)
                done(checker.offer());
        });
    };
    MVNewHomeViewController home(c);
    home.viewDidLoad();
    // The window is shown and row 2 selected, so isVisible on the page's widgets can turn true.
    home.show();
    home.selectMenuRow(2);

    MouseSim sim;
    sim.start();
    sim.command("attach ble name=Mouse-01 rebase=1");
    ASSERT_TRUE(waitUntil(
        [&] {
            scheduler.advance(100);
            return model.connected();
        },
        MouseSim::kTimeoutMs));
    ASSERT_TRUE(sim.waitForLine(QStringLiteral("subscribed to the data characteristic")));
    sim.command("device battery=80 dpi=46 led=1 type=6 devnum=2 sn=0123456789ab version=3");

    auto *button = home.findChild<QPushButton *>(QStringLiteral("OTAButton"));
    // The update button appears only after the device info and the version check have run, which
    // needs the scheduler advanced in each poll.
    ASSERT_TRUE(waitUntil(
        [&] {
            scheduler.advance(100);
            return button->isVisible();
        },
        MouseSim::kTimeoutMs));
    EXPECT_EQ(prefs.mouseInfoItem()->deviceConnectionMode(), 2);
    EXPECT_EQ(home.findChild<QLabel *>(QStringLiteral("powerImageView"))->property("imageName").toString(),
              QStringLiteral("power5"));
    EXPECT_EQ(home.findChild<QLabel *>(QStringLiteral("USBStatusView"))->property("imageName").toString(),
              QStringLiteral("蓝牙模式"));
    EXPECT_EQ(home.findChild<QLabel *>(QStringLiteral("usbLb"))->text(),
              XLTLocalizedString::xltAppLocalizedString("蓝牙"));
    const QString serial = home.findChild<QLabel *>(QStringLiteral("deviceSnTextView"))->text();
    EXPECT_FALSE(prefs.mouseInfoItem()->sn().isEmpty());
    EXPECT_TRUE(serial.contains(prefs.mouseInfoItem()->sn())) << serial.toStdString();
    EXPECT_TRUE(
        home.findChild<QLabel *>(QStringLiteral("softwareVersionLb"))->text().contains(QStringLiteral("v3")));
    auto *dpi = home.findChild<QComboBox *>(QStringLiteral("baseSetDPISetBtn"));
    ASSERT_EQ(dpi->count(), prefs.getMouseDpiArray().size());
    EXPECT_EQ(dpi->currentIndex(), prefs.getIndexWithDpiNum(46));

    // Without a receiver the frame goes straight over Bluetooth and the code is stored.
    const int chosen = (dpi->currentIndex() + 1) % dpi->count();
    const qint64 code = prefs.getDpiNumWithIndex(chosen);
    dpi->setCurrentIndex(chosen);
    // Unlike the receiver path, the record takes the code as soon as the combo changes; the frame
    // itself is awaited below.
    EXPECT_EQ(prefs.mouseInfoItem()->dpi(), code);
    const QString line = QStringLiteral("write: set DPI %1 [").arg(code);
    EXPECT_TRUE(waitUntil([&] { return sim.output().contains(line); }, MouseSim::kTimeoutMs))
        << qPrintable(sim.output());

    EXPECT_EQ(button->text(), XLTLocalizedString::xltAppLocalizedString("更新"));
    ASSERT_TRUE(button->isEnabled());
    // The click starts the update through the wiring; the button's text changes at once, then the
    // test waits for it to change again.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), XLTLocalizedString::xltAppLocalizedString("升级中"));
    auto *progress = home.findChild<QProgressBar *>(QStringLiteral("OTAProgressIndicator"));
    ASSERT_TRUE(
        waitUntil([&] { return button->text() != XLTLocalizedString::xltAppLocalizedString("升级中"); },
                  MouseSim::kTimeoutMs));
    // On success the button stays visible but disabled with the finished text, the progress bar
    // hides, and the model leaves OTA mode.
    EXPECT_EQ(button->text(), XLTLocalizedString::xltAppLocalizedString("升级完成"));
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(progress->isVisible());
    EXPECT_TRUE(sim.waitForLine(QStringLiteral("firmware written: 470 bytes, checksum ok")));
    EXPECT_FALSE(model.isOTAWorking());
    sim.stop();
}

TEST_F(HomeDevicePageEndToEnd, AMouseThatComesBackOrAnotherOneShowsItsOwnState) {
    VirtualBluetoothCentral central{server};
    BLETool tool{BLETool::Collaborators{prefs, center, scheduler, {}}};
    BLEModel model{BLEModel::Collaborators{
        &central, scheduler, center,
        [&](const QByteArray &value) { tool.eventTypeConvertDataToHexStr(value); },
        [&] { MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(prefs.mouseInfoItem()); }, [] {}}};
    // As at start-up.
    QObject::connect(&model, &BLEModel::disconnected, &model, [&] { tool.linkClosed(); });
    BLEModel::install(&model);
    MVMyUtils::setBluetoothConnectedSource([&] { return model.connected(); });
    model.start();

    MVNewHomeViewController::Collaborators c = pageCollaborators();
    c.bluetoothConnected = [&] { return model.connected(); };
    c.bluetoothName = [&] { return model.BLEName(); };
    QStringList familiesChecked;
    // Instead of asking a feed, each check records the family and version the record held at that
    // moment, so the test sees which mouse the page asked about.
    c.checkFirmwareVersion = [&](std::function<void(const FirmwareOffer &)>) {
        familiesChecked << QStringLiteral("%1 v%2")
                               .arg(prefs.mouseInfoItem()->dualModeDeviceType())
                               .arg(prefs.mouseInfoItem()->softwareVersion());
    };
    MVNewHomeViewController home(c);
    home.viewDidLoad();
    home.show();
    home.selectMenuRow(2);
    const auto imageOf = [&](const char *name) {
        return home.findChild<QLabel *>(QString::fromLatin1(name))->property("imageName").toString();
    };
    const auto textOf = [&](const char *name) {
        return home.findChild<QLabel *>(QString::fromLatin1(name))->text();
    };

    struct Visit {
        const char *device;
        const char *power;
        // The serial as the page shows it, which differs from the sn given to the simulator.
        const char *serial; // as the record shows it
        const char *version;
        const char *family;
    };
    // The same mouse, then the same one with a lower battery, then a mouse of another family;
    // batteries 80, 30 and 10 show as power5, power2 and power1.
    const Visit visits[] = {
        {"device battery=80 dpi=46 led=1 type=6 devnum=2 sn=0123456789ab version=3", "power5",
         "mivo0100456789ab", "v3", "2 v3"},
        // The same mouse after it slept: another battery level.
        {"device battery=30 dpi=46 led=1 type=6 devnum=2 sn=0123456789ab version=3", "power2",
         "mivo0100456789ab", "v3", "2 v3"},
        // Another mouse, of another family.
        {"device battery=10 dpi=46 led=1 type=6 devnum=3 sn=a1a2a3a4a5a6 version=5", "power1",
         "mivoa100a3a4a5a6", "v5", "3 v5"},
    };
    // Each visit starts a fresh simulator against the same model and page, so nothing from the
    // previous visit may stay on screen.
    for (const Visit &visit : visits) {
        SCOPED_TRACE(visit.device);
        MouseSim sim;
        sim.start();
        sim.command("attach ble name=Mouse-01");
        ASSERT_TRUE(waitUntil(
            [&] {
                scheduler.advance(100);
                return model.connected();
            },
            MouseSim::kTimeoutMs));
        // The status image switches as soon as the link connects, before any device info arrives.
        EXPECT_EQ(imageOf("USBStatusView"), QStringLiteral("蓝牙模式")) << "shown on connection";
        ASSERT_TRUE(sim.waitForLine(QStringLiteral("subscribed to the data characteristic")));
        sim.command(visit.device);
        // The serial number shows at once, the firmware version with the settings that follow it.
        ASSERT_TRUE(waitUntil(
            [&] {
                scheduler.advance(100);
                return imageOf("powerImageView") == QLatin1String(visit.power) &&
                       textOf("deviceSnTextView").contains(QLatin1String(visit.serial)) &&
                       textOf("softwareVersionLb").contains(QLatin1String(visit.version));
            },
            MouseSim::kTimeoutMs))
            << imageOf("powerImageView").toStdString() << " " << textOf("deviceSnTextView").toStdString()
            << " " << textOf("softwareVersionLb").toStdString();
        // value() yields an empty string when nothing was checked, so the comparison fails instead
        // of reading past the list.
        EXPECT_EQ(familiesChecked.value(familiesChecked.size() - 1), QLatin1String(visit.family));

        // After detach the page shows the USB-fault image and the record's serial is empty, so the
        // next visit cannot show stale values.
        sim.command("detach");
        ASSERT_TRUE(waitUntil([&] { return !model.connected(); }, MouseSim::kTimeoutMs));
        EXPECT_EQ(imageOf("USBStatusView"), QStringLiteral("usb异常"));
        EXPECT_TRUE(prefs.mouseInfoItem()->sn().isEmpty());
        sim.stop();
    }
}
