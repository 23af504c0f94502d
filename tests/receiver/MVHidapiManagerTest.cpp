/*
 * Drives MVHidapiManager through a fake HID bus and a manual scheduler. It checks which interfaces
 * are opened, how the device report fills the shared record, how key codes and decoded audio are
 * passed on, and which frames are sent. Attaching the vendor interface opens it and sends an
 * information request. A report with a nonzero state byte then fills the record once per
 * connection and posts notifications. Removing the receiver's interfaces resets that state. Each
 * alias names a group of tests over the same fixture, and malformed or foreign input must change
 * nothing.
 */
#include "ReceiverFixture.h"
#include "SbcFrames.h"
#include "platform/Platform.h"

#include <QRandomGenerator>

using MatchingTest = ReceiverFixture;
using DeviceReportTest = ReceiverFixture;
using KeyCodeTest = ReceiverFixture;
using AudioTest = ReceiverFixture;
using CommandTest = ReceiverFixture;
using BadInputTest = ReceiverFixture;

// The bus is already started once before anything attaches, so starting happens when the manager
// is built.
TEST_F(MatchingTest, OpensTheVendorInterfaceAndRequestsDeviceInformation) {
    EXPECT_EQ(bus.startCalls(), 1);
    bus.attach(kVendorInterface, FakeHidBus::receiver(0x25A7, 0x1064));

    EXPECT_EQ(bus.opened(), QList<HidBus::DeviceId>{kVendorInterface});
    EXPECT_EQ(manager.deviceRef(), kVendorInterface);
    EXPECT_EQ(record().vid(), 0x25A7);
    EXPECT_EQ(record().pid(), 0x1064);
    EXPECT_EQ(record().devieType(), 5);
    // needRefreshInfo stays true until a report carrying information arrives.
    EXPECT_TRUE(manager.needRefreshInfo());
    EXPECT_EQ(posted, QStringList{"HadUSBVidInfoNotification"});
    ASSERT_EQ(bus.sent().size(), 1);
    EXPECT_EQ(bus.sent()[0].id, kVendorInterface);
    // The five-byte request goes out zero-padded to the eight-byte report size.
    EXPECT_EQ(bus.sent()[0].report.toHex(), "0a04a00000000000");
    EXPECT_EQ(connections, QList<bool>{true});
    EXPECT_FALSE(manager.hidDeviceConnected()); // only a device report says the mouse is there
}

// Interfaces attached with other trailing arguments are neither opened nor announced. Removing the
// receiver's keyboard interface still disconnects, but removing device 9 does not.
TEST_F(MatchingTest, OtherInterfacesAreNotOpenedButTheirRemovalCounts) {
    attachReceiver();
    bus.attach(kKeyboardInterface, FakeHidBus::receiver(0xABC8, 0xCA01, 0x0001));
    bus.attach(9, FakeHidBus::receiver(0xABC8, 0xCA01, 0xFF03, QStringLiteral("Other")));
    EXPECT_EQ(bus.opened(), QList<HidBus::DeviceId>{kVendorInterface});
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(connections.isEmpty());
    EXPECT_TRUE(bus.sent().isEmpty());

    input(deviceReport(1, 0));
    ASSERT_TRUE(manager.hidDeviceConnected());
    posted.clear();

    // Another maker's device leaving changes nothing.
    bus.detach(9);
    EXPECT_TRUE(manager.hidDeviceConnected());
    EXPECT_EQ(manager.deviceRef(), kVendorInterface);

    // The receiver's keyboard interface leaving runs the removal steps.
    bus.detach(kKeyboardInterface);
    // The removal posts the DPI notification and reports false to the connection listener once.
    EXPECT_FALSE(manager.hidDeviceConnected());
    EXPECT_FALSE(manager.deviceRef());
    EXPECT_TRUE(manager.needRefreshInfo());
    EXPECT_EQ(posted, QStringList{"HadUSBDpiInfoNotification"});
    EXPECT_EQ(connections, QList<bool>{false});

    // Reports of the keyboard interface are never read.
    bus.attach(kKeyboardInterface, FakeHidBus::receiver(0xABC8, 0xCA01, 0x0001));
    bus.input(kKeyboardInterface, deviceReport(1, 0x21));
    EXPECT_TRUE(keyCodes.isEmpty());
}

// Whether the open is denied or fails, the device is kept and the connection announced, but
// nothing is posted and no information request is sent.
TEST_F(MatchingTest, OpenFailureStillAnnouncesTheConnectionAndKeepsTheDevice) {
    for (HidBus::OpenResult result : {HidBus::OpenResult::PermissionDenied, HidBus::OpenResult::Failed}) {
        SCOPED_TRACE(int(result));
        bus.setOpenResult(kVendorInterface, result);
        bus.attach(kVendorInterface, FakeHidBus::receiver(0xABC8, 0xCA01));
        EXPECT_TRUE(posted.isEmpty());
        EXPECT_TRUE(bus.sent().isEmpty());
        EXPECT_EQ(connections, QList<bool>{true});
        EXPECT_EQ(manager.deviceRef(), kVendorInterface);

        // Commands still go to the unopened device, and the completion says what the bus answered.
        bus.setSendResult(false);
        QList<bool> completions;
        // The completion gets the bus's send result, false here, even though the device never
        // opened.
        manager.hidRequestWriteDpiNum(3, [&](bool ok) { completions.append(ok); });
        EXPECT_EQ(bus.sent().size(), 1);
        EXPECT_EQ(completions, QList<bool>{false});

        // The fixture is shared by both iterations, so the bus and the recorded lists are reset
        // before the next result.
        bus.detach(kVendorInterface);
        bus.setSendResult(true);
        bus.clearSent();
        posted.clear();
        connections.clear();
    }
}

// The report is read once per connection. Later reports leave power and serial alone, and a
// removal makes the next report count again.
TEST_F(DeviceReportTest, FillsTheRecordOnceAfterEachConnection) {
    MVMyUtils::setBluetoothConnectedSource([] { return true; });
    attachReceiver();
    // type 5, device number 0x4 + 0xA0, light 0x01, serial bytes 12 34 56 78 9A BC.
    input(deviceReport(1, 0, 64, 4, 0x01, 0x45, 0xA7, "123456789abc"));

    EXPECT_TRUE(manager.hidDeviceConnected());
    EXPECT_EQ(record().deviceConnectionMode(), 1); // set from the report, Bluetooth or not
    EXPECT_EQ(record().power(), 64.0);
    EXPECT_EQ(record().dpi(), 4);
    EXPECT_EQ(record().led(), 1);
    EXPECT_EQ(record().type(), 5);
    EXPECT_EQ(record().deviceNum(), 0xA4);
    EXPECT_EQ(record().sn(), "mivo120056789abc");
    EXPECT_EQ(prefs.getMouseDpiArray(), QStringList({"800dpi", "1000dpi", "1200dpi", "1600dpi"}));

    EXPECT_EQ(posted, QStringList{"HadDeviceSnInfoNotification"});
    // The DPI notification follows the serial one through the scheduler, due at 1000 ms and not at
    // 999.
    scheduler.advance(999);
    EXPECT_EQ(posted.size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(posted, QStringList({"HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}));

    // Later reports only carry key codes.
    input(deviceReport(1, 0, 10, 9, 0x00, 0x41, 0x00, "000000000000"));
    EXPECT_EQ(record().power(), 64.0);
    EXPECT_EQ(record().sn(), "mivo120056789abc");
    EXPECT_EQ(posted.size(), 2);

    // After a removal the next connection's report is read again.
    bus.detach(kVendorInterface);
    // Removal sets mode 2 because the Bluetooth source set above returns true.
    EXPECT_EQ(record().deviceConnectionMode(), 2);
    attachReceiver();
    input(deviceReport(1, 0, 10, 9, 0x00, 0x41, 0x00, "000000000000"));
    EXPECT_EQ(record().power(), 10.0);
    EXPECT_EQ(record().sn(), "mivo000000000000");
}

// State 0 means no information. State 1 means connected, with mode 1. Other values such as 2 and
// 0xFF are parsed as not connected, giving mode 2 if Bluetooth is up and 0 otherwise.
TEST_F(DeviceReportTest, ConnectionStateByte) {
    struct Case {
        const char *name;
        bool bluetooth;
        quint8 state;
        bool parsed;
        bool connected;
        qint64 mode;
    };
    const Case cases[] = {
        {"no information", false, 0, false, false, 0},
        {"mouse connected", false, 1, true, true, 1},
        {"mouse connected, Bluetooth too", true, 1, true, true, 1},
        {"mouse not connected", false, 2, true, false, 0},
        {"mouse not connected, Bluetooth", true, 0xFF, true, false, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MVMyUtils::setBluetoothConnectedSource([&c] { return c.bluetooth; });
        // Serial and mode are cleared so each case starts from an empty record.
        record().setSn(QString());
        record().setDeviceConnectionMode(0);
        attachReceiver();
        input(deviceReport(c.state, 0));
        EXPECT_EQ(manager.needRefreshInfo(), !c.parsed);
        EXPECT_EQ(manager.hidDeviceConnected(), c.connected);
        EXPECT_EQ(record().sn().isEmpty(), !c.parsed);
        EXPECT_EQ(record().deviceConnectionMode(), c.mode);
        EXPECT_EQ(posted.contains("HadDeviceSnInfoNotification"), c.parsed);
        bus.detach(kVendorInterface);
        EXPECT_FALSE(manager.hidDeviceConnected());
        EXPECT_EQ(record().deviceConnectionMode(), c.bluetooth ? 2 : 0);
        // Fires the pending DPI notification so it does not spill into the next case.
        scheduler.advance(1000);
    }
}

// A state-0 report leaves the stored power, schedules nothing and keeps the manager waiting, so
// the next report with information still fills the record.
TEST_F(DeviceReportTest, ReportWithoutInformationKeepsWaiting) {
    attachReceiver();
    record().setPower(33);
    input(deviceReport(0, 0, 99));
    EXPECT_EQ(record().power(), 33.0);
    EXPECT_TRUE(manager.needRefreshInfo());
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_EQ(scheduler.pending(), 0u);
    input(deviceReport(1, 0, 98));
    EXPECT_EQ(record().power(), 98.0);
}

// A code is passed only when it differs from the last nonzero code. Zero is never passed and does
// not reset that memory, so 0x21, 0, 0x21 passes 0x21 once.
TEST_F(KeyCodeTest, OnlyChangesArePassedOn) {
    struct Case {
        const char *name;
        QList<quint8> sent;
        QList<qint64> passed;
    };
    const Case cases[] = {
        {"same code twice", {0x21, 0x21}, {0x21}},
        {"press and release", {0x21, 0x22}, {0x21, 0x22}},
        {"zeros between", {0x21, 0, 0x21, 0, 0x22}, {0x21, 0x22}},
        {"press, release, press", {0x21, 0x22, 0x21}, {0x21, 0x22, 0x21}},
        {"only zeros", {0, 0}, {}},
        {"high code", {0xFF, 0xFE}, {0xFF, 0xFE}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager per case starts each one with no remembered code.
        MVHidapiManager fresh(bus, scheduler, prefs, SBCUtil::shareInstance(), center);
        QList<qint64> passed;
        fresh.setCallbackBlock([&](bool, qint64 code) { passed.append(code); });
        bus.attach(42, FakeHidBus::receiver(0xABC8, 0xCA01));
        for (quint8 code : c.sent)
            bus.input(42, deviceReport(0, code));
        EXPECT_EQ(passed, c.passed);
        bus.detach(42);
    }
}

// The remembered code is cleared when the receiver attaches again, with or without a removal
// first, so the held 0x21 is passed a second time.
TEST_F(KeyCodeTest, KeyHeldWhileTheReceiverLeavesIsNewAgainOnItsReturn) {
    struct Case {
        const char *name;
        bool detach; // removed before it comes back, or only matched again
    };
    for (const Case &c : {Case{"removed and plugged in again", true}, Case{"matched again", false}}) {
        SCOPED_TRACE(c.name);
        keyCodes.clear();
        attachReceiver();
        input(deviceReport(1, 0x21)); // pressed, and the release never arrives
        if (c.detach) {
            bus.detach(kVendorInterface);
            // Removal also resets type() to 0.
            EXPECT_EQ(manager.type(), 0);
        }
        attachReceiver();
        input(deviceReport(1, 0x21));
        EXPECT_EQ(keyCodes, QList<qint64>({0x21, 0x21}));
        input(deviceReport(1, 0x22));
        EXPECT_EQ(keyCodes, QList<qint64>({0x21, 0x21, 0x22}));
        bus.detach(kVendorInterface);
    }
}

// Each 32-byte frame here decodes to 256 PCM bytes: 31 bytes yield nothing and 32 yield 256. Once
// setTheLastPcmPack(true) is called, every later chunk is flagged last, and the six trailing bytes
// after two frames add nothing.
TEST_F(AudioTest, DecodedAudioCarriesTheLastPacketFlag) {
    attachReceiver();
    QList<std::pair<qsizetype, bool>> chunks;
    manager.setPcmCallBack([&](const QByteArray &pcm, bool last) { chunks.append({pcm.size(), last}); });

    const QByteArray frames = SbcFrames::toneFrames(2);
    QByteArray badCrc = frames;
    // Index 35 is in the second frame, yet the whole input is refused and even the good first
    // frame is not delivered.
    badCrc[35] = char(badCrc[35] ^ 0x01);
    input(frames);
    input(frames.left(31)); // decodes to nothing: not delivered
    input(badCrc);          // refused as a whole
    manager.setTheLastPcmPack(true);
    input(frames + frames.left(6));
    input(frames.left(32));

    const QList<std::pair<qsizetype, bool>> expected = {{512, false}, {512, true}, {256, true}};
    EXPECT_EQ(chunks, expected);

    // Audio from an interface that was not opened is not read.
    bus.attach(kKeyboardInterface, FakeHidBus::receiver(0xABC8, 0xCA01, 0x0001));
    bus.input(kKeyboardInterface, frames);
    EXPECT_EQ(chunks.size(), 3);
}

// The receiver's vid and pid choose the DPI and paste layouts, and the enter frame is the same for
// all. An unrecognised pair gets the same frames as the 0xB75C and 0xABC6 rows.
TEST_F(CommandTest, FramesFollowTheReceiverKind) {
    struct Case {
        quint16 vid, pid;
        QByteArray dpi46, paste, enter;
    };
    const Case cases[] = {
        {0x5698, 0x8723, "0a03222e00000000", "0a04a10119000000", "0a05a10028030000"},
        {0xB75C, 0xA217, "0aa22e0000000000", "0aa3011900000000", "0a05a10028030000"},
        {0xABC8, 0xCA05, "0a03222e00000000", "0a04830119000000", "0a05a10028030000"},
        {0x6007, 0x0930, "0a03222e00000000", "0a04a10119000000", "0a05a10028030000"},
        {0x25A7, 0x1064, "0aa22e0000000000", "0a04830119000000", "0a05a10028030000"},
        {0xABC8, 0xCA07, "0a03222e00000000", "0a04a10119000000", "0a05a10028030000"},
        {0xABC6, 0xCB01, "0aa22e0000000000", "0aa3011900000000", "0a05a10028030000"},
        {0x1234, 0x5678, "0aa22e0000000000", "0aa3011900000000", "0a05a10028030000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vid << ":" << c.pid);
        attachReceiver(c.vid, c.pid);
        QList<bool> completions;
        manager.hidRequestWriteDpiNum(46, [&](bool ok) { completions.append(ok); });
        manager.hidRequestWriteCmd(0x01);
        manager.sendEnterClick();
        ASSERT_EQ(bus.sent().size(), 3);
        EXPECT_EQ(bus.sent()[0].report.toHex(), c.dpi46);
        EXPECT_EQ(bus.sent()[1].report.toHex(), c.paste);
        EXPECT_EQ(bus.sent()[2].report.toHex(), c.enter);
        // Only the DPI write takes a completion, and it is called once.
        EXPECT_EQ(completions, QList<bool>{true});
        bus.detach(kVendorInterface);
    }
}

// With no receiver, frames are dropped and no completion is called. With one, the completion gets
// the bus result. Frames up to eight bytes are zero-padded, longer ones are refused with false,
// and an empty frame sends eight zero bytes.
TEST_F(CommandTest, SendingWithoutReceiverOrWithBadFrames) {
    QList<bool> completions;
    const auto record = [&](bool ok) { completions.append(ok); };

    manager.sendHidData(QByteArray::fromHex("0a04a00000"), record);
    manager.hidRequestWriteCmd(0x08);
    EXPECT_TRUE(bus.sent().isEmpty());
    EXPECT_TRUE(completions.isEmpty()); // no receiver: dropped without an answer

    attachReceiver();
    bus.setSendResult(false);
    manager.sendHidData(QByteArray::fromHex("0a04a00000"), record);
    bus.setSendResult(true);
    manager.sendHidData(QByteArray::fromHex("0a04a00000112233"), record);
    manager.sendHidData(QByteArray(9, '\x0a'), record); // longer than a report: refused, not cut
    manager.sendHidData(QByteArray(), record);
    // In order: the bus refused, eight bytes sent, nine bytes refused, empty frame sent.
    EXPECT_EQ(completions, QList<bool>({false, true, false, true}));
    ASSERT_EQ(bus.sent().size(), 3);
    EXPECT_EQ(bus.sent()[1].report.toHex(), "0a04a00000112233");
    EXPECT_EQ(bus.sent()[2].report.toHex(), "0000000000000000");
}

// Wrong lengths, unknown first bytes, truncated audio and 200 random reports must leave every
// observable state untouched. Lengths 15 and 17 with first byte 0x0A show that only exactly 16
// bytes counts as a device report.
TEST_F(BadInputTest, MalformedReportsChangeNothing) {
    attachReceiver();
    QList<qsizetype> chunks;
    manager.setPcmCallBack([&](const QByteArray &pcm, bool) { chunks.append(pcm.size()); });
    const auto filled = [](qsizetype size, quint8 first) {
        QByteArray r(size, '\x5a');
        if (size > 0)
            r[0] = char(first);
        return r;
    };
    QList<QByteArray> reports = {
        QByteArray(),
        filled(1, 0x0A),
        filled(1, 0x9C),
        filled(15, 0x0A),
        filled(17, 0x0A),
        filled(64, 0x0A),
        filled(4096, 0x0A),
        filled(16, 0x9C),
        filled(64, 0x9C),
        filled(4096, 0x9C),
        filled(16, 0x00),
        filled(16, 0xFF),
        SbcFrames::toneFrames(2).left(20), // truncated SBC: nothing to decode
    };
    // The seed is fixed so a failing random report repeats on every run.
    QRandomGenerator rng(20261211);
    for (int i = 0; i < 200; ++i) {
        QByteArray r(qsizetype(rng.bounded(200)), '\0');
        for (char &b : r)
            b = char(rng.bounded(256));
        // Only a 16-byte report starting with 0x0A is treated as a device report, so those are
        // altered to keep every input malformed.
        if (r.size() == 16 && quint8(r[0]) == 0x0A)
            r[0] = 0; // a device report is not malformed
        reports.append(r);
    }
    for (const QByteArray &r : reports)
        input(r);

    EXPECT_TRUE(manager.needRefreshInfo());
    EXPECT_FALSE(manager.hidDeviceConnected());
    EXPECT_TRUE(record().sn().isEmpty());
    EXPECT_TRUE(keyCodes.isEmpty());
    EXPECT_TRUE(posted.isEmpty());
    EXPECT_TRUE(chunks.isEmpty());
    EXPECT_TRUE(bus.sent().isEmpty());
}

TEST(MVHidapiManagerShared, OneInstanceOverTheInstalledBus) {
    // The shared manager lives for the rest of the process, and so must its bus.
    FakeHidBus &bus = *new FakeHidBus;
    Platform::setHidBus(&bus);
    // Repeated calls give the same instance and start the bus only once.
    MVHidapiManager *shared = MVHidapiManager::sharedMVHidapiManager();
    EXPECT_EQ(MVHidapiManager::sharedMVHidapiManager(), shared);
    EXPECT_EQ(bus.startCalls(), 1);

    // It answers for the receiver link in the connection mode.
    bus.attach(3, FakeHidBus::receiver(0xABC8, 0xCA01));
    bus.input(3, deviceReport(1, 0));
    // The connection mode follows the shared manager: 1 after a connected report, and 0 after
    // removal with no Bluetooth source set here.
    EXPECT_EQ(MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(), 1);
    bus.detach(3);
    EXPECT_EQ(MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(), 0);
}
