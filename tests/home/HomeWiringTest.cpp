#include "home/HomeWiring.h"
#include "BluetoothUpdateMouse.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "Wait.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "firmware/OTAManagerTest.h"
#include "receiver/MVHidHelper.h"

#include <gtest/gtest.h>

namespace {
constexpr BluetoothCentral::PeripheralId kMouse = 3;
const QString kData = QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8");

// The window's Bluetooth and firmware hooks on the application's shared Bluetooth model.
class HomeWiringBluetooth : public ::testing::Test {
protected:
    void SetUp() override {
        BLEModel::install(&model);
        mouse.connect(model, scheduler);
        ASSERT_TRUE(model.connected());
    }

    // Plays the mouse while the update runs on the application's timers.
    bool updateUntil(const std::function<bool()> &ended) {
        return waitUntil([&] {
            mouse.answerNewWrites();
            return ended();
        });
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    FakeBluetoothCentral central;
    BLEModel model{BLEModel::Collaborators{&central, scheduler, center, {}, {}, {}}};
    BluetoothUpdateMouse mouse{central, kMouse};
    FakeFirmwareDevice &device = mouse.device;
    MVNewHomeViewController::Collaborators hooks = HomeWiring::collaborators();
};

} // namespace

TEST_F(HomeWiringBluetooth, NameAndDpiGoThroughTheLink) {
    EXPECT_EQ(hooks.bluetoothName(), QStringLiteral("Mouse-01"));
    hooks.sendBluetoothDpi(46);
    EXPECT_EQ(central.writtenTo(kData).last(), MVHidHelper::sharedManager().sendSetDpiNum(46));
}

TEST_F(HomeWiringBluetooth, FirmwareUpdateReportsProgressAndItsEnd) {
    const QByteArray image = patternFirmwareImage(470);
    QList<int> progress;
    QStringList events;
    MVNewHomeViewController::FirmwareUpdateObserver observer;
    observer.onOTAUpdateStart = [&] { events << QStringLiteral("start"); };
    observer.onOTAUpdateStatusDidChange = [&](int value) { progress << value; };
    observer.onOTAUpdateStatusCompletion = [&] { events << QStringLiteral("completion"); };
    observer.onOTAUpdateStatusFailure = [&](int code) { events << QStringLiteral("failure %1").arg(code); };

    hooks.startFirmwareUpdate(image, observer);
    ASSERT_TRUE(updateUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (QStringList{"start", "completion"}));
    EXPECT_EQ(device.image, image);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    for (int value : progress)
        EXPECT_TRUE(value >= 0 && value <= 100) << value;

    // A second update over the same hooks: the mouse now fails the erase.
    events.clear();
    device = FakeFirmwareDevice();
    device.failOpcode = FakeFirmwareDevice::kErase;
    hooks.startFirmwareUpdate(image, observer);
    ASSERT_TRUE(updateUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(
        events,
        (QStringList{"start", QStringLiteral("failure %1").arg(OTAManagerTest::kResponseDataCodeFailed)}));
}
