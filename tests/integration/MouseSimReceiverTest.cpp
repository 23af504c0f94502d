// The real tarvo-mouse-sim, driven through its stdin, against the receiver manager over the
// virtual device socket under this process's XDG_RUNTIME_DIR: the path a user's virtual mouse
// takes, with both programs agreeing on where the socket is.
#include "ManualScheduler.h"
#include "MouseSim.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "receiver/HidOrderService.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Uses the simulator's wait limit, so every wait in these tests gives up after the same time.
constexpr int kTimeoutMs = MouseSim::kTimeoutMs;

// Members are built in declaration order, so the server exists before the bus and the bus before
// the manager that reads from it. The server listens on the default socket path, which is where
// the simulator looks.
class MouseSimReceiverTest : public ::testing::Test {
protected:
    MouseSimReceiverTest() {
        // The Bluetooth connected source is set on the class, not on this fixture, so it is put
        // back to a default-constructed value here and again in TearDown to keep one test's
        // setting from reaching the next.
        MVMyUtils::setBluetoothConnectedSource({});
        for (const char *name :
             {"HadUSBVidInfoNotification", "HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}) {
            // Records each of the three notification names in posting order, so tests can check
            // both which notifications were posted and their sequence.
            center.addObserver(&observer, QString::fromLatin1(name),
                               [this, name] { posted.append(QString::fromLatin1(name)); });
        }
        // Logs each attach as true and each removal as false, in order.
        manager.setMouseUsbConnectionCallback([this](bool connected) { connections.append(connected); });
        // Every reported key must come with a true flag, and codes are kept in arrival order.
        manager.setCallbackBlock([this](bool flag, qint64 code) {
            EXPECT_TRUE(flag);
            keyCodes.append(code);
        });
    }

    // The server has to listen before any test starts the simulator, or the simulator has no
    // socket to reach.
    void SetUp() override { ASSERT_TRUE(server.listen()); }

    void TearDown() override {
        // Stopping the simulator here also covers tests that failed partway through, so no child
        // process is left running.
        sim.stop();
        MVMyUtils::setBluetoothConnectedSource({});
    }

    MVMouseInfoItem &record() { return *prefs.mouseInfoItem(); }

    QTemporaryDir dir;
    // Preferences go to an INI file in the temporary directory, so each test starts with an empty
    // store.
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    // Delayed work in the manager runs only when a test calls advance.
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    QObject observer;
    VirtualDeviceServer server{VirtualDeviceServer::defaultSocketPath()};
    VirtualHidBus bus{server};
    MVHidapiManager manager{bus, scheduler, prefs, SBCUtil::shareInstance(), center};
    MouseSim sim;

    QStringList posted;
    QList<bool> connections;
    QList<qint64> keyCodes;
};

TEST_F(MouseSimReceiverTest, DeviceReportAndKeysFillTheRecordAndReachCallbackBlock) {
    sim.start();
    ASSERT_TRUE(sim.attach());
    EXPECT_EQ(connections, QList<bool>{true});
    EXPECT_EQ(record().vid(), 0xABC8);
    EXPECT_EQ(record().pid(), 0xCA01);
    EXPECT_EQ(record().devieType(), 6);
    EXPECT_EQ(posted, QStringList{"HadUSBVidInfoNotification"});
    // Attaching alone fills the record, but the device does not yet count as connected.
    EXPECT_FALSE(manager.hidDeviceConnected());
    posted.clear();

    sim.command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");
    sim.command("press 33");
    // Only the key code is waited for. The record checks after it rely on the device line, which
    // was written first, having been handled by then.
    ASSERT_TRUE(waitUntil([&] { return !keyCodes.isEmpty(); }, kTimeoutMs));
    EXPECT_EQ(keyCodes, QList<qint64>{33});
    EXPECT_EQ(manager.type(), 33);
    EXPECT_TRUE(manager.hidDeviceConnected());
    EXPECT_FALSE(manager.needRefreshInfo());
    EXPECT_EQ(record().deviceConnectionMode(), 1);
    EXPECT_EQ(record().power(), 80.0);
    EXPECT_EQ(record().dpi(), 46);
    EXPECT_EQ(record().led(), 1);
    EXPECT_EQ(record().type(), 6);
    EXPECT_EQ(record().deviceNum(), 1);
    // The stored serial number is not the text that was sent; the record holds this form instead.
    EXPECT_EQ(record().sn(), QStringLiteral("mivo0100456789ab"));
    EXPECT_EQ(posted, QStringList{"HadDeviceSnInfoNotification"});
    // The DPI notification is held back by kDeviceInfoNotificationDelayMs on the manual scheduler.
    // Advancing by exactly that amount posts it after the serial-number notification.
    scheduler.advance(MVHidapiManager::kDeviceInfoNotificationDelayMs);
    EXPECT_EQ(posted, QStringList({"HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}));

    // A release sends another code; a repeated one is not passed on again.
    sim.command("release 34");
    // The second identical release is dropped, so these three commands add only two codes: 34,
    // then 33.
    sim.command("release 34");
    sim.command("press 33");
    ASSERT_TRUE(waitUntil([&] { return keyCodes.size() == 3; }, kTimeoutMs));
    EXPECT_EQ(keyCodes, QList<qint64>({33, 34, 33}));
}

TEST_F(MouseSimReceiverTest, PasteFrameReachesTheSimulatorNamedForEachReceiverKind) {
    struct Case {
        QByteArray attach;
        qint64 kind;
        quint8 modifier;
        QString printed;
    };
    // Each case gives an attach command, the kind the record must show, the modifier passed to
    // hidRequestWriteCmd, and the exact line the simulator must print.
    const Case cases[] = {
        {"attach kind=1", 1, HidOrderService::kLeftCommand,
         "output: paste Command+V [0a 04 a1 08 19 00 00 00]"},
        {"attach kind=2", 2, HidOrderService::kLeftControl,
         "output: paste Control+V [0a a3 01 19 00 00 00 00]"},
        {"attach kind=3", 3, HidOrderService::kLeftCommand,
         "output: paste Command+V [0a 04 83 08 19 00 00 00]"},
        {"attach kind=4", 4, HidOrderService::kLeftControl,
         "output: paste Control+V [0a 04 a1 01 19 00 00 00]"},
        {"attach kind=5", 5, HidOrderService::kLeftControl,
         "output: paste Control+V [0a 04 83 01 19 00 00 00]"},
        {"attach kind=6", 6, HidOrderService::kLeftControl,
         "output: paste Control+V [0a 04 a1 01 19 00 00 00]"},
        {"attach kind=7", 7, HidOrderService::kLeftCommand,
         "output: paste Command+V [0a a3 08 19 00 00 00 00]"},
        {"attach vid=1234 pid=5678", 0, HidOrderService::kLeftControl,
         "output: paste Control+V [0a a3 01 19 00 00 00 00]"},
    };
    sim.start();
    // One simulator re-attaching as each receiver in turn, as replugging would.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attach.constData());
        // waitForLine only looks past the lines already matched, so output from the previous case
        // cannot satisfy this one.
        ASSERT_TRUE(sim.attach(c.attach));
        EXPECT_EQ(record().devieType(), c.kind);
        manager.hidRequestWriteCmd(c.modifier);
        EXPECT_TRUE(sim.waitForLine(c.printed));
    }
}

TEST_F(MouseSimReceiverTest, DetachOrALostSimulatorRemovesTheReceiver) {
    enum class End { DetachCommand, ProcessKilled };
    for (End end : {End::DetachCommand, End::ProcessKilled}) {
        SCOPED_TRACE(end == End::DetachCommand ? "detach" : "killed");
        // The simulator is restarted on each pass, and start clears its output and its
        // matched-line count.
        sim.start();
        ASSERT_TRUE(sim.attach());
        sim.command("device battery=50 dpi=2 type=1 sn=a1b2c3d4e5f6");
        // Waits for a full connection, so the removal below starts from a connected device.
        ASSERT_TRUE(waitUntil([&] { return manager.hidDeviceConnected(); }, kTimeoutMs));
        // The recorders are cleared so that only what the removal causes is checked.
        posted.clear();
        connections.clear();

        if (end == End::DetachCommand)
            sim.command("detach");
        else
            sim.process().kill();
        ASSERT_TRUE(waitUntil([&] { return !connections.isEmpty(); }, kTimeoutMs));
        // A removal reports a single false connection, drops the device reference, asks for fresh
        // info, and posts only the DPI notification.
        EXPECT_EQ(connections, QList<bool>{false});
        EXPECT_FALSE(manager.hidDeviceConnected());
        EXPECT_FALSE(manager.deviceRef());
        EXPECT_TRUE(manager.needRefreshInfo());
        EXPECT_EQ(posted, QStringList{"HadUSBDpiInfoNotification"});

        // Without a receiver a command goes nowhere and its completion is not called.
        bool completed = false;
        manager.hidRequestWriteDpiNum(3, [&](bool) { completed = true; });
        EXPECT_FALSE(completed);

        // stop closes stdin if the simulator is still running; the wait after it covers both
        // endings.
        sim.stop();
        EXPECT_TRUE(waitUntil([&] { return sim.process().state() == QProcess::NotRunning; }, kTimeoutMs));
        if (end == End::DetachCommand) {
            // Only the detach ending is checked, since a killed process has no meaningful exit
            // code.
            EXPECT_EQ(sim.process().exitCode(), 0)
                << qPrintable(QString::fromUtf8(sim.process().readAllStandardError()));
            // The connection outlived the removal, yet the command did not reach the simulator.
            EXPECT_FALSE(sim.output().contains(QStringLiteral("set DPI"))) << qPrintable(sim.output());
        }
        posted.clear();
        connections.clear();
    }
}

} // namespace
