/*
 * Checks the real window hooks from HomeWiring rather than the fixture's fakes. The
 * HomeWiringBluetooth fixture installs a BLEModel on a fake central and connects a scripted mouse
 * before each test. Its hooks are built as the fixture is constructed, before SetUp installs the
 * model, so the tests rely on the hooks reaching the model only when called. The tests cover the
 * name and DPI writes, two firmware updates in a row over one hook set, quitting during an update,
 * and the file dialog chosen for each command kind.
 */
#include "home/HomeWiring.h"
#include "BluetoothUpdateMouse.h"
#include "FirmwareImages.h"
#include "ManualScheduler.h"
#include "Wait.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLEModel.h"
#include "firmware/OTAManagerTest.h"
#include "receiver/MVHidHelper.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
constexpr BluetoothCentral::PeripheralId kMouse = 3;
// This is the identifier whose writes the DPI test reads back; it is not parsed here.
const QString kData = QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8");

// The window's Bluetooth and firmware hooks on the application's shared Bluetooth model.
class HomeWiringBluetooth : public ::testing::Test {
protected:
    void SetUp() override {
        // The model has to be installed before the mouse connects through it, and the connection
        // must be up before any test runs.
        BLEModel::install(&model);
        mouse.connect(model, scheduler);
        ASSERT_TRUE(model.connected());
    }

    // Plays the mouse while the update runs on the application's timers.
    bool updateUntil(const std::function<bool()> &ended) {
        // Each poll first lets the mouse answer whatever was written since the last poll, then
        // checks whether the update has ended.
        return waitUntil([&] {
            mouse.answerNewWrites();
            return ended();
        });
    }

    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    FakeBluetoothCentral central;
    // Built from central, scheduler and center, so those must stay declared above it; the mouse
    // likewise needs central first.
    BLEModel model{BLEModel::Collaborators{&central, scheduler, center, {}, {}, {}}};
    BluetoothUpdateMouse mouse{central, kMouse};
    // A reference into the mouse, so assigning to it replaces the state the mouse answers from.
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

    // The digest is computed from the same image, so the offer matches what is sent.
    const FirmwareOffer offer{QStringLiteral("RA2.bin"), firmwareDigest(image), 2, QStringLiteral("3")};
    hooks.startFirmwareUpdate(offer, image, observer);
    // Waits for two events, the start and then either completion or failure, so one condition
    // serves both updates.
    ASSERT_TRUE(updateUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (QStringList{"start", "completion"}));
    EXPECT_EQ(device.image, image);
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last(), 100);
    // Every progress report must lie within 0 to 100, and the last must be exactly 100.
    for (int value : progress)
        EXPECT_TRUE(value >= 0 && value <= 100) << value;

    // A second update over the same hooks: the mouse now fails the erase.
    events.clear();
    // The first update's device state is cleared before the erase is made to fail, so that only
    // the new failure shapes the second run.
    device = FakeFirmwareDevice();
    device.failOpcode = FakeFirmwareDevice::kErase;
    hooks.startFirmwareUpdate(offer, image, observer);
    ASSERT_TRUE(updateUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(
        events,
        (QStringList{"start", QStringLiteral("failure %1").arg(OTAManagerTest::kResponseDataCodeFailed)}));
}

namespace {
// Global because a Qt message handler is a plain function pointer and cannot capture state.
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    g_messages.append(message);
}
} // namespace

TEST_F(HomeWiringBluetooth, QuittingDuringAnUpdateEndsItBeforeTheLinkGoes) {
    // As in the application: the window owns the update, and the central outlives the window.
    auto window = std::make_unique<QObject>();
    // These hooks are tied to window, unlike the fixture's hooks; window is destroyed only at the
    // end, after the central has been checked.
    const MVNewHomeViewController::Collaborators owned = HomeWiring::collaborators(window.get());
    QStringList events;
    MVNewHomeViewController::FirmwareUpdateObserver observer;
    observer.onOTAUpdateStart = [&] { events << QStringLiteral("start"); };
    observer.onOTAUpdateStatusFailure = [&](int code) { events << QStringLiteral("failure %1").arg(code); };
    const QByteArray image = patternFirmwareImage(470);
    owned.startFirmwareUpdate(FirmwareOffer{QStringLiteral("RA2.bin"), firmwareDigest(image), 2, {}}, image,
                              observer);
    // The mouse does not answer: the update waits for its base address.
    ASSERT_TRUE(
        waitUntil([&] { return !central.writtenTo(OTAManagerTest::kUpdateWriteCharacteristic).isEmpty(); }));
    ASSERT_TRUE(OTAManagerTest::sharedManager()->isUpdating());

    g_messages.clear();
    // Captures every log message during the quit, and the previous handler is put back right after
    // exec returns.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    // The tray's "quit".
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    qInstallMessageHandler(previous);
    EXPECT_EQ(OTAManagerTest::sharedManager()->otaStatus(), OTAManagerTest::Failed);
    // Exactly one captured message must contain this code, and on failure the whole log is
    // printed.
    EXPECT_TRUE(g_messages.filter(QStringLiteral("10013")).size() == 1)
        << g_messages.join('\n').toStdString();
    ASSERT_FALSE(central.notifies.isEmpty());
    // The last notification switch sent must be the one turning off the update response
    // characteristic.
    EXPECT_EQ(central.notifies.last().uuid,
              QString::fromLatin1(OTAManagerTest::kUpdateResponseCharacteristic));
    EXPECT_FALSE(central.notifies.last().enabled) << "the update's notifications are switched off";
    EXPECT_FALSE(model.isOTAWorking());
    window.reset();
}

TEST(HomeWiring, TheCommandPathChooserTakesOnlyWhatExistsOfTheCommandsKind) {
    struct Case {
        const char *kind;
        QFileDialog::FileMode mode;
    };
    // Folders take a directory. Files and websites both take an existing file.
    const Case cases[] = {
        {"folder", QFileDialog::Directory},
        {"file", QFileDialog::ExistingFile},
        {"website", QFileDialog::ExistingFile},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QFileDialog *dialog = HomeWiring::commandPathDialog(QString::fromLatin1(c.kind), nullptr);
        EXPECT_EQ(dialog->fileMode(), c.mode);
        // The attribute is set, but since the dialog is never shown or closed here, the test
        // deletes it itself.
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_DeleteOnClose));
        delete dialog;
    }
}
