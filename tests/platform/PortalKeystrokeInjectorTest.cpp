/*
 * Drives PortalKeystrokeInjector against RemoteDesktopPortalPeer on a private bus. The peer
 * records each call it receives and answers Start with a response code and a granted-device mask
 * that tests can set. Each injector gets its own connection and a TokenStore made of two lambdas
 * that read and write the fixture's storedToken, so tests can see which restore token went out and
 * whether a new one came back. Construction starts the handshake without waiting for it. Tests
 * poll isGranted or isAvailable with waitUntil, then check the recorded calls, the reason text and
 * the keycodes sent through NotifyKeyboardKeycode.
 */
#include "platform/keys/PortalKeystrokeInjector.h"

#include "PrivateBus.h"
#include "Wait.h"
#include "peers/RemoteDesktopPortalPeer.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

namespace {
class PortalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isValid());
        ASSERT_TRUE(portal.isValid());
    }

    PortalKeystrokeInjector::TokenStore store() {
        // Both lambdas capture this, so the store must not outlive the fixture whose storedToken
        // they share.
        return {[this] { return storedToken; }, [this](const QString &token) { storedToken = token; }};
    }

    PrivateBus bus;
    RemoteDesktopPortalPeer portal{bus.connect(QStringLiteral("portal"))};
    // The token every test starts from. A granted session replaces it with the peer's next token;
    // a refusal must leave it unchanged.
    QString storedToken = QStringLiteral("restore-1");
};
} // namespace

// Asked for a keyboard that stays granted, with the token of the last grant, so the user is
// asked once; the new token is kept and the keys go to the session as evdev codes.
TEST_F(PortalTest, AGrantedKeyboardTypesThroughTheSession) {
    PortalKeystrokeInjector keyboard(bus.connect(QStringLiteral("app")), store());
    EXPECT_TRUE(keyboard.isAvailable());
    ASSERT_TRUE(waitUntil([&] { return keyboard.isGranted(); }))
        << keyboard.unavailableReason().toStdString();

    QStringList methods;
    for (const RemoteDesktopPortalPeer::Call &call : portal.calls())
        methods.append(call.method);
    // The exact list, with nothing after Start, shows that the grant needs these three calls in
    // this order and that no key call is made before any key is posted.
    EXPECT_EQ(methods, (QStringList{"CreateSession", "SelectDevices", "Start"}));
    // value(0) yields an empty Call if SelectDevices was never made, so the size check below fails
    // cleanly instead of indexing out of range.
    const QVariantList select = portal.callsOf(QStringLiteral("SelectDevices")).value(0).arguments;
    ASSERT_EQ(select.size(), 2);
    const QVariantMap options = qdbus_cast<QVariantMap>(select.at(1));
    EXPECT_EQ(options.value(QStringLiteral("types")).toUInt(), 1u); // the keyboard
    EXPECT_EQ(options.value(QStringLiteral("persist_mode")).toUInt(), 2u);
    EXPECT_EQ(options.value(QStringLiteral("restore_token")).toString(), QStringLiteral("restore-1"));
    EXPECT_EQ(storedToken, QStringLiteral("restore-2"));

    // Command+V, the paste: Control held around V.
    EXPECT_TRUE(keyboard.postKeyboardEvent(9, 0x100000, true));
    ASSERT_TRUE(
        waitUntil([&] { return portal.callsOf(QStringLiteral("NotifyKeyboardKeycode")).size() == 4; }));
    // One keystroke with a modifier becomes four notifications: modifier pressed, key pressed, key
    // released, modifier released. State 1 means down and 0 means up.
    const QList<QPair<int, uint>> expected{{KEY_LEFTCTRL, 1}, {KEY_V, 1}, {KEY_V, 0}, {KEY_LEFTCTRL, 0}};
    const QList<RemoteDesktopPortalPeer::Call> keys = portal.callsOf(QStringLiteral("NotifyKeyboardKeycode"));
    // Every key call must name the same session path that the injector passed to SelectDevices.
    const QString session = qdbus_cast<QDBusObjectPath>(select.at(0)).path();
    for (qsizetype i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(keys[i].arguments.size(), 4);
        EXPECT_EQ(qdbus_cast<QDBusObjectPath>(keys[i].arguments.at(0)).path(), session);
        EXPECT_EQ(keys[i].arguments.at(2).toInt(), expected[i].first);
        EXPECT_EQ(keys[i].arguments.at(3).toUInt(), expected[i].second);
    }
}

TEST_F(PortalTest, ARefusalOrAKeyboardNotGrantedMakesItUnavailable) {
    struct Case {
        const char *name;
        uint response;
        uint devices;
        const char *reason;
    };
    // Responses 1 and 2 are refusals whatever the devices. Response 0 with mask 2 succeeds but
    // grants no keyboard. All three must read as unavailable, each with its own reason.
    const Case cases[] = {
        {"the user cancelled", 1, 1, "did not allow"},
        {"the portal ended it", 2, 1, "ended the request"},
        {"only a pointer granted", 0, 2, "keyboard was not granted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        portal.startResponse = c.response;
        portal.grantedDevices = c.devices;
        storedToken = QStringLiteral("restore-1");
        // A connection name per case keeps each injector's bus identity apart. storedToken is
        // reset above, so the last check sees only this case's effect.
        PortalKeystrokeInjector keyboard(bus.connect(QStringLiteral("app-") + QLatin1String(c.name)),
                                         store());
        ASSERT_TRUE(waitUntil([&] { return !keyboard.isAvailable(); }));
        EXPECT_TRUE(keyboard.unavailableReason().contains(QLatin1String(c.reason)))
            << keyboard.unavailableReason().toStdString();
        EXPECT_FALSE(keyboard.isGranted());
        EXPECT_FALSE(keyboard.postKeyboardEvent(36, 0, true));
        // A refusal must not overwrite the stored token, so a later run still offers the last
        // grant.
        EXPECT_EQ(storedToken, QStringLiteral("restore-1"));
    }
}

TEST(PortalKeystrokeInjector, WithoutAPortalOnTheBusItIsUnavailable) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isValid());
    // An empty TokenStore is accepted here. With no peer owning the portal name, CreateSession
    // itself fails, and that failure is the reason given.
    PortalKeystrokeInjector keyboard(bus.connect(QStringLiteral("lonely")), {});
    ASSERT_TRUE(waitUntil([&] { return !keyboard.isAvailable(); }));
    EXPECT_TRUE(keyboard.unavailableReason().contains(QLatin1String("CreateSession failed")))
        << keyboard.unavailableReason().toStdString();
}
