// The receiver manager over the virtual device socket, with a device on the other end
// speaking the line protocol: the same path the virtual mouse takes in end-to-end runs.
#include "ManualScheduler.h"
#include "SbcFrames.h"
#include "Wait.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Frames one message of the device-side line protocol: a JSON object with the op and the hex data,
// ended by a newline. The hex is inserted as it is, so it must contain no quote.
QByteArray line(const char *op, const QByteArray &hex) {
    return QByteArray(R"({"op":")") + op + R"(","data":")" + hex + "\"}\n";
}

} // namespace

// Runs the manager against a real local socket, so each step waits on the event loop with
// waitUntil instead of advancing the manual scheduler.
TEST(VirtualReceiver, KeyCodesAudioAndCommandsOverTheDeviceSocket) {
    QTemporaryDir dir;
    QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    MVUserInfoData prefs(&store);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    NotificationCenter center;
    VirtualDeviceServer server(dir.filePath(QStringLiteral("devices.sock")));
    ASSERT_TRUE(server.listen());
    VirtualHidBus bus(server);
    MVHidapiManager manager(bus, scheduler, prefs, SBCUtil::shareInstance(), center);

    QList<bool> connections;
    QList<qint64> keyCodes;
    qsizetype pcmBytes = 0;
    manager.setMouseUsbConnectionCallback([&](bool connected) { connections.append(connected); });
    manager.setCallbackBlock([&](bool, qint64 code) { keyCodes.append(code); });
    manager.setPcmCallBack([&](const QByteArray &pcm, bool) { pcmBytes += pcm.size(); });

    QLocalSocket device;
    QByteArray received;
    QObject::connect(&device, &QLocalSocket::readyRead, [&] { received += device.readAll(); });
    device.connectToServer(server.socketPath());
    ASSERT_TRUE(device.waitForConnected(5000));
    // vendorId 43976 and productId 51713 are 0xABC8:0xCA01, the pair that ReceiverReport maps to
    // kind 6, which the stored device type is checked against below.
    device.write(R"({"op":"attach","link":"usb","vendorId":43976,"productId":51713,)"
                 R"("manufacturer":"Nuvel","usagePage":65283})"
                 "\n");
    device.flush();
    // The manager answers the attach by writing a command line back to the device; the test waits
    // for the first full line before reading its data.
    ASSERT_TRUE(waitUntil([&] { return received.contains('\n'); }));
    EXPECT_EQ(
        QJsonDocument::fromJson(received.left(received.indexOf('\n'))).object().value("data").toString(),
        "0a04a00000000000");
    EXPECT_EQ(connections, QList<bool>{true});
    EXPECT_EQ(prefs.mouseInfoItem()->devieType(), 6);

    // Two device reports that differ only in the key code, then two SBC frames. The audio is
    // written last, so waiting for its 512 PCM bytes also waits for both key codes.
    device.write(line("input", "0a01005a02210132001000123456789a") +
                 line("input", "0a01005a02220132001000123456789a") +
                 line("input", SbcFrames::toneFrames(2).toHex()));
    device.flush();
    ASSERT_TRUE(waitUntil([&] { return pcmBytes == 512; }));
    EXPECT_EQ(keyCodes, QList<qint64>({0x21, 0x22}));
    EXPECT_TRUE(manager.hidDeviceConnected());
    // The serial bytes 00 12 34 56 78 9A come out with byte 11 written as 00.
    EXPECT_EQ(prefs.mouseInfoItem()->sn(), "mivo00003456789a");

    received.clear();
    // A command from the manager travels back over the same socket as one more JSON line.
    manager.hidRequestWriteCmd(0x01);
    ASSERT_TRUE(waitUntil([&] { return received.contains('\n'); }));
    EXPECT_EQ(
        QJsonDocument::fromJson(received.left(received.indexOf('\n'))).object().value("data").toString(),
        "0a04a10119000000");

    // Closing the device socket is seen as a detach, which reaches the connection callback as
    // false.
    device.disconnectFromServer();
    ASSERT_TRUE(waitUntil([&] { return connections.size() == 2; }));
    EXPECT_EQ(connections, QList<bool>({true, false}));
    EXPECT_FALSE(manager.hidDeviceConnected());
}
