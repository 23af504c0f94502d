/*
 * Table-driven checks of the receiver report rules, with no device or bus involved: how a raw
 * report is classified by its length and first byte, how the fields of a 16-byte device report are
 * unpacked, how the light byte becomes a number, and how a vendor and product pair maps to a
 * receiver kind. SCOPED_TRACE labels each row, so a failure names its case.
 */
#include "receiver/ReceiverReport.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// Builds a report from hex text, two digits per byte, so the byte layout can be read column by
// column against the ruler comment in the parse test.
QByteArray deviceReport(const char *hex) {
    return QByteArray::fromHex(hex);
}

} // namespace

TEST(ReceiverReport, ClassifiesByLengthAndFirstByte) {
    using Kind = ReceiverReport::Kind;
    struct Case {
        const char *name;
        QByteArray report;
        Kind kind;
    };
    // Only a report of exactly 16 bytes starting 0x0A is a device report. A first byte of 0x9C
    // means audio at any length, even one byte. Anything else is ignored, including an empty
    // report.
    const Case cases[] = {
        {"empty", QByteArray(), Kind::Ignored},
        {"one byte 0A", QByteArray(1, '\x0a'), Kind::Ignored},
        {"one byte 9C", QByteArray(1, '\x9c'), Kind::Audio},
        {"15 bytes starting 0A", QByteArray(15, '\x0a'), Kind::Ignored},
        {"16 bytes starting 0A", QByteArray(16, '\x0a'), Kind::Device},
        {"17 bytes starting 0A", QByteArray(17, '\x0a'), Kind::Ignored},
        {"64 bytes starting 0A", QByteArray(64, '\x0a'), Kind::Ignored},
        {"16 bytes starting 9C", QByteArray(16, '\x9c'), Kind::Audio},
        {"4096 bytes starting 9C", QByteArray(4096, '\x9c'), Kind::Audio},
        {"16 bytes starting 00", QByteArray(16, '\0'), Kind::Ignored},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReceiverReport::classify(c.report), c.kind);
        // parseDevice must agree with classify: it yields a value exactly for the device rows and
        // for no other row.
        EXPECT_EQ(ReceiverReport::parseDevice(c.report).has_value(), c.kind == Kind::Device);
    }
}

// Trace: byte 3 0x5A is battery 90, byte 4 0x2E is DPI code 46, byte 5 is the key code and byte 6
// the light. Byte 7 0xA7 gives type 7 from its low nibble. The serial is "mivo" plus byte 10, then
// 00 in place of byte 11 (0x34), then bytes 12 to 15.
TEST(ReceiverReport, ParsesDeviceReport) {
    //                                   0 1 2 3 4 5 6 7 8 9 101112131415
    const auto d = ReceiverReport::parseDevice(deviceReport("0a01ff5a2e2101a7eec0123456789abc"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->connection, 1);
    EXPECT_EQ(d->battery, 90);
    EXPECT_EQ(d->dpiCode, 46);
    EXPECT_EQ(d->keyCode, 0x21);
    EXPECT_EQ(d->led, 1);
    EXPECT_EQ(d->mouseType, 7);
    EXPECT_EQ(d->deviceNum, 0xCA); // low nibble from byte 7's high bits, high nibble from byte 9
    EXPECT_EQ(d->sn, "mivo120056789abc");
}

TEST(ReceiverReport, SerialNumberAndDeviceNumberEdges) {
    struct Case {
        const char *report;
        qint64 deviceNum;
        const char *sn;
    };
    // Row two shows that the low nibbles of bytes 7 and 9 take no part in the device number. Row
    // three shows their high nibbles giving 0xFF, and row four shows 0x10 and 0x0F giving 0x01. In
    // every serial, byte 11 comes out as 00 whatever its value.
    const Case cases[] = {
        {"0a010000000000000000000000000000", 0, "mivo000000000000"},
        {"0a0100000000000f0000ffffffffffff", 0, "mivoff00ffffffff"},
        {"0a010000000000f000ff000000000000", 0xFF, "mivo000000000000"},
        {"0a01000000000010000f0a0b0c0d0e0f", 0x01, "mivo0a000c0d0e0f"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.report);
        const auto d = ReceiverReport::parseDevice(deviceReport(c.report));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->deviceNum, c.deviceNum);
        EXPECT_EQ(d->sn, c.sn);
    }
}

TEST(ReceiverReport, LightByteReadsAsDecimalDigits) {
    // The byte's two hex digits are read as a decimal number, stopping at the first digit above 9:
    // 0x1A gives 1, 0x9F gives 9, and 0x0A, 0xA0 and 0xFF give 0.
    const std::pair<quint8, qint64> cases[] = {
        {0x00, 0}, {0x01, 1},  {0x09, 9}, {0x0A, 0}, {0x0F, 0}, {0x10, 10},
        {0x1A, 1}, {0x99, 99}, {0xA0, 0}, {0xFF, 0}, {0x9F, 9},
    };
    for (const auto &[byte, led] : cases) {
        SCOPED_TRACE(byte);
        EXPECT_EQ(ReceiverReport::ledValue(byte), led);
    }
}

TEST(ReceiverReport, ReceiverKindByIdText) {
    struct Case {
        quint16 vid, pid;
        qint64 kind;
    };
    // Each listed pair maps to its kind. Any other pair gives 0, including a listed vendor with an
    // unlisted product such as 0xABC8:0xCA02.
    const Case cases[] = {
        {0x5698, 0x8723, 1}, {0xB75C, 0xA217, 2}, {0xABC8, 0xCA05, 3}, {0xABC8, 0xCA06, 4},
        {0xABC8, 0xCA08, 4}, {0x6007, 0x0930, 4}, {0x25A7, 0x1064, 5}, {0xABC8, 0xCA01, 6},
        {0xABC8, 0xCA07, 6}, {0xABC6, 0xCB01, 7}, {0xABC8, 0xCA02, 0}, {0x6007, 0x9300, 0},
        {0x0000, 0x0000, 0}, {0x5698, 0x0000, 0}, {0xFFFF, 0xFFFF, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.vid << ":" << c.pid);
        EXPECT_EQ(ReceiverReport::receiverKind(c.vid, c.pid), c.kind);
    }
}
