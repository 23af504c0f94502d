// `tarvo --status` against the real application: a running tarvo with virtual devices, the real
// tarvo-mouse-sim attached as a receiver or as a Bluetooth mouse, and a second tarvo asking the
// first over the single-instance channel.
#include "MouseSim.h"
#include "TarvoProcess.h"
#include "Wait.h"

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The exit code stays -1 when the run does not finish within 20 seconds.
struct StatusRun {
    int exitCode = -1;
    QByteArray out, err;
};

class StatusEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFileInfo::exists(tarvoPath()))
            GTEST_SKIP() << "tarvo is not built";
        // Every process gets the same isolated, offscreen environment, so the status runs reach
        // the instance started in the same session.
        environment = isolatedSession(dir);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    void TearDown() override {
        // The simulator is stopped first. The application is then terminated, and killed if it
        // does not end within the simulator's timeout.
        sim.stop();
        if (tarvo.state() != QProcess::NotRunning) {
            tarvo.terminate();
            if (!tarvo.waitForFinished(MouseSim::kTimeoutMs))
                tarvo.kill();
        }
    }

    // The socket lives in the temporary directory, so its path is passed to both programs instead
    // of relying on the default path.
    QString socketPath() const { return dir.filePath(QStringLiteral("devices.sock")); }

    // The running instance with a simulated mouse attached by `attachCommand`.
    void startWithMouse(const QByteArray &attachCommand) {
        tarvo.setProcessEnvironment(environment);
        tarvo.start(tarvoPath(), {QStringLiteral("--virtual-devices=") + socketPath()});
        // The socket file must exist before the simulator starts, since the simulator connects to
        // it at once.
        ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(socketPath()); }, 20000))
            << tarvo.readAllStandardError().constData();
        sim.start({QStringLiteral("--socket"), socketPath()});
        // There is no wait here; each test waits for the line it expects.
        sim.command(attachCommand);
    }

    StatusRun status(const QStringList &arguments) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(tarvoPath(), arguments);
        StatusRun run;
        // On a timeout, the run comes back with -1 and empty output.
        if (!process.waitForFinished(20000))
            return run;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // Asks until the JSON status satisfies `ready`; the last answer either way.
    QJsonObject statusWhen(const std::function<bool(const QJsonObject &)> &ready) {
        QJsonObject last;
        waitUntil(
            [&] {
                const StatusRun run = status({QStringLiteral("--status"), QStringLiteral("--json")});
                // A failed run, for example one made before the instance answers, counts as not
                // ready and is retried.
                if (run.exitCode != 0)
                    return false;
                last = QJsonDocument::fromJson(run.out).object();
                return ready(last);
            },
            20000);
        // If the status never becomes ready, this is the last parsed answer, or an empty object if
        // no run succeeded. The test's checks then fail and print its content.
        return last;
    }

    QTemporaryDir dir;
    QProcessEnvironment environment;
    QProcess tarvo;
    MouseSim sim;
};

} // namespace

TEST_F(StatusEndToEnd, WithoutARunningInstanceSaysSoAndFails) {
    // Both the plain and the JSON form must fail in the same way.
    for (const QStringList &arguments : {QStringList{QStringLiteral("--status")},
                                         QStringList{QStringLiteral("--status"), QStringLiteral("--json")}}) {
        SCOPED_TRACE(qPrintable(arguments.join(QLatin1Char(' '))));
        const StatusRun run = status(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err, "tarvo: Tarvo is not running.\n");
    }
}

TEST_F(StatusEndToEnd, ReceiverMouseShowsItsBatteryAndDpi) {
    startWithMouse("attach kind=6");
    ASSERT_TRUE(sim.waitForLine(MouseSim::kDeviceInfoLine));
    // The device report is sent only after the application has requested the device info.
    sim.command("device battery=80 dpi=46 led=1 type=2 devnum=16 sn=0123456789ab state=1");

    // The status is polled because the application may answer before it has handled the report.
    const QJsonObject json =
        statusWhen([](const QJsonObject &o) { return o.value("battery").toInt() == 80; });
    EXPECT_EQ(json.value("link").toString(), QStringLiteral("receiver"))
        << QJsonDocument(json).toJson().constData();
    EXPECT_EQ(json.value("receiverKind").toInt(), 6);
    EXPECT_EQ(json.value("battery").toInt(), 80);
    // The DPI is taken from the JSON, so the plain form can be checked against the same value.
    const int dpi = json.value("dpi").toInt();
    EXPECT_GE(dpi, 400); // the DPI the reported code stands for
    EXPECT_EQ(json.value("serialNumber").toString(), QStringLiteral("mivo…89ab"));
    EXPECT_TRUE(json.contains("recognitionEngine"));
    EXPECT_TRUE(json.value("recognitionSetUp").isBool());

    const StatusRun plain = status({QStringLiteral("--status")});
    EXPECT_EQ(plain.exitCode, 0);
    const QString text = QString::fromUtf8(plain.out);
    EXPECT_TRUE(text.contains(QStringLiteral("Battery:       80%"))) << plain.out.constData();
    EXPECT_TRUE(text.contains(QStringLiteral("DPI:           %1\n").arg(dpi))) << plain.out.constData();
    // The plain form shows the serial number only shortened, so the full digits never appear.
    EXPECT_FALSE(text.contains(QStringLiteral("0123456789"))) << plain.out.constData();
}

TEST_F(StatusEndToEnd, BluetoothMouseShowsItsNameAndFirmwareVersion) {
    startWithMouse("attach ble name=Mouse-01");
    // A Bluetooth attach is confirmed by this subscription line, not by the device-info request.
    ASSERT_TRUE(sim.waitForLine(QStringLiteral("subscribed to the data characteristic")));
    sim.command("device battery=60 dpi=2 led=1 type=6 devnum=2 sn=0123456789ab version=7");

    // The status is polled until the firmware version from the report shows up.
    const QJsonObject json = statusWhen(
        [](const QJsonObject &o) { return o.value("firmwareVersion").toString() == QLatin1String("7"); });
    EXPECT_EQ(json.value("link").toString(), QStringLiteral("bluetooth"))
        << QJsonDocument(json).toJson().constData();
    EXPECT_EQ(json.value("mouseName").toString(), QStringLiteral("Mouse-01"));
    EXPECT_EQ(json.value("firmwareVersion").toString(), QStringLiteral("7"));
    EXPECT_EQ(json.value("battery").toInt(), 60);

    const StatusRun plain = status({QStringLiteral("--status")});
    EXPECT_TRUE(QString::fromUtf8(plain.out).contains(QStringLiteral("Mouse:         Mouse-01")))
        << plain.out.constData();
}
