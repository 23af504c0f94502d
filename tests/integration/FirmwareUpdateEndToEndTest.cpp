// A firmware update end to end in this process: the real tarvo-mouse-sim attaches as a
// Bluetooth mouse over the virtual device socket and announces its family, the feed stand-in
// offers a newer image, and the update writes it through the Bluetooth link; the simulated
// mouse checks what it received.
#include "BluetoothUpdateMouse.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "MouseSim.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "bluetooth/BLETool.h"
#include "firmware/BLEFirmwareLink.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/firmwareCheckUpdateInfo.h"
#include "maintenance/MVSanboxFileManager.h"
#include "peers/FirmwareFeedPeer.h"
#include "platform/bluetooth/VirtualBluetoothCentral.h"
#include "platform/hid/VirtualDeviceServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Wires the real BLE model, tool and firmware link to a virtual device server in this process. A
// manual scheduler means timers fire only when a test advances them. Members follow their
// dependencies: prefs reads store, the model passes notifications to the tool, the link wraps the
// model, and the checker reads the mouse record held by prefs.
class FirmwareUpdateEndToEnd : public ::testing::Test {
protected:
    // The server must listen before the simulator attaches; Documents is created for the sandbox
    // file manager that keeps downloaded images.
    void SetUp() override {
        ASSERT_TRUE(server.listen());
        QDir().mkpath(documents());
        model.start();
    }

    // Attaches the simulated mouse with these update answers, waits for the link and for the
    // family it announces, and has the feed offer a newer image of it.
    void connectAndOffer(const QByteArray &updateOptions) {
        sim.start();
        sim.command("attach ble name=Mouse-01 " + updateOptions);
        // The model's connect steps run on the scheduler, so each poll advances the manual clock
        // by 100 ms; polling alone would never bring the link up.
        ASSERT_TRUE(waitUntil(
            [&] {
                scheduler.advance(100);
                return model.connected();
            },
            MouseSim::kTimeoutMs));
        // Device info is sent only after the simulator has subscribed, so its notification has a
        // listener.
        ASSERT_TRUE(sim.waitForLine(QStringLiteral("subscribed to the data characteristic")));
        sim.command("device battery=80 dpi=46 led=1 type=6 devnum=2 sn=0123456789ab version=3");
        // The devnum=2 in the device line is what dualModeDeviceType reports once the notification
        // is parsed; waiting for it lets the checker see the family before it looks for an image.
        ASSERT_TRUE(waitUntil([&] { return prefs.mouseInfoItem()->dualModeDeviceType() == 2; },
                              MouseSim::kTimeoutMs));

        // The descriptor offers version 4, above the version=3 the mouse announced, and carries
        // the image's MD5 as hex.
        const QString md5 =
            QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
        feed.publish(
            QStringLiteral("/OTA/ota_RA2.xml"),
            FirmwareFeedPeer::feed(QStringLiteral("4"), feed.url(QStringLiteral("/fw/RA2.bin")), md5));
        feed.publish(QStringLiteral("/fw/RA2.bin"), image, "application/octet-stream");
        QString offered;
        // Only a positive answer records the path, and the test then checks that the downloaded
        // file holds exactly the published bytes.
        checker.checkVersion([&](bool hasNewVersion, const QString &path) {
            if (hasNewVersion)
                offered = path;
        });
        ASSERT_TRUE(waitUntil([&] { return !offered.isEmpty(); }, MouseSim::kTimeoutMs));
        QFile file(offered);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_EQ(file.readAll(), image);

        // Delegate, bytes and the checker's MD5 must all be set before the test calls
        // startUpdateOTA.
        manager.setDelegate(&outcome);
        manager.setBinData(image);
        manager.setBinMd5(checker.md5());
    }

    // Runs the update's steps as the mouse's answers arrive, until it ends.
    bool runUntilEnded() {
        return waitUntil(
            [&] {
                // Advancing by zero runs only the steps already due, so the mouse's answers drive
                // the update while no timeout can elapse.
                scheduler.advance(0);
                return outcome.completed || !outcome.failures.isEmpty();
            },
            MouseSim::kTimeoutMs);
    }

    QString documents() const { return dir.filePath(QStringLiteral("Documents")); }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    VirtualDeviceServer server{VirtualDeviceServer::defaultSocketPath()};
    VirtualBluetoothCentral central{server};
    BLETool tool{BLETool::Collaborators{prefs, center, scheduler, {}}};
    BLEModel model{BLEModel::Collaborators{
        &central, scheduler, center,
        [this](const QByteArray &value) { tool.eventTypeConvertDataToHexStr(value); }, [] {}, [] {}}};
    BLEFirmwareLink link{model};
    MVSanboxFileManager files{documents()};
    FirmwareFeedPeer feed;
    firmwareCheckUpdateInfo checker{feed.url(QStringLiteral("/OTA/")), *prefs.mouseInfoItem(), files};
    UpdateOutcome outcome;
    OTAManagerTest manager{scheduler};
    MouseSim sim;
    // A 470-byte pattern image; the simulator's "firmware written: 470 bytes" line is checked
    // against this size.
    const QByteArray image = patternFirmwareImage(470);
};

} // namespace

TEST_F(FirmwareUpdateEndToEnd, TheOfferedImageReachesTheMouseWhole) {
    connectAndOffer("rebase=1");
    ASSERT_TRUE(manager.startUpdateOTA(link));
    ASSERT_TRUE(runUntilEnded());
    EXPECT_TRUE(outcome.completed);
    EXPECT_TRUE(outcome.failures.isEmpty());
    EXPECT_TRUE(sim.waitForLine(QStringLiteral("firmware written: 470 bytes, checksum ok")));
}

TEST_F(FirmwareUpdateEndToEnd, AFailureAnswerEndsTheUpdate) {
    connectAndOffer("update=fail-write");
    ASSERT_TRUE(manager.startUpdateOTA(link));
    ASSERT_TRUE(runUntilEnded());
    // With fail-write the simulator answers update command 05 with failure: exactly one failure
    // code is reported and nothing is written.
    EXPECT_EQ(outcome.failures, QList<qint64>{OTAManagerTest::kResponseDataCodeFailed});
    EXPECT_TRUE(sim.waitForLine(QStringLiteral("update command 05: answered failure")));
    EXPECT_FALSE(sim.output().contains(QStringLiteral("firmware written")));
}

TEST_F(FirmwareUpdateEndToEnd, ASilentMouseTimesOut) {
    connectAndOffer("update=silent");
    ASSERT_TRUE(manager.startUpdateOTA(link));
    // Running the due steps sends command 01, which the silent mouse never answers.
    scheduler.advance(0);
    ASSERT_TRUE(sim.waitForLine(QStringLiteral("update command 01: not answered")));
    // One millisecond short of the answer timeout no failure is reported yet; the last millisecond
    // expires it, and the manager reports kNoResponse.
    scheduler.advance(OTAManagerTest::kAnswerTimeoutMs - 1);
    EXPECT_TRUE(outcome.failures.isEmpty());
    scheduler.advance(1);
    ASSERT_TRUE(runUntilEnded());
    EXPECT_EQ(outcome.failures, QList<qint64>{OTAManagerTest::kNoResponse});
}
