/*
 * Runs the real simulator executable against a VirtualDeviceServer on a temporary socket, with a
 * VirtualHidBus in the test playing the application. The fixture's handlers open each matched
 * device and send the request-device-info frame, record every input report, time the audio reports
 * and answer a key release with a paste frame, so scripts can wait for those outputs. runScript
 * writes the script to a file, starts the process, waits until it exits and keeps its output for
 * the checks.
 */
#include "Wait.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The real tarvo-mouse-sim against an in-test socket and bus; the test plays the application.
class MouseSimProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("devices.sock"));
        m_server = std::make_unique<VirtualDeviceServer>(m_path);
        // The server must be listening before the bus is built on it and before the simulator
        // tries to connect.
        ASSERT_TRUE(m_server->listen());
        m_bus = std::make_unique<VirtualHidBus>(*m_server);
        QObject::connect(m_bus.get(), &HidBus::deviceMatched,
                         [this](HidBus::DeviceId id, const HidBus::DeviceInfo &info) {
                             m_info = info;
                             // An ASSERT inside the lambda only returns from the handler; the
                             // failure is still recorded against the test.
                             ASSERT_EQ(m_bus->open(id), HidBus::OpenResult::Opened);
                             m_device = id;
                             m_bus->sendOutputReport(id, QByteArray::fromHex("0a04a00000000000"));
                         });
        QObject::connect(m_bus.get(), &HidBus::deviceRemoved, [this](HidBus::DeviceId) { m_removed = true; });
        QObject::connect(
            m_bus.get(), &HidBus::inputReport, [this](HidBus::DeviceId, const QByteArray &report) {
                m_reports << report;
                // Audio reports begin with 0x9C, the SBC sync byte the codec test checks; the
                // first and last arrival times feed the pacing check.
                if (static_cast<quint8>(report[0]) == 0x9C) {
                    if (m_firstAudioMs < 0)
                        m_firstAudioMs = m_clock.elapsed();
                    m_lastAudioMs = m_clock.elapsed();
                }
                // A 16-byte report with byte 5 equal to 34 is the release of key 34, and the paste
                // frame sent here is what the script's wait-output waits for.
                if (report.size() == 16 && report[5] == 34) // key released: the application pastes
                    m_bus->sendOutputReport(m_device, QByteArray::fromHex("0a04a10119000000"));
            });
        // Handlers are connected before start, so every signal the bus emits from here on reaches
        // them.
        m_bus->start();
        m_clock.start();
    }

    QString writeFile(const QString &name, const QByteArray &contents) {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }

    // Runs the simulator with a script and spins the event loop (the bus answers) until it exits.
    int runScript(const QByteArray &script) {
        m_process.setProgram(QStringLiteral(TARVO_MOUSE_SIM));
        m_process.setArguments({QStringLiteral("--socket"), m_path, QStringLiteral("--script"),
                                writeFile(QStringLiteral("script.txt"), script)});
        m_process.start();
        EXPECT_TRUE(waitUntil([&] { return m_process.state() == QProcess::NotRunning; }, 30000));
        m_stdout = QString::fromUtf8(m_process.readAllStandardOutput());
        m_stderr = QString::fromUtf8(m_process.readAllStandardError());
        // A crash returns -1, which matches no expected exit code.
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<VirtualDeviceServer> m_server;
    std::unique_ptr<VirtualHidBus> m_bus;
    QProcess m_process;
    QString m_stdout, m_stderr;
    HidBus::DeviceInfo m_info;
    HidBus::DeviceId m_device = 0;
    QList<QByteArray> m_reports;
    bool m_removed = false;
    QElapsedTimer m_clock;
    qint64 m_firstAudioMs = -1, m_lastAudioMs = -1;
};

TEST_F(MouseSimProcessTest, AttachesSendsDeviceInfoAndKeysAndNamesTheFrames) {
    const int code = runScript("# a voice typing round\n"
                               "attach kind=6\n"
                               "wait-output request device info 10000\n"
                               "device battery=80 dpi=46 led=1 type=6 devnum=1 sn=0123456789ab\n"
                               "press 33\n"
                               "release 34\n"
                               "wait-output paste Control+V 10000\n"
                               "detach\n");
    EXPECT_EQ(code, 0) << qPrintable(m_stderr);
    // kind=6 resolves to 0xABC8:0xCA01, as in the codec test's attach table.
    EXPECT_EQ(m_info.vendorId, 0xABC8);
    EXPECT_EQ(m_info.productId, 0xCA01);
    EXPECT_EQ(m_info.usagePage, 0xFF03);
    EXPECT_EQ(m_info.manufacturer, QStringLiteral("Nuvel"));
    // Only input reports are collected, so device info, press and release make three; the paste
    // frame is output and is not counted.
    ASSERT_EQ(m_reports.size(), 3);
    // devnum=1 with type 6 puts 0x16 in byte 7 and 0x00 in byte 9, which reads back as 1 + 0 = 1.
    EXPECT_EQ(m_reports[0], QByteArray::fromHex("0a0100502e00011600000123456789ab"));
    EXPECT_EQ(m_reports[1], QByteArray::fromHex("0a000000002100000000000000000000"));
    EXPECT_EQ(m_reports[2], QByteArray::fromHex("0a000000002200000000000000000000"));
    EXPECT_TRUE(m_removed);
    EXPECT_TRUE(m_stdout.contains(QStringLiteral("output: request device info [0a 04 a0 00 00 00 00 00]")))
        << qPrintable(m_stdout);
    EXPECT_TRUE(m_stdout.contains(QStringLiteral("output: paste Control+V"))) << qPrintable(m_stdout);
}

TEST_F(MouseSimProcessTest, StreamsAudioReportsAtRealTimePace) {
    // 0.4 s of a quiet ramp: 50 frames, 25 reports of two frames, one every 16 ms.
    QByteArray pcm(6400 * 2, '\0');
    // The low byte is i % 64 and the high byte stays zero, a ramp from 0 to 63 that repeats; 6400
    // samples at 128 per frame make the 50 frames.
    for (int i = 0; i < 6400; ++i)
        pcm[2 * i] = static_cast<char>(i % 64);
    const QString raw = writeFile(QStringLiteral("speech.raw"), pcm);
    const int code = runScript("attach kind=6\nstream " + raw.toUtf8() + "\ndetach\n");
    EXPECT_EQ(code, 0) << qPrintable(m_stderr);
    QList<QByteArray> audio;
    for (const QByteArray &report : m_reports) {
        if (static_cast<quint8>(report[0]) == 0x9C)
            audio << report;
    }
    ASSERT_EQ(audio.size(), 25);
    // Each report holds two 32-byte frames, so the second SBC header sits at offset 32.
    for (const QByteArray &report : audio) {
        ASSERT_EQ(report.size(), 64);
        EXPECT_EQ(report.left(2).toHex(), QByteArray("9c31"));
        EXPECT_EQ(report.mid(32, 2).toHex(), QByteArray("9c31"));
    }
    // Real time cannot run early: the last report leaves 24 × 16 ms after the first.
    EXPECT_GE(m_lastAudioMs - m_firstAudioMs, 300);
}

TEST_F(MouseSimProcessTest, TimedOutWaitFailsTheRun) {
    // Kind 2 is never sent a Return frame, so the wait ends after 200 ms with exit code 3 and the
    // battery line never runs; the simulator still detaches.
    const int code = runScript("attach kind=2\nwait-output Return 200\ndevice battery=1\n");
    EXPECT_EQ(code, 3);
    EXPECT_TRUE(m_stderr.contains(QStringLiteral("timed out waiting for \"Return\"")))
        << qPrintable(m_stderr);
    EXPECT_TRUE(m_reports.isEmpty()); // the script stopped at the failed wait
    // Removal may arrive after the exit is seen, so the test waits for it.
    EXPECT_TRUE(waitUntil([&] { return m_removed; }));
}

TEST_F(MouseSimProcessTest, BadScriptIsRefusedBeforeConnecting) {
    const int code = runScript("attach kind=6\npress 999\n");
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(m_stderr.contains(QStringLiteral("script.txt:2:"))) << qPrintable(m_stderr);
    EXPECT_EQ(m_device, 0u);
}

} // namespace
