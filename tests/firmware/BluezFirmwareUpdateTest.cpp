// A firmware update through the BlueZ central against the stand-in BlueZ on a private bus,
// with a mouse that answers each command before BlueZ has replied to its write.
#include "BluetoothUpdateMouse.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "PrivateBus.h"
#include "Wait.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "firmware/BLEFirmwareLink.h"
#include "firmware/FRIBinFileCheck.h"
#include "firmware/OTAManagerTest.h"
#include "peers/BluezPeer.h"
#include "platform/bluetooth/BluezBluetoothCentral.h"

#include <gtest/gtest.h>

namespace {

class BluezFirmwareUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isValid());
        ASSERT_TRUE(peer.isValid());
        peer.addAdapter(true);
        peer.addMouse();
        // The answer is on its way before the write's reply, as with a fast mouse.
        peer.writeReplyDelayMs = 50;
        // Only writes to the update characteristic are answered. When the device has an answer, it
        // goes out as a notification while BlueZ is still holding back the write's reply for 50
        // ms.
        peer.onWrite = [this](const BluezPeer::Write &write) {
            if (write.uuid != BluezPeer::kUpdateWrite)
                return;
            if (const std::optional<QByteArray> answer = device.answer(write.value))
                peer.notify(BluezPeer::kUpdateResponse, *answer);
        };
        model.start();
        // Each poll moves the manual clock forward 100 ms so the model's scheduled connection
        // steps can run, until the model reports that it is connected.
        ASSERT_TRUE(waitUntil([&] {
            scheduler.advance(100);
            return model.connected();
        }));
        manager.setDelegate(&outcome);
    }

    bool runUntilEnded() {
        // Polls with advance(0) until the outcome records either completion or a failure. It gives
        // up after 10000, and the tests treat that as a failed run.
        return waitUntil(
            [&] {
                scheduler.advance(0);
                return outcome.completed || !outcome.failures.isEmpty();
            },
            10000);
    }

    PrivateBus bus;
    // The peer and the central connect under different bus names, so their calls cross the private
    // bus like those of two separate processes.
    BluezPeer peer{bus.connect(QStringLiteral("bluez"))};
    BluezBluetoothCentral central{bus.connect(QStringLiteral("tarvo"))};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    BLEModel model{BLEModel::Collaborators{&central, scheduler, center, {}, {}, {}}};
    BLEFirmwareLink link{model};
    FakeFirmwareDevice device;
    UpdateOutcome outcome;
    OTAManagerTest manager{scheduler};
};

} // namespace

TEST_F(BluezFirmwareUpdate, AFastMouseIsUpdatedWithoutOverlappingWrites) {
    const QByteArray image = patternFirmwareImage(5000);
    manager.setBinData(image);
    manager.setBinMd5(firmwareDigest(image));
    ASSERT_TRUE(manager.startUpdateOTA(link));
    ASSERT_TRUE(runUntilEnded());
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_TRUE(peer.refusedWrites.isEmpty());
    EXPECT_EQ(device.image, image);
    EXPECT_EQ(device.rebootChecksum, FRIBinFileCheck::crc32ForBinFile(image));
}

TEST_F(BluezFirmwareUpdate, AWriteBlueZRefusesFailsTheUpdateAtOnce) {
    // Every WriteValue call fails with this error, so the first command already ends the update
    // with kWriteRefused.
    peer.failWith(QStringLiteral("WriteValue"), QStringLiteral("org.bluez.Error.NotPermitted"));
    const QByteArray image = patternFirmwareImage(470);
    manager.setBinData(image);
    manager.setBinMd5(firmwareDigest(image));
    ASSERT_TRUE(manager.startUpdateOTA(link));
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(outcome.failures, QList<qint64>{OTAManagerTest::kWriteRefused});
}
