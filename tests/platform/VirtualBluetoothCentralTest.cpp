/*
 * Tests BluetoothUuid normalization and VirtualBluetoothCentral, which presents BLE devices
 * attached through VirtualDeviceServer's local socket as peripherals. A BleDevice client writes
 * newline-delimited JSON commands and collects what the server sends back as parsed lines. The
 * fixture starts a server on a temporary socket, builds the central over it, records its connect,
 * disconnect and value signals in member lists, and then calls start. Tests attach over the
 * socket, find the peripheral by service with retrieveConnectedPeripherals and connect it. They
 * then drive subscribe, write, notify and detach, checking both the emitted signals and the JSON
 * the device receives.
 */
#include "platform/bluetooth/VirtualBluetoothCentral.h"
#include "Wait.h"
#include "platform/bluetooth/BluetoothUuid.h"
#include "platform/hid/VirtualDeviceServer.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Advertises one service in full 128-bit form and two characteristics, the first in lower case.
// Tests look the device up by the short FFF0 and by kData, which is that first UUID in upper case.
const QByteArray kAttachMouse =
    R"({"op":"attach","link":"ble","name":"Mouse-01","services":["0000fff0-0000-1000-8000-00805f9b34fb"],)"
    R"("characteristics":[{"uuid":"0783b03e-8535-b5a0-7140-a304d2495cb8","properties":["notify","write-without-response"]},)"
    R"({"uuid":"02F00000-0000-0000-0000-00000000FF02","properties":["notify"]}]})";
const QString kData = QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8");

class BleDevice {
public:
    explicit BleDevice(const QString &path) {
        m_socket.connectToServer(path);
        // Data is appended as it arrives and split only when messages is called, so a line that
        // arrives in two reads is joined first.
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] { m_received += m_socket.readAll(); });
    }
    // Blocks the test thread for up to five seconds until the local connection is made.
    bool connected() { return m_socket.waitForConnected(5000); }
    void sendLine(const QByteArray &line) {
        m_socket.write(line + '\n');
        m_socket.flush();
    }
    void close() { m_socket.disconnectFromServer(); }
    QList<QJsonObject> messages() const {
        QList<QJsonObject> result;
        // A trailing newline leaves an empty last piece, which is skipped. A line that is not JSON
        // would become an empty object.
        for (const QByteArray &line : m_received.split('\n'))
            if (!line.isEmpty())
                result << QJsonDocument::fromJson(line).object();
        return result;
    }

private:
    QLocalSocket m_socket;
    QByteArray m_received;
};

} // namespace

TEST(BluetoothUuid, ComparesInTheShortUpperCaseForm) {
    struct Case {
        const char *in, *normalized, *full;
    };
    // UUIDs on the standard base 0000xxxx-0000-1000-8000-00805f9b34fb shrink to their four hex
    // digits in upper case, and full expands them back in lower case. Any other 128-bit UUID stays
    // long, upper-cased by normalized and lower-cased by full.
    const Case cases[] = {
        {"0000fff0-0000-1000-8000-00805f9b34fb", "FFF0", "0000fff0-0000-1000-8000-00805f9b34fb"},
        {"fff0", "FFF0", "0000fff0-0000-1000-8000-00805f9b34fb"},
        {"0783b03e-8535-b5a0-7140-a304d2495cb8", "0783B03E-8535-B5A0-7140-A304D2495CB8",
         "0783b03e-8535-b5a0-7140-a304d2495cb8"},
        {"02F00000-0000-0000-0000-00000000FF01", "02F00000-0000-0000-0000-00000000FF01",
         "02f00000-0000-0000-0000-00000000ff01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(BluetoothUuid::normalized(QString::fromLatin1(c.in)), QString::fromLatin1(c.normalized));
        EXPECT_EQ(BluetoothUuid::full(QString::fromLatin1(c.in)), QString::fromLatin1(c.full));
    }
}

class VirtualBluetoothCentralTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        server = std::make_unique<VirtualDeviceServer>(dir.filePath(QStringLiteral("devices.sock")));
        ASSERT_TRUE(server->listen());
        central = std::make_unique<VirtualBluetoothCentral>(*server);
        // connectedId stays 0 until a peripheralConnected arrives. The helper and the tests use
        // that 0 as the mark for "not connected".
        QObject::connect(central.get(), &BluetoothCentral::peripheralConnected,
                         [this](BluetoothCentral::PeripheralId id, const auto &characteristics) {
                             connectedId = id;
                             discovered = characteristics;
                         });
        QObject::connect(central.get(), &BluetoothCentral::peripheralDisconnected,
                         [this](BluetoothCentral::PeripheralId id) { disconnected << id; });
        QObject::connect(central.get(), &BluetoothCentral::valueUpdated,
                         [this](BluetoothCentral::PeripheralId, const QString &uuid,
                                const QByteArray &value) { values << qMakePair(uuid, value); });
        central->start();
    }

    // Attaches the mouse and connects to it; returns its id.
    BluetoothCentral::PeripheralId attachAndConnect(BleDevice &device) {
        device.sendLine(kAttachMouse);
        QList<BluetoothCentral::Peripheral> found;
        // The result of waitUntil is ignored here. A timeout shows up as an empty list and a
        // returned id of 0, which callers assert against.
        waitUntil([&] {
            return !(found = central->retrieveConnectedPeripherals(QStringLiteral("FFF0"))).isEmpty();
        });
        if (found.isEmpty())
            return 0;
        central->connectPeripheral(found[0].id);
        // connectPeripheral answers through the peripheralConnected signal, so the id is read from
        // connectedId once it turns nonzero. If it never does, 0 is returned.
        waitUntil([&] { return connectedId != 0; });
        return connectedId;
    }

    QTemporaryDir dir;
    std::unique_ptr<VirtualDeviceServer> server;
    std::unique_ptr<VirtualBluetoothCentral> central;
    BluetoothCentral::PeripheralId connectedId = 0;
    QList<BluetoothCentral::Characteristic> discovered;
    QList<BluetoothCentral::PeripheralId> disconnected;
    QList<QPair<QString, QByteArray>> values;
};

TEST_F(VirtualBluetoothCentralTest, AMouseAttachesSubscribesNotifiesAndDetaches) {
    EXPECT_EQ(central->state(), BluetoothCentral::RadioState::PoweredOn);
    BleDevice device(server->socketPath());
    ASSERT_TRUE(device.connected());
    const auto id = attachAndConnect(device);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(central->retrieveConnectedPeripherals(QStringLiteral("FFF0"))[0].name,
              QStringLiteral("Mouse-01"));
    // A service the device did not advertise finds nothing, so lookup filters by service and not
    // only by connection.
    EXPECT_TRUE(central->retrieveConnectedPeripherals(QStringLiteral("180F")).isEmpty());
    ASSERT_EQ(discovered.size(), 2);
    // The first characteristic comes back normalized, so kData matches even though the attach line
    // wrote it in lower case.
    EXPECT_EQ(discovered[0].uuid, kData);

    // Notifications count only once subscribed, as over the air.
    int seen = 0;
    // Counts notifications at the server, which sees them whether or not the central has
    // subscribed.
    QObject::connect(server.get(), &VirtualDeviceServer::bleNotify, [&seen] { ++seen; });
    device.sendLine(R"({"op":"notify","uuid":"0783B03E-8535-B5A0-7140-A304D2495CB8","data":"0f0000000021"})");
    // This notify reaches the server but produces no valueUpdated, because nothing has subscribed
    // yet. That is why values holds a single entry later.
    ASSERT_TRUE(waitUntil([&] { return seen == 1; }));
    central->setNotifyValue(id, kData, true);
    central->writeValue(id, kData, QByteArray::fromHex("0f04a00000"),
                        BluetoothCentral::WriteType::WithoutResponse);
    // Sent in lower case on purpose: once subscribed, the UUID is matched regardless of case.
    device.sendLine(R"({"op":"notify","uuid":"0783b03e-8535-b5a0-7140-a304d2495cb8","data":"0f0000000022"})");
    // By now the device should have received exactly the subscribe and the write, in that order.
    ASSERT_TRUE(waitUntil([&] { return values.size() == 1 && device.messages().size() == 2; }));
    EXPECT_EQ(values[0].first, kData);
    EXPECT_EQ(values[0].second, QByteArray::fromHex("0f0000000022"));
    const auto messages = device.messages();
    EXPECT_EQ(messages[0].value("op").toString(), "subscribe");
    EXPECT_TRUE(messages[0].value("enabled").toBool());
    EXPECT_EQ(messages[1].value("op").toString(), "write");
    EXPECT_EQ(messages[1].value("data").toString(), "0f04a00000");
    EXPECT_FALSE(messages[1].value("withResponse").toBool());

    device.sendLine(R"({"op":"detach"})");
    // A detach message disconnects the peripheral and drops it from lookups while the socket stays
    // open.
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    EXPECT_EQ(disconnected, QList<BluetoothCentral::PeripheralId>{id});
    EXPECT_TRUE(central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty());
}

TEST_F(VirtualBluetoothCentralTest, APeripheralThatLeavesBeforeTheConnectionEndsIt) {
    BleDevice device(server->socketPath());
    ASSERT_TRUE(device.connected());
    device.sendLine(kAttachMouse);
    QList<BluetoothCentral::Peripheral> found;
    ASSERT_TRUE(waitUntil(
        [&] { return !(found = central->retrieveConnectedPeripherals(QStringLiteral("FFF0"))).isEmpty(); }));
    // The device leaves after it is found but before connectPeripheral is called. The stale id
    // must then lead to a disconnect signal, not a connection.
    device.close();
    ASSERT_TRUE(
        waitUntil([&] { return central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty(); }));
    central->connectPeripheral(found[0].id);
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    EXPECT_EQ(connectedId, 0u);
    // Writes and subscriptions to a peripheral that is gone are dropped.
    central->setNotifyValue(found[0].id, kData, true);
    central->writeValue(found[0].id, kData, QByteArray("x"), BluetoothCentral::WriteType::WithResponse);
}

TEST_F(VirtualBluetoothCentralTest, ReceiversAndMiceShareTheSocket) {
    // Records USB attaches seen by the server, to show that both kinds of device use one socket
    // path.
    QList<VirtualDeviceServer::ConnectionId> usb;
    QObject::connect(server.get(), &VirtualDeviceServer::usbAttached,
                     [&usb](VirtualDeviceServer::ConnectionId id, const HidBus::DeviceInfo &) { usb << id; });
    BleDevice receiver(server->socketPath());
    BleDevice mouse(server->socketPath());
    ASSERT_TRUE(receiver.connected());
    ASSERT_TRUE(mouse.connected());
    receiver.sendLine(
        R"({"op":"attach","link":"usb","vendorId":43976,"productId":51713,"manufacturer":"Nuvel","usagePage":65283})");
    ASSERT_NE(attachAndConnect(mouse), 0u);
    ASSERT_TRUE(waitUntil([&] { return usb.size() == 1; }));
    // The USB receiver is not counted among the BLE peripherals.
    EXPECT_EQ(central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).size(), 1);
    // A receiver leaving is no mouse leaving.
    receiver.close();
    // Bad JSON, and a notify with an unknown UUID and non-hex data, are dropped without ending the
    // mouse's connection. The valid notify after them still arrives as a value.
    mouse.sendLine("not json");
    mouse.sendLine(R"({"op":"notify","uuid":"x","data":"zz"})");
    central->setNotifyValue(connectedId, kData, true);
    mouse.sendLine(R"({"op":"notify","uuid":"0783B03E-8535-B5A0-7140-A304D2495CB8","data":"01"})");
    ASSERT_TRUE(waitUntil([&] { return values.size() == 1; }));
    // Only a disconnect of the mouse would show up here. The receiver closing emits none.
    EXPECT_TRUE(disconnected.isEmpty());
}
