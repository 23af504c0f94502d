/*
 * Checks DeviceStatus in four ways. It checks how shortenedSerial keeps the first and last four
 * characters of a serial around an ellipsis. It checks that a fully set status survives a compact
 * JSON round trip byte for byte and prints as label-aligned terminal lines. It checks that an
 * empty status keeps battery and DPI unset, and that fromJson refuses input that is not a status
 * object.
 */
#include "app/DeviceStatus.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

TEST(DeviceStatus, SerialNumbersAreShortenedToTheirEnds) {
    // Each case pairs a raw serial with the exact text shortenedSerial must return.
    struct Case {
        const char *serial, *shown;
    };
    // With nine characters one stays hidden between the four kept at each end. With eight nothing
    // would be hidden, so only the ellipsis remains. An empty serial stays empty.
    const Case cases[] = {
        {"mivo0123456789ab", "mivo…89ab"},
        {"123456789", "1234…6789"},
        {"12345678", "…"}, // nothing would be hidden: hide it all
        {"", ""},
    };
    for (const Case &c : cases) {
        // SCOPED_TRACE puts the serial into any failure message, so a failing case in the loop can
        // be told apart from the others.
        SCOPED_TRACE(c.serial);
        EXPECT_EQ(DeviceStatus::shortenedSerial(QString::fromUtf8(c.serial)), QString::fromUtf8(c.shown));
    }
}

TEST(DeviceStatus, TravelsAsJsonAndPrintsForATerminal) {
    DeviceStatus status;
    status.link = DeviceStatus::linkName(3);
    status.receiverKind = 6;
    status.mouseName = QStringLiteral("Mouse-01");
    status.serialNumber = DeviceStatus::shortenedSerial(QStringLiteral("mivo0123456789ab"));
    status.battery = 80;
    status.dpi = 46;
    status.firmwareVersion = QStringLiteral("7");
    status.firmwareUpdateOffered = true;
    status.recognitionLanguage = QStringLiteral("English");
    status.recognitionEngine = QStringLiteral("offline");
    status.recognitionSetUp = false;

    // The status is written as compact JSON, parsed back and written again. Equal bytes show that
    // fromJson keeps every field set above.
    const QByteArray json = QJsonDocument(status.toJson()).toJson(QJsonDocument::Compact);
    const std::optional<DeviceStatus> back = DeviceStatus::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(QJsonDocument(back->toJson()).toJson(QJsonDocument::Compact), json);

    // Each label is padded to one column. Battery gets a percent sign, the offered update and the
    // unset recognition are spelled out, and fields never set, such as microphone and Tarvo, print
    // as a dash.
    EXPECT_EQ(back->toText(), QStringLiteral("Link:          both (kind 6)\n"
                                             "Mouse:         Mouse-01\n"
                                             "Serial number: mivo…89ab\n"
                                             "Battery:       80%\n"
                                             "DPI:           46\n"
                                             "Firmware:      7 (update available)\n"
                                             "Microphone:    -\n"
                                             "Recognition:   English, offline (not set up)\n"
                                             "Tarvo:         -\n"));
}

TEST(DeviceStatus, NoMouseShowsNoValues) {
    DeviceStatus status;
    // Only the link is set, so battery and DPI must come back empty after the round trip and print
    // as a dash.
    status.link = DeviceStatus::linkName(0);
    const std::optional<DeviceStatus> back =
        DeviceStatus::fromJson(QJsonDocument(status.toJson()).toJson(QJsonDocument::Compact));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->link, QStringLiteral("none"));
    EXPECT_FALSE(back->battery);
    EXPECT_FALSE(back->dpi);
    EXPECT_TRUE(back->toText().contains(QStringLiteral("Battery:       -\n")));
}

TEST(DeviceStatus, RefusesWhatIsNotAStatus) {
    // Empty input, non-JSON text, an array, an empty object and an object holding only a link are
    // all rejected, so a well-formed object alone is not enough.
    for (const char *answer : {"", "not json", "[]", "{}", "{\"link\": 3}"}) {
        SCOPED_TRACE(answer);
        EXPECT_FALSE(DeviceStatus::fromJson(answer));
    }
}
