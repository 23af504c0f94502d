/*
 * Drives BLETool's notification parser through the fixture and checks what each kind of value
 * leads to: the returned event code, the event and PCM callbacks, the mouse record's fields and
 * the posted notifications. Key packets carry their code in byte 5, device information packets
 * begin with 0x0A and fill the record, and audio arrives as SBC frames decoded one 32-byte frame
 * at a time. Timed notifications are checked by advancing the manual scheduler, so no test waits
 * on a real clock.
 */
#include "BluetoothFixture.h"
#include "SbcFrames.h"

#include <QRandomGenerator>

TEST(BLETool, EventCodeReadsTheLeadingDecimalDigitsOfTheHexText) {
    struct Case {
        quint8 byte;
        qint32 code;
    };
    // The code is the hex text's leading decimal digits read as a number: 0x5A gives "5a" and so
    // 5, while 0xA5 and 0x0A start with a letter and give 0.
    const Case cases[] = {{0x21, 21}, {0x05, 5}, {0x0A, 0}, {0x5A, 5}, {0xA5, 0}, {0x00, 0}, {0x99, 99}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.byte);
        EXPECT_EQ(BLETool::eventCodeOfByte(c.byte), c.code);
    }
}

TEST(BLETool, SerialNumberZeroesTheSecondByte) {
    // The six bytes 12 34 56 78 9a bc become "mivo" followed by their hex text, with the second
    // byte 0x34 written as 00.
    EXPECT_EQ(BLETool::serialNumberText(QByteArray::fromHex("123456789abc")),
              QStringLiteral("mivo120056789abc"));
}

TEST_F(BLEToolFixture, ClassifiesEveryKindOfNotification) {
    struct Case {
        const char *name;
        QByteArray value;
        qint32 code;
    };
    // Codes 0x5A and 0x99 yield 0 here even though eventCodeOfByte reads 5 and 99 from them, so
    // reading the digits alone does not make a key event. A five-byte value has no byte 5, and a
    // six-byte value with the 9C 31 audio prefix is neither audio nor an event.
    const Case cases[] = {
        {"five bytes", QByteArray::fromHex("0f04a00021"), 0},
        {"typing pressed", keyPacket(0x21), 21},
        {"typing released", keyPacket(0x22), 22},
        {"command pressed", keyPacket(0x23), 23},
        {"M key released", keyPacket(0x28), 28},
        {"second typing released", keyPacket(0x32), 32},
        {"search key", keyPacket(0x41), 41},
        {"code 53", keyPacket(0x53), 53},
        {"unknown code with a leading digit", keyPacket(0x5A), 0},
        {"unknown code 99", keyPacket(0x99), 0},
        {"0A with a key code is a key event", keyPacket(0x21, 0x0A), 21},
        {"short audio prefix falls through", QByteArray::fromHex("9c3100000000"), 0},
        {"neither", keyPacket(0x00, 0x0F), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so each expectation sees only the callbacks raised by this one value.
        events.clear();
        EXPECT_EQ(tool.eventTypeConvertDataToHexStr(c.value), c.code);
        // Empty lists are not compared: Qt 6.4's comparison hands memcmp a null pointer then.
        if (c.code)
            EXPECT_EQ(events, QList<qint32>{c.code});
        else
            EXPECT_TRUE(events.isEmpty());
    }
}

TEST_F(BLEToolFixture, DeviceInformationFillsTheRecord) {
    // Byte 3 (0x50, 80) is the battery read as power, byte 4 (0x46) the DPI, byte 6 the LED, byte
    // 8 (7) the software version and bytes 10 to 15 the serial number; the packet is exactly the
    // 16 bytes needed to reach the serial.
    const QByteArray info = QByteArray::fromHex("0a0000504600013b0750123456789abc");
    ASSERT_EQ(info.size(), 16);
    // Device information is reported as code 1, kDeviceInformation, both as the return value and
    // through the event callback.
    EXPECT_EQ(tool.eventTypeConvertDataToHexStr(info), BLETool::kDeviceInformation);
    EXPECT_EQ(events, QList<qint32>{1});
    EXPECT_EQ(record().power(), 80.0);
    EXPECT_EQ(record().dpi(), 0x46);
    EXPECT_EQ(record().led(), 1);
    EXPECT_EQ(record().type(), 11);
    EXPECT_EQ(record().deviceNum(), 83);
    EXPECT_EQ(record().dualModeDeviceType(), 83u);
    EXPECT_EQ(record().softwareVersion(), QStringLiteral("7"));
    EXPECT_EQ(record().sn(), QStringLiteral("mivo120056789abc"));
    EXPECT_EQ(posted, QStringList{QStringLiteral("HadDeviceSnInfoNotification")});
    // The DPI notification is scheduled kDpiNotificationDelayMs after the packet: one millisecond
    // short of that, only the serial number notification has been posted.
    scheduler.advance(BLETool::kDpiNotificationDelayMs - 1);
    EXPECT_EQ(posted.size(), 1);
    scheduler.advance(1);
    EXPECT_EQ(posted.last(), QStringLiteral("HadUSBDpiInfoNotification"));
}

TEST_F(BLEToolFixture, TheStateFollowsEveryPacketAndTheSerialEveryConnection) {
    const QByteArray info = QByteArray::fromHex("0a0000504600013b0750123456789abc");
    // Battery, version and serial number of each packet.
    const auto packet = [&](quint8 battery, quint8 version, const char *serial) {
        QByteArray bytes = info;
        bytes[3] = char(battery);
        bytes[8] = char(version);
        // Bytes 10 to 15 hold the six serial bytes, so the replacement keeps the packet at 16
        // bytes.
        bytes.replace(10, 6, QByteArray::fromHex(serial));
        return bytes;
    };
    struct Case {
        const char *name;
        QByteArray value;
        bool disconnectFirst;
        bool snPosted; // HadDeviceSnInfoNotification
        QString sn;
    };
    // The serial notification is posted when a serial first arrives after the link closed or
    // differs from the stored one. The same serial again on the same link, even with a new version
    // or battery level, posts nothing, while power and version follow every packet.
    const Case cases[] = {
        {"first packet", packet(80, 7, "123456789abc"), false, true, "mivo120056789abc"},
        {"same mouse a minute later", packet(60, 7, "123456789abc"), false, false, "mivo120056789abc"},
        {"same mouse after an update", packet(60, 8, "123456789abc"), false, false, "mivo120056789abc"},
        {"same mouse after it slept", packet(55, 8, "123456789abc"), true, true, "mivo120056789abc"},
        {"another mouse", packet(20, 3, "abcdef012345"), true, true, "mivoab00ef012345"},
        {"a new serial on the same link", packet(21, 3, "0102030405ff"), false, true, "mivo0100030405ff"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.disconnectFirst) {
            // Connection mode 0 before linkClosed stands for the mouse leaving altogether, which
            // clears the serial, the version and the dual-mode type.
            record().setDeviceConnectionMode(0);
            tool.linkClosed();
            EXPECT_TRUE(record().sn().isEmpty());
            EXPECT_TRUE(record().softwareVersion().isEmpty());
            EXPECT_EQ(record().dualModeDeviceType(), 0u);
        }
        posted.clear();
        events.clear();
        EXPECT_EQ(tool.eventTypeConvertDataToHexStr(c.value), BLETool::kDeviceInformation);
        EXPECT_EQ(events, QList<qint32>{BLETool::kDeviceInformation});
        EXPECT_EQ(record().power(), double(quint8(c.value[3])));
        EXPECT_EQ(record().softwareVersion(), QString::number(quint8(c.value[8])));
        EXPECT_EQ(record().sn(), c.sn);
        EXPECT_EQ(posted.contains(QStringLiteral("HadDeviceSnInfoNotification")), c.snPosted);
        // The device page hears of every packet.
        scheduler.advance(BLETool::kDpiNotificationDelayMs);
        EXPECT_EQ(posted.last(), QStringLiteral("HadUSBDpiInfoNotification"));
    }
}

TEST_F(BLEToolFixture, TheReceiverKeepsItsSerialNumberWhenTheBluetoothLinkCloses) {
    // The USB path set a serial number first; the Bluetooth mouse's own is taken all the same.
    record().setSn(QStringLiteral("mivo000000000001"));
    tool.eventTypeConvertDataToHexStr(QByteArray::fromHex("0a0000504600013b0750123456789abc"));
    EXPECT_EQ(record().sn(), QStringLiteral("mivo120056789abc"));
    record().setDeviceConnectionMode(1); // the receiver still connects the same mouse
    // With connection mode 1, closing the link keeps the serial but still clears the software
    // version.
    tool.linkClosed();
    EXPECT_EQ(record().sn(), QStringLiteral("mivo120056789abc"));
    EXPECT_TRUE(record().softwareVersion().isEmpty());
}

TEST_F(BLEToolFixture, ShortDeviceInformation) {
    struct Case {
        int length;
        qint32 code;
        bool serial;
    };
    // Ten bytes carry every field but the serial number; fewer cannot be read safely.
    const Case cases[] = {{6, 0, false}, {9, 0, false}, {10, 1, false}, {15, 1, false}, {16, 1, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.length);
        // Cleared each round so a serial can only come from this round's packet.
        record().setSn(QString());
        // left() cuts the same 16-byte packet short: for example, 15 bytes lack the last serial
        // byte, so code 1 is still returned but sn stays empty.
        const QByteArray info = QByteArray::fromHex("0a0000504600013b0750123456789abc").left(c.length);
        EXPECT_EQ(tool.eventTypeConvertDataToHexStr(info), c.code);
        EXPECT_EQ(!record().sn().isEmpty(), c.serial);
    }
}

TEST_F(BLEToolFixture, AudioIsDecodedFrameByFrame) {
    const QByteArray frames = SbcFrames::toneFrames(2);
    // Two 32-byte frames; each decodes to 256 bytes of PCM, and one call delivers both as a single
    // non-final packet.
    ASSERT_EQ(frames.size(), 64);
    tool.eventTypeConvertDataToHexStr(frames);
    ASSERT_EQ(pcms.size(), 1);
    EXPECT_EQ(pcms[0].pcm.size(), 2 * 256);
    EXPECT_FALSE(pcms[0].isLast);

    // 40 bytes: one whole frame and an 8-byte remainder that decodes to nothing.
    tool.eventTypeConvertDataToHexStr(frames.left(40));
    ASSERT_EQ(pcms.size(), 2);
    EXPECT_EQ(pcms[1].pcm.size(), 256);

    // A damaged first frame costs only itself.
    QByteArray broken = frames;
    // Bytes 2 to 31 lie inside the first frame only, so the second frame still decodes to its 256
    // bytes.
    for (int i = 2; i < 32; ++i)
        broken[i] = char(0xFF);
    tool.eventTypeConvertDataToHexStr(broken);
    ASSERT_EQ(pcms.size(), 3);
    EXPECT_EQ(pcms[2].pcm.size(), 256);
    // The level callback runs once per delivered packet, three in all, and audio never raises an
    // event.
    EXPECT_EQ(levels.size(), 3);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(BLEToolFixture, ExactlyOnePacketFollowsTheRelease) {
    const QByteArray frames = SbcFrames::toneFrames(2);
    // The press opens the audio tap, and the release marks that one more packet is still expected.
    tool.eventTypeConvertDataToHexStr(keyPacket(0x21));
    tool.eventTypeConvertDataToHexStr(frames);
    tool.eventTypeConvertDataToHexStr(keyPacket(0x22));
    EXPECT_TRUE(tool.theLastPcmPack());
    // The first packet after the release goes out marked last; the one after it is dropped, and
    // notSend reports the tap closed.
    tool.eventTypeConvertDataToHexStr(frames);
    tool.eventTypeConvertDataToHexStr(frames);
    ASSERT_EQ(pcms.size(), 2);
    EXPECT_FALSE(pcms[0].isLast);
    EXPECT_TRUE(pcms[1].isLast);
    EXPECT_TRUE(tool.notSend());

    // The next press opens the tap again.
    tool.eventTypeConvertDataToHexStr(keyPacket(0x21));
    tool.eventTypeConvertDataToHexStr(frames);
    ASSERT_EQ(pcms.size(), 3);
    EXPECT_FALSE(pcms[2].isLast);
}

TEST_F(BLEToolFixture, SurvivesValuesOfEveryLength) {
    // A fixed seed gives the same random values on every run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    for (const int length : {0, 1, 5, 6, 31, 32, 33, 40, 64, 512}) {
        for (int round = 0; round < 50; ++round) {
            QByteArray value(length, '\0');
            for (char &byte : value)
                byte = char(random.bounded(256));
            // Odd rounds force the 9C 31 audio prefix and every fifth round a leading 0x0A, so
            // random bytes also reach the audio and device information paths; round 5 gets both
            // and so starts 0A 31.
            if (round % 2 && length >= 2)
                value[0] = char(0x9C), value[1] = char(0x31);
            if (round % 5 == 0 && length >= 1)
                value[0] = char(0x0A);
            // Cleared so a serial parsed in one round does not carry into the next.
            record().setSn(QString());
            const qint32 code = tool.eventTypeConvertDataToHexStr(value);
            // Only a non-negative code is required; the point is surviving every length, including
            // 0 and lengths that are not whole frames.
            EXPECT_GE(code, 0);
        }
    }
}
