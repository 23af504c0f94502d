/*
 * Runs a whole firmware update through BLEFirmwareLink on a BLEModel backed by
 * FakeBluetoothCentral, with BluetoothUpdateMouse answering the writes. The fixture connects the
 * mouse before each test. OTAManagerTest then sends its commands through the link, and the link
 * turns them into central writes. runAsMouse alternates scheduler steps with the mouse's answers
 * until no new write appears. The tests check the device's final image and reboot fields, the
 * write type used, how notifications were switched, and the failure reported when the link drops.
 */
#include "firmware/BLEFirmwareLink.h"
#include "BluetoothUpdateMouse.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "firmware/FRIBinFileCheck.h"
#include "firmware/OTAManagerTest.h"

#include <gtest/gtest.h>

namespace {
constexpr BluetoothCentral::PeripheralId kMouse = 7;
const QString kWrite = QString::fromLatin1(OTAManagerTest::kUpdateWriteCharacteristic);
const QString kResponse = QString::fromLatin1(OTAManagerTest::kUpdateResponseCharacteristic);
} // namespace

class BLEFirmwareLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The mouse connects through the same central the model uses, so the model must report
        // connected before any test starts.
        mouse.connect(model, scheduler);
        ASSERT_TRUE(model.connected());
        manager.setDelegate(&outcome);
    }

    // Runs the update's steps and the mouse's answers until nothing more is written.
    void runAsMouse() {
        // advance(0) runs only what is already due, and each answer from the mouse can schedule
        // the next command. The loop ends on the first pass where answerNewWrites finds nothing
        // new to answer.
        do
            scheduler.advance(0);
        while (mouse.answerNewWrites());
    }

    // Keeps only the enable and disable requests for the response characteristic, in the order
    // they were made, so a test can check that notifications were switched on once and then off
    // once.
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
    // Members are built in declaration order, so the central and scheduler exist before the model,
    // and the model exists before the link and the mouse that use it.
    BLEModel model{BLEModel::Collaborators{&central, scheduler, center, {}, {}, {}}};
    BLEFirmwareLink link{model};
    BluetoothUpdateMouse mouse{central, kMouse};
    FakeFirmwareDevice &device = mouse.device;
    UpdateOutcome outcome;
    OTAManagerTest manager{scheduler};
};

TEST_F(BLEFirmwareLinkTest, AnUpdateRunsThroughTheBluetoothLink) {
    EXPECT_TRUE(link.isConnected());
    EXPECT_EQ(link.characteristicProperties(kWrite),
              FirmwareLink::Write | FirmwareLink::WriteWithoutResponse);
    EXPECT_EQ(link.characteristicProperties(kResponse), 0u);
    EXPECT_EQ(link.characteristicProperties(QStringLiteral("FFFF")), 0u);

    const QByteArray image = patternFirmwareImage(470);
    manager.setBinData(image);
    manager.setBinMd5(firmwareDigest(image));
    ASSERT_TRUE(manager.startUpdateOTA(link));
    EXPECT_TRUE(model.isOTAWorking());
    runAsMouse();

    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_EQ(device.image, image);
    EXPECT_EQ(device.rebootLength, 470u);
    EXPECT_EQ(device.rebootChecksum, FRIBinFileCheck::crc32ForBinFile(image));
    // The write characteristic advertises Write as well as WriteWithoutResponse, so every update
    // write is expected to ask for a response.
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
    manager.setBinMd5(firmwareDigest(patternFirmwareImage(470)));
    ASSERT_TRUE(manager.startUpdateOTA(link));
    scheduler.advance(0);
    // Dropping the peripheral once the first command has gone out must end the update with the
    // disconnection code and leave the link reporting that it is not connected.
    central.drop(kMouse);
    scheduler.advance(0);
    EXPECT_EQ(outcome.failures, QList<qint64>{OTAManagerTest::kDisconnected});
    EXPECT_FALSE(link.isConnected());
}
