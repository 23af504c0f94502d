/*
 * Runs BluezBluetoothCentral against BluezPeer, which plays BlueZ on a private D-Bus; the central
 * joins the bus under the name "tarvo" and the peer as "bluez". The fixture turns each central
 * signal into a list entry. Tests then act through the peer or the central and poll with waitUntil
 * until the lists or the radio state show the outcome. They cover finding and connecting the
 * mouse, notifications and both write types, radio and service changes, BlueZ errors, and request
 * writes waiting for each other's replies.
 */
#include "platform/bluetooth/BluezBluetoothCentral.h"
#include "PrivateBus.h"
#include "Wait.h"
#include "peers/BluezPeer.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
// The data characteristic: in these tests the key-event notifications and the command writes go
// through it.
const QString kData = QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8");
} // namespace

// The BlueZ central against the stand-in, through a real dbus-daemon of the test's own.
class BluezCentralTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isValid());
        // SetUp connects only the central; each test starts the peer itself, so one test can bring
        // BlueZ up after the central.
        central = std::make_unique<BluezBluetoothCentral>(bus.connect(QStringLiteral("tarvo")));
        QObject::connect(central.get(), &BluetoothCentral::stateChanged,
                         [this](BluetoothCentral::RadioState state) { states << state; });
        QObject::connect(central.get(), &BluetoothCentral::peripheralConnected,
                         [this](BluetoothCentral::PeripheralId id, const auto &found) {
                             connected << id;
                             characteristics = found;
                         });
        QObject::connect(central.get(), &BluetoothCentral::peripheralDisconnected,
                         [this](BluetoothCentral::PeripheralId id) { disconnected << id; });
        QObject::connect(central.get(), &BluetoothCentral::valueUpdated,
                         [this](BluetoothCentral::PeripheralId, const QString &uuid,
                                const QByteArray &value) { values << qMakePair(uuid, value); });
    }

    void startPeer() {
        peer = std::make_unique<BluezPeer>(bus.connect(QStringLiteral("bluez")));
        ASSERT_TRUE(peer->isValid());
    }

    QList<BluetoothCentral::Peripheral> mice() {
        QList<BluetoothCentral::Peripheral> found;
        // Polls until the central lists at least one connected peripheral with the FFF0 service;
        // on timeout the list stays empty and the caller's size check fails.
        waitUntil([&] {
            return !(found = central->retrieveConnectedPeripherals(QStringLiteral("FFF0"))).isEmpty();
        });
        return found;
    }

    BluetoothCentral::PeripheralId connectMouse() {
        const auto found = mice();
        if (found.isEmpty())
            return 0;
        central->connectPeripheral(found[0].id);
        // Waits for either outcome, so a refused connection also ends the wait; value(0) then
        // gives 0, which callers treat as failure.
        waitUntil([&] { return !connected.isEmpty() || !disconnected.isEmpty(); });
        return connected.value(0);
    }

    PrivateBus bus;
    std::unique_ptr<BluezPeer> peer;
    std::unique_ptr<BluezBluetoothCentral> central;
    QList<BluetoothCentral::RadioState> states;
    QList<BluetoothCentral::PeripheralId> connected, disconnected;
    QList<BluetoothCentral::Characteristic> characteristics;
    QList<QPair<QString, QByteArray>> values;
};

TEST_F(BluezCentralTest, FindsTheMouseSubscribesReadsAndWrites) {
    startPeer();
    peer->addAdapter(true);
    peer->addMouse();
    central->start();
    // start() is asynchronous, so the powered-on state is polled.
    ASSERT_TRUE(waitUntil([&] { return central->state() == BluetoothCentral::RadioState::PoweredOn; }));
    const auto found = mice();
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].name, QStringLiteral("Voice Mouse"));
    // Renamed by the user: the advertised name still decides, the alias is for showing.
    peer->setProperty(BluezPeer::kMouse, QStringLiteral("org.bluez.Device1"), QStringLiteral("Alias"),
                      QStringLiteral("Kestro-desk"));
    // The alias arrives as a property change, so it is polled before name is checked.
    ASSERT_TRUE(waitUntil([&] {
        return central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).value(0).alias ==
               QLatin1String("Kestro-desk");
    }));
    EXPECT_EQ(central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).value(0).name,
              QStringLiteral("Voice Mouse"));
    // A service the mouse does not offer finds nothing.
    EXPECT_TRUE(central->retrieveConnectedPeripherals(QStringLiteral("180F")).isEmpty());

    const auto id = connectMouse();
    ASSERT_NE(id, 0u);
    // The mouse exposes three characteristics, with the data one first and able to notify.
    ASSERT_EQ(characteristics.size(), 3);
    EXPECT_EQ(characteristics[0].uuid, kData);
    EXPECT_TRUE(characteristics[0].hasProperty(QStringLiteral("notify")));

    central->setNotifyValue(id, kData, true);
    ASSERT_TRUE(waitUntil([&] { return peer->isNotifying(BluezPeer::kData); }));
    // Three notifications are sent back to back; waiting for three values then lets their order be
    // checked.
    for (const char *hex : {"0f0000000021", "9c31", "0f0000000022"})
        ASSERT_TRUE(peer->notify(BluezPeer::kData, QByteArray::fromHex(hex)));
    ASSERT_TRUE(waitUntil([&] { return values.size() == 3; }));
    EXPECT_EQ(values[0].first, kData);
    EXPECT_EQ(values[1].second, QByteArray::fromHex("9c31")); // in order
    EXPECT_EQ(values[2].second, QByteArray::fromHex("0f0000000022"));

    // WithoutResponse reaches BlueZ as a "command" write and WithResponse as a "request".
    central->writeValue(id, kData, QByteArray::fromHex("0f05a1011901"),
                        BluetoothCentral::WriteType::WithoutResponse);
    central->writeValue(id, QStringLiteral("02F00000-0000-0000-0000-00000000FF01"), QByteArray("img"),
                        BluetoothCentral::WriteType::WithResponse);
    ASSERT_TRUE(waitUntil([&] { return peer->writes.size() == 2; }));
    EXPECT_EQ(peer->writes[0].value, QByteArray::fromHex("0f05a1011901"));
    EXPECT_EQ(peer->writes[0].type, QStringLiteral("command"));
    EXPECT_EQ(peer->writes[1].type, QStringLiteral("request"));

    // The link dropping.
    peer->setConnected(false);
    // A dropped link emits peripheralDisconnected for the same id and takes the mouse off the
    // connected list.
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
    EXPECT_EQ(disconnected, QList<BluetoothCentral::PeripheralId>{id});
    EXPECT_TRUE(central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty());
}

TEST_F(BluezCentralTest, NoticesBlueZStartingLaterAndTheRadioSwitching) {
    // The central starts before any BlueZ service is on the bus.
    central->start();
    // Without BlueZ nothing happens, and nothing is polled.
    QCoreApplication::processEvents();
    // One pass of the event loop shows the central has not claimed a powered radio.
    EXPECT_NE(central->state(), BluetoothCentral::RadioState::PoweredOn);

    startPeer();
    peer->addAdapter(true);
    ASSERT_TRUE(waitUntil([&] { return central->state() == BluetoothCentral::RadioState::PoweredOn; }));
    peer->setPowered(false);
    ASSERT_TRUE(waitUntil([&] { return central->state() == BluetoothCentral::RadioState::PoweredOff; }));
    peer->setPowered(true);
    ASSERT_TRUE(waitUntil([&] { return central->state() == BluetoothCentral::RadioState::PoweredOn; }));
    // Destroying the peer takes the BlueZ name off the bus, which the central reads as the radio
    // powered off.
    peer.reset(); // BlueZ stops
    ASSERT_TRUE(waitUntil([&] { return central->state() == BluetoothCentral::RadioState::PoweredOff; }));
}

TEST_F(BluezCentralTest, WaitsForTheServicesAndNoticesAMouseThatLeavesFirst) {
    startPeer();
    peer->addAdapter(true);
    // The mouse is added with its services not yet resolved, so connecting must not report it
    // until ServicesResolved turns true.
    peer->addMouse(QStringLiteral("Voice Mouse"), false);
    central->start();
    auto found = mice();
    ASSERT_EQ(found.size(), 1);
    central->connectPeripheral(found[0].id);
    QCoreApplication::processEvents();
    EXPECT_TRUE(connected.isEmpty());
    peer->setProperty(BluezPeer::kMouse, QStringLiteral("org.bluez.Device1"),
                      QStringLiteral("ServicesResolved"), true);
    ASSERT_TRUE(waitUntil([&] { return connected.size() == 1; }));

    // Found, then gone before the connection.
    central->cancelPeripheralConnection(found[0].id);
    peer->removeMouse();
    ASSERT_TRUE(
        waitUntil([&] { return central->retrieveConnectedPeripherals(QStringLiteral("FFF0")).isEmpty(); }));
    // Connecting to an id whose device has gone ends in peripheralDisconnected rather than a
    // connection.
    central->connectPeripheral(found[0].id);
    ASSERT_TRUE(waitUntil([&] { return !disconnected.isEmpty(); }));
}

TEST_F(BluezCentralTest, BlueZErrorsAreLoggedAndLeaveTheLinkUsable) {
    startPeer();
    peer->addAdapter(true);
    peer->addMouse();
    central->start();
    const auto id = connectMouse();
    ASSERT_NE(id, 0u);
    struct Case {
        const char *method;
        const char *error;
    };
    // Each case makes one method fail with the given BlueZ error, or send no reply at all when the
    // text is empty.
    const Case cases[] = {
        {"StartNotify", "org.bluez.Error.NotPermitted"},
        {"StartNotify", "org.bluez.Error.InProgress"},
        {"WriteValue", "org.bluez.Error.NotConnected"},
        {"WriteValue", ""}, // no reply at all
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.error);
        const qsizetype before = peer->calls.size();
        peer->failWith(QString::fromLatin1(c.method), QString::fromLatin1(c.error));
        central->setNotifyValue(id, kData, true);
        central->writeValue(id, kData, QByteArray("x"), BluetoothCentral::WriteType::WithoutResponse);
        // Two new calls show that both requests reached the peer despite the failure, before the
        // next case starts.
        ASSERT_TRUE(waitUntil([&] { return peer->calls.size() == before + 2; }));
        // Restores normal replies so the failure does not leak into later cases.
        peer->succeed(QString::fromLatin1(c.method));
    }
    // No error drops the link, and notifications still work afterwards.
    EXPECT_TRUE(disconnected.isEmpty());
    central->setNotifyValue(id, kData, true);
    ASSERT_TRUE(waitUntil([&] { return peer->isNotifying(BluezPeer::kData); }));
    ASSERT_TRUE(peer->notify(BluezPeer::kData, QByteArray("ok")));
    ASSERT_TRUE(waitUntil([&] { return values.size() == 1; }));
}

TEST_F(BluezCentralTest, AWriteWaitsForTheReplyToTheRequestWriteBeforeIt) {
    startPeer();
    peer->addAdapter(true);
    peer->addMouse();
    peer->writeReplyDelayMs = -1; // the test answers
    central->start();
    const auto id = connectMouse();
    ASSERT_NE(id, 0u);
    QList<QPair<QString, QString>> refusals;
    QObject::connect(central.get(), &BluetoothCentral::writeFailed,
                     [&](BluetoothCentral::PeripheralId, const QString &uuid, const QString &error) {
                         refusals << qMakePair(uuid, error);
                     });
    const QString update = QStringLiteral("02F00000-0000-0000-0000-00000000FF01");
    // Both first and second are requests: second must wait until the reply to first has come.
    central->writeValue(id, update, QByteArray("first"), BluetoothCentral::WriteType::WithResponse);
    central->writeValue(id, update, QByteArray("second"), BluetoothCentral::WriteType::WithResponse);
    // A command on the same characteristic queues behind the pending request, while "other" on
    // kData goes out at once.
    central->writeValue(id, update, QByteArray("third"), BluetoothCentral::WriteType::WithoutResponse);
    // Sent after the others, so once it has arrived any of them sent before it has too.
    central->writeValue(id, kData, QByteArray("other"), BluetoothCentral::WriteType::WithoutResponse);
    // Stops at either two writes or a write BlueZ would refuse, so an out-of-order write fails the
    // check instead of timing out.
    ASSERT_TRUE(waitUntil([&] { return peer->writes.size() == 2 || !peer->refusedWrites.isEmpty(); }));
    EXPECT_TRUE(peer->refusedWrites.isEmpty()) << "BlueZ was asked while a write was in progress";
    ASSERT_EQ(peer->writes.size(), 2);
    EXPECT_EQ(peer->writes[0].value, QByteArray("first"));
    EXPECT_EQ(peer->writes[1].value, QByteArray("other"));

    // Each release answers the pending request and lets the next queued write through.
    peer->releaseWrites();
    ASSERT_TRUE(waitUntil([&] { return peer->writes.size() == 3; }));
    EXPECT_EQ(peer->writes[2].value, QByteArray("second"));
    peer->releaseWrites();
    ASSERT_TRUE(waitUntil([&] { return peer->writes.size() == 4; }));
    EXPECT_EQ(peer->writes[3].value, QByteArray("third"));
    EXPECT_EQ(peer->writes[3].type, QStringLiteral("command"));
    EXPECT_TRUE(refusals.isEmpty());

    // A refusal is reported with BlueZ's error, and the writes behind it still go out.
    peer->writeReplyDelayMs = 0;
    peer->failWith(QStringLiteral("WriteValue"), QStringLiteral("org.bluez.Error.Failed"));
    // writeFailed carries the characteristic and BlueZ's error name.
    central->writeValue(id, update, QByteArray("refused"), BluetoothCentral::WriteType::WithResponse);
    ASSERT_TRUE(waitUntil([&] { return !refusals.isEmpty(); }));
    EXPECT_EQ(refusals, (QList<QPair<QString, QString>>{{update, QStringLiteral("org.bluez.Error.Failed")}}));
    peer->succeed(QStringLiteral("WriteValue"));
    // A write after the refusal still goes out, so a failed request does not block the queue.
    central->writeValue(id, update, QByteArray("after"), BluetoothCentral::WriteType::WithResponse);
    ASSERT_TRUE(waitUntil([&] { return peer->writes.size() == 5; }));
    EXPECT_EQ(peer->writes[4].value, QByteArray("after"));
}
