// The device page of the home window on the real receiver manager, with the real
// tarvo-mouse-sim attached over the virtual device socket: what the mouse reports shows on the
// page, and a DPI chosen on the page reaches the mouse.
#include "ManualScheduler.h"
#include "MouseSim.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "home/MVNewHomeViewController.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QComboBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(HomeDevicePageEndToEnd, ReceiverMouseShowsOnThePageAndTakesTheChosenDpi) {
    MVMyUtils::setBluetoothConnectedSource({});
    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    VirtualDeviceServer server{VirtualDeviceServer::defaultSocketPath()};
    ASSERT_TRUE(server.listen());
    VirtualHidBus bus{server};
    MVHidapiManager manager{bus, scheduler, prefs, SBCUtil::shareInstance(), center};

    MVNewHomeViewController::Collaborators c;
    c.prefs = &prefs;
    c.center = &center;
    c.scheduler = &scheduler;
    c.hidRequestWriteDpiNum = [&](qint64 code, MVNewHomeViewController::Done done) {
        manager.hidRequestWriteDpiNum(code, std::move(done));
    };
    c.setMouseUsbConnectionCallback = [&](std::function<void(bool)> callback) {
        manager.setMouseUsbConnectionCallback(callback);
    };
    MVNewHomeViewController home(c);
    home.viewDidLoad();
    home.getMouseConnectStatus();

    MouseSim sim;
    sim.start();
    ASSERT_TRUE(sim.attach());
    sim.command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");
    ASSERT_TRUE(
        waitUntil([&] { return prefs.mouseInfoItem()->deviceConnectionMode() == 1; }, MouseSim::kTimeoutMs));
    scheduler.advance(MVHidapiManager::kDeviceInfoNotificationDelayMs);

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

    const int chosen = (dpi->currentIndex() + 1) % dpi->count();
    const qint64 code = prefs.getDpiNumWithIndex(chosen);
    dpi->setCurrentIndex(chosen);
    const QString line = QStringLiteral("output: set DPI %1").arg(code);
    EXPECT_TRUE(waitUntil([&] { return sim.output().contains(line); }, MouseSim::kTimeoutMs))
        << qPrintable(sim.output());
    EXPECT_TRUE(waitUntil([&] { return prefs.mouseInfoItem()->dpi() == code; }, MouseSim::kTimeoutMs));
    sim.stop();
}
