#include "firmware/BLEFirmwareLink.h"
#include "FakeBluetoothCentral.h"
#include "FakeFirmwareDevice.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "firmware/FRIBinFileCheck.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/OTAManagerTestDelegate.h"

#include <gtest/gtest.h>

namespace {
constexpr BluetoothCentral::PeripheralId kMouse = 7;
const QString kWrite = QString::fromLatin1(OTAManagerTest::kUpdateWriteCharacteristic);
const QString kResponse = QString::fromLatin1(OTAManagerTest::kUpdateResponseCharacteristic);

struct Outcome : OTAManagerTestDelegate {
    bool completed = false;
    QList<qint64> failures;
    void onOTAUpdateStatusCompletion(OTAManagerTest *) override { completed = true; }
    void onOTAUpdateStatusFailure(OTAManagerTest *, const OTAError &error) override {
        failures.append(error.code);
    }
};
} // namespace

class BLEFirmwareLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        central.connectedToSystem = {{kMouse, QStringLiteral("Mouse-01")}};
        model.start();
        central.setRadio(BluetoothCentral::RadioState::PoweredOn);
        scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
        central.finishConnecting(kMouse);
        ASSERT_TRUE(model.connected());
        manager.setDelegate(&outcome);
    }

    // Plays the mouse: answers every new update command on the response characteristic until
    // nothing more is written.
    void runAsMouse() {
        for (;;) {
            scheduler.advance(0);
            if (answered == central.writes.size())
                return;
            while (answered < central.writes.size()) {
                const FakeBluetoothCentral::Write write = central.writes[answered++];
                if (write.uuid != kWrite)
                    continue;
                if (const std::optional<QByteArray> answer = device.answer(write.value))
                    central.notify(kMouse, kResponse, *answer);
            }
        }
    }

    QList<bool> responseNotifySwitches() const {
        QList<bool> switches;
        for (const FakeBluetoothCentral::Notify &n : central.notifies)
            if (n.uuid == kResponse)
                switches.append(n.enabled);
        return switches;
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    FakeBluetoothCentral central;
    BLEModel model{BLEModel::Collaborators{&central, scheduler, center, {}, {}, {}}};
    BLEFirmwareLink link{model};
    FakeFirmwareDevice device;
    Outcome outcome;
    OTAManagerTest manager{scheduler};
    qsizetype answered = 0;
};

TEST_F(BLEFirmwareLinkTest, AnUpdateRunsThroughTheBluetoothLink) {
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(link.characteristicProperties(kWrite),
              FirmwareLink::Write | FirmwareLink::WriteWithoutResponse);
    EXPECT_EQ(link.characteristicProperties(kResponse), 0u);
    EXPECT_EQ(link.characteristicProperties(QStringLiteral("FFFF")), 0u);

    const QByteArray image = patternFirmwareImage(470);
    manager.setBinData(image);
    ASSERT_TRUE(manager.startUpdateOTA(link));
    EXPECT_TRUE(model.isOTAWorking());
    runAsMouse();

    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(device.image, image);
    EXPECT_EQ(device.rebootLength, 470u);
    EXPECT_EQ(device.rebootChecksum, FRIBinFileCheck::crc32ForBinFile(image));
    for (const FakeBluetoothCentral::Write &w : central.writes) {
        if (w.uuid == kWrite) {
            EXPECT_EQ(w.type, BluetoothCentral::WriteType::WithResponse);
        }
    }
    EXPECT_EQ(responseNotifySwitches(), (QList<bool>{true, false}));
    EXPECT_FALSE(model.isOTAWorking());

    // Answers after the update reach nobody.
    central.notify(kMouse, kResponse, FakeFirmwareDevice::reply(0, 1, 0x30000));
    scheduler.advance(0);
}

TEST_F(BLEFirmwareLinkTest, TheLinkDroppingFailsTheUpdate) {
    manager.setBinData(patternFirmwareImage(470));
    ASSERT_TRUE(manager.startUpdateOTA(link));
    scheduler.advance(0);
    central.drop(kMouse);
    scheduler.advance(0);
    EXPECT_EQ(outcome.failures, QList<qint64>{OTAManagerTest::kDisconnected});
    EXPECT_FALSE(link.isConnected());
}
