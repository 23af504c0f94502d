// The real tarvo-mouse-sim, driven through its stdin, against the receiver manager over the
// virtual device socket under this process's XDG_RUNTIME_DIR: the path a user's virtual mouse
// takes, with both programs agreeing on where the socket is.
#include "ManualScheduler.h"
#include "Wait.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "receiver/HidOrderService.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QProcess>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kDeviceInfoLine = QStringLiteral("output: request device info [0a 04 a0 00 00 00 00 00]");
constexpr int kTimeoutMs = 10000;

class MouseSimReceiverTest : public ::testing::Test {
protected:
    MouseSimReceiverTest() {
        MVMyUtils::setBluetoothConnectedSource({});
        for (const char *name :
             {"HadUSBVidInfoNotification", "HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}) {
            center.addObserver(&observer, QString::fromLatin1(name),
                               [this, name] { posted.append(QString::fromLatin1(name)); });
        }
        manager.setMouseUsbConnectionCallback([this](bool connected) { connections.append(connected); });
        manager.setCallbackBlock([this](bool flag, qint64 code) {
            EXPECT_TRUE(flag);
            keyCodes.append(code);
        });
        QObject::connect(&sim, &QProcess::readyReadStandardOutput,
                         [this] { simOutput += QString::fromUtf8(sim.readAllStandardOutput()); });
    }

    void SetUp() override { ASSERT_TRUE(server.listen()); }

    void TearDown() override {
        stopSim();
        MVMyUtils::setBluetoothConnectedSource({});
    }

    // Starts the simulator on its default socket path; commands follow on its stdin.
    void startSim() {
        simOutput.clear();
        consumed = 0;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("TARVO_VIRTUAL_DEVICES"));
        sim.setProcessEnvironment(environment);
        sim.start(QStringLiteral(TARVO_MOUSE_SIM), {});
        ASSERT_TRUE(sim.waitForStarted(kTimeoutMs)) << qPrintable(sim.errorString());
    }

    // Closing stdin makes the simulator detach and exit.
    void stopSim() {
        if (sim.state() == QProcess::NotRunning)
            return;
        sim.closeWriteChannel();
        if (!waitUntil([this] { return sim.state() == QProcess::NotRunning; }, kTimeoutMs)) {
            ADD_FAILURE() << "the simulator did not exit";
            sim.kill();
            sim.waitForFinished(kTimeoutMs);
        }
    }

    void command(const QByteArray &line) { sim.write(line + '\n'); }

    // Waits for the simulator to print exactly this line after the last one waited for.
    bool waitForLine(const QString &line) {
        const bool found = waitUntil(
            [&] {
                const QStringList lines = simOutput.split(QLatin1Char('\n'));
                // The last piece may be a line still being written.
                for (qsizetype i = consumed; i + 1 < lines.size(); ++i) {
                    if (lines[i] == line) {
                        consumed = i + 1;
                        return true;
                    }
                }
                return false;
            },
            kTimeoutMs);
        if (!found)
            ADD_FAILURE() << "no line \"" << qPrintable(line) << "\" in:\n"
                          << qPrintable(simOutput)
                          << qPrintable(QString::fromUtf8(sim.readAllStandardError()));
        return found;
    }

    // Attaches a receiver and waits until the application asked it for its information.
    bool attach(const QByteArray &attachCommand = "attach kind=6") {
        command(attachCommand);
        return waitForLine(kDeviceInfoLine);
    }

    MVMouseInfoItem &record() { return *prefs.mouseInfoItem(); }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    QObject observer;
    VirtualDeviceServer server{VirtualDeviceServer::defaultSocketPath()};
    VirtualHidBus bus{server};
    MVHidapiManager manager{bus, scheduler, prefs, SBCUtil::shareInstance(), center};
    QProcess sim;

    QString simOutput;
    qsizetype consumed = 0;
    QStringList posted;
    QList<bool> connections;
    QList<qint64> keyCodes;
};

TEST_F(MouseSimReceiverTest, DeviceReportAndKeysFillTheRecordAndReachCallbackBlock) {
    startSim();
    ASSERT_TRUE(attach());
    EXPECT_EQ(connections, QList<bool>{true});
    EXPECT_EQ(record().vid(), 0xABC8);
    EXPECT_EQ(record().pid(), 0xCA01);
    EXPECT_EQ(record().devieType(), 6);
    EXPECT_EQ(posted, QStringList{"HadUSBVidInfoNotification"});
    EXPECT_FALSE(manager.hidDeviceConnected());
    posted.clear();

    command("device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab");
    command("press 33");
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
    EXPECT_EQ(record().sn(), QStringLiteral("mivo0100456789ab"));
    EXPECT_EQ(posted, QStringList{"HadDeviceSnInfoNotification"});
    scheduler.advance(MVHidapiManager::kDeviceInfoNotificationDelayMs);
    EXPECT_EQ(posted, QStringList({"HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}));

    // A release sends another code; a repeated one is not passed on again.
    command("release 34");
    command("release 34");
    command("press 33");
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
    startSim();
    // One simulator re-attaching as each receiver in turn, as replugging would.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attach.constData());
        ASSERT_TRUE(attach(c.attach));
        EXPECT_EQ(record().devieType(), c.kind);
        manager.hidRequestWriteCmd(c.modifier);
        EXPECT_TRUE(waitForLine(c.printed));
    }
}

TEST_F(MouseSimReceiverTest, DetachOrALostSimulatorRemovesTheReceiver) {
    enum class End { DetachCommand, ProcessKilled };
    for (End end : {End::DetachCommand, End::ProcessKilled}) {
        SCOPED_TRACE(end == End::DetachCommand ? "detach" : "killed");
        startSim();
        ASSERT_TRUE(attach());
        command("device battery=50 dpi=2 type=1 sn=a1b2c3d4e5f6");
        ASSERT_TRUE(waitUntil([&] { return manager.hidDeviceConnected(); }, kTimeoutMs));
        posted.clear();
        connections.clear();

        if (end == End::DetachCommand)
            command("detach");
        else
            sim.kill();
        ASSERT_TRUE(waitUntil([&] { return !connections.isEmpty(); }, kTimeoutMs));
        EXPECT_EQ(connections, QList<bool>{false});
        EXPECT_FALSE(manager.hidDeviceConnected());
        EXPECT_FALSE(manager.deviceRef());
        EXPECT_TRUE(manager.needRefreshInfo());
        EXPECT_EQ(posted, QStringList{"HadUSBDpiInfoNotification"});

        // Without a receiver a command goes nowhere and its completion is not called.
        bool completed = false;
        manager.hidRequestWriteDpiNum(3, [&](bool) { completed = true; });
        EXPECT_FALSE(completed);

        stopSim();
        EXPECT_TRUE(waitUntil([&] { return sim.state() == QProcess::NotRunning; }, kTimeoutMs));
        if (end == End::DetachCommand) {
            EXPECT_EQ(sim.exitCode(), 0) << qPrintable(QString::fromUtf8(sim.readAllStandardError()));
            // The connection outlived the removal, yet the command did not reach the simulator.
            EXPECT_FALSE(simOutput.contains(QStringLiteral("set DPI"))) << qPrintable(simOutput);
        }
        posted.clear();
        connections.clear();
    }
}

} // namespace
