/*
 * Checks BLEModel against FakeBluetoothCentral, a ManualScheduler and a NotificationCenter, while
 * the fixture counts what the model reports through its callbacks. Once the radio has been on for
 * a pause, the model searches the peripherals the system has connected at a fixed interval and
 * asks to connect to a candidate. It drops a candidate whose characteristics lack the mouse data
 * characteristic. On a kept connection it runs a timed sequence: an info request at once, the URL
 * state, a second request together with the monitor start, then periodic requests. The tests check
 * what disconnection and radio loss cancel, and where notifications of each characteristic are
 * delivered.
 */
#include "bluetooth/BLEModel.h"
#include "FakeBluetoothCentral.h"
#include "ManualScheduler.h"
#include "app/NotificationCenter.h"
#include "receiver/MVHidHelper.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
constexpr BluetoothCentral::PeripheralId kMouse = 4;
const QString kData = QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8");
const QString kOTAWrite = QStringLiteral("02F00000-0000-0000-0000-00000000FF01");
const QString kOTARead = QStringLiteral("02F00000-0000-0000-0000-00000000FF02");
// These are written byte sequences that the tests compare whole, without reading their contents.
const QByteArray kInfoRequest = QByteArray::fromHex("0f04a00000");
const QByteArray kURLState = QByteArray::fromHex("0f032301");
} // namespace

class BLEModelTest : public ::testing::Test {
protected:
    BLEModelTest() {
        // Counts posts of this notification; a connection posts once and a disconnection posts
        // again.
        center.addObserver(&observer, QStringLiteral("HadUSBDpiInfoNotification"), [this] { ++dpiPosts; });
        // Using observer as the context object ties the connection's lifetime to the fixture.
        QObject::connect(&model, &BLEModel::disconnected, &observer, [this] { ++disconnections; });
    }

    // Radio on, the pause over, the mouse found at the first search step and its characteristics
    // discovered; the clock then stands at the moment of connection.
    void connectMouse() {
        central.connectedToSystem = {{kMouse, QStringLiteral("Mouse-01"), QStringLiteral("Mouse-01")}};
        // After a drop the radio is still on, so a second call skips start and the pause and only
        // waits for the next search step.
        if (central.radio != BluetoothCentral::RadioState::PoweredOn) {
            model.start();
            central.setRadio(BluetoothCentral::RadioState::PoweredOn);
            scheduler.advance(BLEModel::kPowerOnPauseMs);
        }
        // A full interval is sure to include one search step, whatever part of the interval has
        // already passed.
        scheduler.advance(BLEModel::kSearchIntervalMs);
        ASSERT_FALSE(central.connectRequests.isEmpty());
        // Uses the fake's default characteristics, which the model accepts as a mouse.
        central.finishConnecting(kMouse);
        ASSERT_TRUE(model.connected());
    }

    // Declaration order matters: everything the model refers to is built before it and destroyed
    // after it, because members are destroyed in reverse order.
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    QObject observer;
    FakeBluetoothCentral central;
    QList<QByteArray> notifications;
    int modeUpdates = 0;
    int monitorStarts = 0;
    int dpiPosts = 0;
    int disconnections = 0;
    // Callbacks in order: data notifications, mode updates, monitor starts.
    BLEModel model{BLEModel::Collaborators{
        &central,
        scheduler,
        center,
        [this](const QByteArray &value) { notifications.append(value); },
        [this] { ++modeUpdates; },
        [this] { ++monitorStarts; },
    }};
};

TEST_F(BLEModelTest, SearchesOnceASecondAfterThePowerOnPause) {
    model.start();
    // start contacts the central at once, even before the radio is on.
    EXPECT_EQ(central.startCalls, 1);
    central.setRadio(BluetoothCentral::RadioState::PoweredOn);
    // The first search comes one interval after the pause ends, so one millisecond earlier there
    // is none.
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs - 1);
    EXPECT_EQ(central.retrieveCalls, 0);
    scheduler.advance(1);
    EXPECT_EQ(central.retrieveCalls, 1);
    // Three more intervals give three more searches. Nothing is listed yet, so there is no
    // connection request.
    scheduler.advance(3 * BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.retrieveCalls, 4);
    EXPECT_TRUE(central.connectRequests.isEmpty());

    // The first step that finds the mouse connects; no second attempt while it runs.
    central.connectedToSystem = {{kMouse, QStringLiteral("Mouse-01"), QStringLiteral("Mouse-01")}};
    // Two search steps pass, but the connection still in progress blocks a second request.
    scheduler.advance(2 * BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.connectRequests, QList<BluetoothCentral::PeripheralId>{kMouse});
    central.finishConnecting(kMouse);
    EXPECT_TRUE(model.connected());
    EXPECT_FALSE(model.isSearching());
    EXPECT_EQ(model.BLEName(), QStringLiteral("Mouse-01"));
}

TEST_F(BLEModelTest, PoweringOffStopsTheSearchAndPowerOnRestartsItAfterThePause) {
    model.start();
    central.setRadio(BluetoothCentral::RadioState::PoweredOn);
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.retrieveCalls, 1);
    // Powering off cancels the search timer: ten intervals pass with no search and nothing
    // pending.
    central.setRadio(BluetoothCentral::RadioState::PoweredOff);
    scheduler.advance(10 * BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.retrieveCalls, 1);
    EXPECT_EQ(scheduler.pending(), 0u);

    // Off again during the pause: no search starts.
    central.setRadio(BluetoothCentral::RadioState::PoweredOn);
    // Switching off inside the pause cancels the delayed start as well.
    central.setRadio(BluetoothCentral::RadioState::PoweredOff);
    scheduler.advance(10 * BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.retrieveCalls, 1);

    // A new power-on waits the full pause again before searching.
    central.setRadio(BluetoothCentral::RadioState::PoweredOn);
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.retrieveCalls, 2);
}

TEST_F(BLEModelTest, ConnectionSequence) {
    connectMouse();
    // Notifications of the data characteristic only; the update answers wait for an update.
    ASSERT_EQ(central.notifies.size(), 1);
    EXPECT_EQ(central.notifies[0].uuid, kData);
    EXPECT_TRUE(central.notifies[0].enabled);
    // The connection triggers a mode update once.
    EXPECT_EQ(modeUpdates, 1);

    // The info request goes out at the moment of connection and without a response.
    EXPECT_EQ(central.writtenTo(kData), QList<QByteArray>{kInfoRequest});
    EXPECT_EQ(central.writes[0].type, BluetoothCentral::WriteType::WithoutResponse);
    scheduler.advance(BLEModel::kURLStateDelayMs - 1);
    EXPECT_EQ(central.writtenTo(kData).size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(central.writtenTo(kData), (QList<QByteArray>{kInfoRequest, kURLState}));
    EXPECT_EQ(monitorStarts, 0);
    // Brings the total time since connection to kMonitorDelayMs.
    scheduler.advance(BLEModel::kMonitorDelayMs - BLEModel::kURLStateDelayMs);
    EXPECT_EQ(central.writtenTo(kData), (QList<QByteArray>{kInfoRequest, kURLState, kInfoRequest}));
    EXPECT_EQ(monitorStarts, 1);

    // Every 60 s from the connection on.
    scheduler.advance(BLEModel::kInfoRequestIntervalMs - BLEModel::kMonitorDelayMs - 1);
    EXPECT_EQ(central.writtenTo(kData).size(), 3);
    scheduler.advance(1);
    EXPECT_EQ(central.writtenTo(kData).size(), 4);
    scheduler.advance(BLEModel::kInfoRequestIntervalMs);
    EXPECT_EQ(central.writtenTo(kData).size(), 5);
    EXPECT_EQ(central.writtenTo(kData).last(), kInfoRequest);
}

TEST_F(BLEModelTest, DisconnectionStopsTheRequestsAndSearchesAgain) {
    connectMouse();
    EXPECT_EQ(dpiPosts, 1) << "the device page shows the new link";
    scheduler.advance(BLEModel::kURLStateDelayMs); // the 1 s step is still pending
    // Emptying the list keeps the next search step from reconnecting, so the search can be seen to
    // continue.
    central.connectedToSystem.clear();
    central.drop(kMouse);
    EXPECT_FALSE(model.connected());
    EXPECT_EQ(model.BLEName(), QStringLiteral("Not connected"));
    EXPECT_EQ(dpiPosts, 2);
    EXPECT_EQ(disconnections, 1);
    // The model cancels the dropped peripheral instead of keeping it.
    EXPECT_EQ(central.cancelled, QList<BluetoothCentral::PeripheralId>{kMouse});
    EXPECT_EQ(modeUpdates, 2);
    EXPECT_FALSE(model.discoveredPeripheral());

    const qsizetype written = central.writes.size();
    const int retrieves = central.retrieveCalls;
    // No writes and no monitor start prove the pending step and the periodic request were
    // cancelled, while searching resumed.
    scheduler.advance(3 * BLEModel::kInfoRequestIntervalMs);
    EXPECT_EQ(central.writes.size(), written);
    EXPECT_EQ(monitorStarts, 0);
    EXPECT_GT(central.retrieveCalls, retrieves);

    // A new connection starts exactly one periodic request.
    connectMouse();
    // Counted after connectMouse, so the immediate info request is already included.
    const qsizetype before = central.writtenTo(kData).size();
    scheduler.advance(BLEModel::kInfoRequestIntervalMs);
    // The URL state, the second request at 1 s and one periodic request at 60 s.
    EXPECT_EQ(central.writtenTo(kData).size(), before + 3);
}

TEST_F(BLEModelTest, APeripheralThatVanishesBeforeItsCharacteristicsIsSearchedForAgain) {
    central.connectedToSystem = {{kMouse, QStringLiteral("Mouse-01"), QStringLiteral("Mouse-01")}};
    model.start();
    central.setRadio(BluetoothCentral::RadioState::PoweredOn);
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
    ASSERT_EQ(central.connectRequests.size(), 1);
    // Dropping during the connection leaves the model unconnected and searching.
    central.drop(kMouse);
    EXPECT_FALSE(model.connected());
    scheduler.advance(BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.connectRequests.size(), 2);
    // Characteristics of a peripheral the model no longer wants are ignored.
    central.finishConnecting(99);
    EXPECT_FALSE(model.connected());
}

TEST_F(BLEModelTest, WritesWithoutAMouseDoNothing) {
    model.sendData(kInfoRequest);
    // Without a mouse, sendData writes nothing and writeValue returns false.
    EXPECT_FALSE(model.writeValue(kOTAWrite, QByteArray("x")));
    EXPECT_TRUE(central.writes.isEmpty());
}

TEST_F(BLEModelTest, UpdateAnswersReachTheFirmwareUpdateRawAndInOrder) {
    connectMouse();
    QList<QByteArray> answers;
    model.setOTAResponseCallBack([&answers](const QByteArray &value) { answers.append(value); });
    // true turns on notifications of the update read characteristic, the second notify entry.
    model.TestMethodWithState(true);
    ASSERT_EQ(central.notifies.size(), 2);
    EXPECT_EQ(central.notifies[1].uuid, kOTARead);
    EXPECT_TRUE(central.notifies[1].enabled);

    const QList<QByteArray> values = {QByteArray::fromHex("00"), QByteArray::fromHex("0102030405"),
                                      QByteArray::fromHex("0a0000000021aa")};
    for (const QByteArray &value : values)
        central.notify(kMouse, QStringLiteral("02f00000-0000-0000-0000-00000000ff02"), value);
    central.notify(kMouse, kData, QByteArray::fromHex("0f0000000021"));
    // Update answers reach the callback unchanged and in order, and the data notification goes
    // only to the notifications collaborator.
    EXPECT_EQ(answers, values);
    EXPECT_EQ(notifications, QList<QByteArray>{QByteArray::fromHex("0f0000000021")});

    // Writes by UUID: with response where the characteristic allows it.
    EXPECT_TRUE(model.writeValue(kOTAWrite, QByteArray("img")));
    EXPECT_EQ(central.writes.last().type, BluetoothCentral::WriteType::WithResponse);
    EXPECT_TRUE(model.writeValue(kData, QByteArray("cmd")));
    EXPECT_EQ(central.writes.last().type, BluetoothCentral::WriteType::WithoutResponse);
    // A UUID the peripheral does not have is refused.
    EXPECT_FALSE(model.writeValue(QStringLiteral("1234"), QByteArray("x")));

    // A repeated discovery during the update does not run the connection again.
    const int starts = modeUpdates;
    // The mode update count does not change, so the connection sequence did not run again.
    central.finishConnecting(kMouse);
    EXPECT_EQ(modeUpdates, starts);
    model.TestMethodWithState(false);
    // false turns the same notifications off again.
    EXPECT_FALSE(central.notifies.last().enabled);
}

TEST_F(BLEModelTest, SkipsAPeripheralThatCarriesNoMouseDataAndTakesTheNextOne) {
    constexpr BluetoothCentral::PeripheralId kGadget = 2;
    const QList<BluetoothCentral::Characteristic> gadgetCharacteristics = {
        {QStringLiteral("0000FFF1-0000-1000-8000-00805F9B34FB"), {QStringLiteral("notify")}}};
    // The gadget comes first, as it may in any order the system lists them.
    central.connectedToSystem = {{kGadget, QStringLiteral("LED Strip"), QStringLiteral("LED Strip")},
                                 {kMouse, QStringLiteral("Kestro-01"), QStringLiteral("Kestro-01")}};
    model.start();
    central.setRadio(BluetoothCentral::RadioState::PoweredOn);
    scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
    // The first listed candidate gets the first request, and only it.
    ASSERT_EQ(central.connectRequests, QList<BluetoothCentral::PeripheralId>{kGadget});
    // Characteristics without the data characteristic: the gadget is cancelled and nothing is
    // written.
    central.finishConnecting(kGadget, gadgetCharacteristics);
    EXPECT_FALSE(model.connected());
    EXPECT_EQ(central.cancelled, QList<BluetoothCentral::PeripheralId>{kGadget}) << "not held";
    EXPECT_FALSE(model.discoveredPeripheral());
    EXPECT_TRUE(central.writes.isEmpty());

    // The gadget is still listed but is not tried again; the mouse is next.
    scheduler.advance(BLEModel::kSearchIntervalMs);
    ASSERT_EQ(central.connectRequests, (QList<BluetoothCentral::PeripheralId>{kGadget, kMouse}));
    central.finishConnecting(kMouse);
    EXPECT_TRUE(model.connected());
    EXPECT_EQ(model.BLEName(), QStringLiteral("Kestro-01"));

    // Once the gadget has left the system it is tried again when it comes back.
    central.connectedToSystem.clear();
    central.drop(kMouse);
    // One search step with an empty list lets the model forget the rejected gadget.
    scheduler.advance(BLEModel::kSearchIntervalMs);
    central.connectedToSystem = {{kGadget, QStringLiteral("LED Strip"), QStringLiteral("LED Strip")}};
    scheduler.advance(BLEModel::kSearchIntervalMs);
    EXPECT_EQ(central.connectRequests.last(), kGadget);
}

TEST_F(BLEModelTest, TheAdvertisedNameDecidesAndTheAliasIsShown) {
    struct Case {
        const char *name;
        const char *alias;
        const char *shown;
    };
    // Every row connects; BLEName gives the advertised name, and displayName gives the alias, or
    // the name when the alias is empty.
    const Case cases[] = {
        {"Kestro-01", "My mouse", "My mouse"},
        {"Voice Mouse", "Kestro-renamed", "Kestro-renamed"},
        {"Kestro-01", "", "Kestro-01"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        central.connectedToSystem = {{kMouse, QString::fromUtf8(c.name), QString::fromUtf8(c.alias)}};
        // Only the first row starts the model and waits for the pause.
        if (central.radio != BluetoothCentral::RadioState::PoweredOn) {
            model.start();
            central.setRadio(BluetoothCentral::RadioState::PoweredOn);
            scheduler.advance(BLEModel::kPowerOnPauseMs);
        }
        scheduler.advance(BLEModel::kSearchIntervalMs);
        central.finishConnecting(kMouse);
        ASSERT_TRUE(model.connected());
        EXPECT_EQ(model.BLEName(), QString::fromUtf8(c.name));
        EXPECT_EQ(model.displayName(), QString::fromUtf8(c.shown));
        // Dropping the mouse lets the next row search and connect again.
        central.drop(kMouse);
    }
}
