/*
 * Tests PrimaryInterface::choose on hand-built interface lists and checks the JSON of
 * MVStatisticalEventModel. The candidate helper turns strings into a Candidate, and choose picks
 * one and exposes its name, upper-cased MAC and an IPv4 address. The event model copies that MAC
 * and address into clientMac and clientIp. Mouse IDs are read from an MVMouseInfoItem backed by a
 * temporary UserDefaults file.
 */
#include "cloud/MVStatisticalEventModel.h"
#include "app/MVMouseInfoItem.h"
#include "app/UserDefaults.h"
#include "platform/net/PrimaryInterface.h"

#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

PrimaryInterface::Candidate candidate(const QString &name, const QString &mac, QStringList addresses,
                                      bool up = true, bool loopback = false) {
    PrimaryInterface::Candidate c;
    c.name = name;
    c.up = up;
    c.loopback = loopback;
    c.hardwareAddress = mac;
    for (const QString &address : addresses)
        c.addresses.append(QHostAddress(address));
    return c;
}

} // namespace

// The first candidate in list order that is up, not loopback and has a non-empty hardware address
// wins, even without an IPv4 address. Its MAC is reported upper-cased. When none qualifies, every
// field is empty and isValid is false.
TEST(PrimaryInterface, FirstUpNonLoopbackInterfaceWithAHardwareAddress) {
    struct Case {
        const char *label;
        QList<PrimaryInterface::Candidate> candidates;
        QString name, mac, ip;
    };
    const auto lo = candidate("lo", "00:00:00:00:00:00", {"127.0.0.1"}, true, true);
    const auto tun = candidate("tun0", "", {"10.8.0.2"});
    const auto down = candidate("eth0", "52:54:00:12:34:56", {"192.168.1.5"}, false);
    const auto wifi = candidate("wlan0", "a4:5e:60:aa:bb:cc", {"fe80::1", "192.168.1.20", "10.0.0.7"});
    const auto v6only = candidate("eth1", "52:54:00:ab:cd:ef", {"fe80::2"});
    const Case cases[] = {
        {"skips loopback, no MAC and down",
         {lo, tun, down, wifi, v6only},
         "wlan0",
         "A4:5E:60:AA:BB:CC",
         "10.0.0.7"},
        {"no IPv4 address", {lo, v6only, wifi}, "eth1", "52:54:00:AB:CD:EF", ""},
        {"none qualifies", {lo, tun, down}, "", "", ""},
        {"no interfaces", {}, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const PrimaryInterface chosen = PrimaryInterface::choose(c.candidates);
        EXPECT_EQ(chosen.isValid(), !c.name.isEmpty());
        EXPECT_EQ(chosen.name(), c.name);
        EXPECT_EQ(chosen.hardwareAddress(), c.mac);
        EXPECT_EQ(chosen.ipv4Address(), c.ip);
    }
}

TEST(MVStatisticalEventModel, CreationDescribesComputerApplicationAndMouse) {
    QTemporaryDir dir;
    UserDefaults store(dir.filePath(QStringLiteral("t.ini")));
    MVMouseInfoItem mouse(&store);
    // The IDs are set as numbers and appear in the JSON as decimal text: 0xABC8 becomes 43976 and
    // 0xCA01 becomes 51713.
    mouse.setVid(0xABC8);
    mouse.setPid(0xCA01);
    // This interface has only an IPv6 address, so clientIp is expected empty while clientMac is
    // filled.
    const PrimaryInterface net =
        PrimaryInterface::choose({candidate("eth1", "52:54:00:ab:cd:ef", {"fe80::2"})});

    MVStatisticalEventModel event(net, &mouse);
    event.setEventTypeId(QStringLiteral("19"));
    event.setEventTypeName(QStringLiteral("开机自启开关"));
    event.setEventInfo(QStringLiteral("开"));

    const QJsonObject json = event.toJson();
    const QJsonObject expected{
        {"eventTypeId", "19"},
        {"eventTypeName", "开机自启开关"},
        {"pcType", "Linux"},
        {"clientMac", "52:54:00:AB:CD:EF"},
        {"clientIp", ""},
        {"clientVersion", TARVO_VERSION},
        {"identifyLang", ""},
        {"translationLang", ""},
        {"eventInfo", "开"},
        {"eventInfo1", ""},
        {"channelName", "苹果电脑"},
        {"deviceType", "MOUSE"},
        {"devicePid", "51713"},
        {"deviceVid", "43976"},
        {"eventTarget", event.eventTarget()},
    };
    // eventTarget is copied from the event itself because it differs per event. The next line
    // checks only that it parses as a UUID.
    EXPECT_EQ(json, expected);
    EXPECT_FALSE(QUuid::fromString(event.eventTarget()).isNull());
}

// Two events built the same way still get different targets. With no mouse the device pid is
// empty, and a default PrimaryInterface leaves clientMac empty.
TEST(MVStatisticalEventModel, EveryEventHasItsOwnTarget) {
    const MVStatisticalEventModel first(PrimaryInterface(), nullptr);
    const MVStatisticalEventModel second(PrimaryInterface(), nullptr);
    EXPECT_NE(first.eventTarget(), second.eventTarget());
    EXPECT_TRUE(first.devicePid().isEmpty());
    EXPECT_TRUE(first.clientMac().isEmpty());
}

// The default constructor reads pid and vid as "0" and takes its MAC from
// PrimaryInterface::current().
TEST(MVStatisticalEventModel, SharedMouseRecordAndThisComputer) {
    const MVStatisticalEventModel event;
    EXPECT_EQ(event.devicePid(), QStringLiteral("0"));
    EXPECT_EQ(event.deviceVid(), QStringLiteral("0"));
    EXPECT_EQ(event.clientMac(), PrimaryInterface::current().hardwareAddress());
}
