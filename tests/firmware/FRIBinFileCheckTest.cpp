/*
 * Checks FRIBinFileCheck::crc32ForBinFile against fixed expected values and shows that the first
 * 256 bytes of an image take no part in the checksum. The table covers empty and short images, a
 * pattern, all-0xFF bytes and all-zero bytes.
 */
#include "firmware/FRIBinFileCheck.h"
#include "FirmwareImages.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

namespace {

// Any kind other than "ones" or "zeros" falls back to the shared pattern image of the requested
// length.
QByteArray image(const QString &kind, int length) {
    if (kind == QLatin1String("ones"))
        return QByteArray(length, char(0xFF));
    if (kind == QLatin1String("zeros"))
        return QByteArray(length, '\0');
    return patternFirmwareImage(length);
}

} // namespace

// The expected values come from data/image_checksum.py, an independent implementation.
TEST(FRIBinFileCheck, MatchesTheReferenceImplementation) {
    struct Case {
        const char *kind;
        int length;
        quint32 checksum;
    };
    // Lengths 0 and 256 expect 0 for the pattern, and so does 1000 zero bytes. This agrees with
    // the second test: only bytes from index 256 onward affect the result.
    const Case cases[] = {
        {"pattern", 0, 0x00000000u},    {"pattern", 256, 0x00000000u}, {"pattern", 257, 0x9E6495A3u},
        {"pattern", 470, 0x5DBB30BDu},  {"pattern", 512, 0x08A3E8D1u}, {"pattern", 1000, 0x52680911u},
        {"pattern", 4103, 0xBED1FCEBu}, {"ones", 600, 0x296FE8BCu},    {"zeros", 1000, 0x00000000u},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.length));
        EXPECT_EQ(FRIBinFileCheck::crc32ForBinFile(image(QString::fromLatin1(c.kind), c.length)), c.checksum);
    }
}

TEST(FRIBinFileCheck, IgnoresTheFirst256Bytes) {
    QByteArray changed = image(QStringLiteral("pattern"), 1000);
    const quint32 original = FRIBinFileCheck::crc32ForBinFile(changed);
    // Flipping both edges of the skipped area, bytes 0 and 255, must leave the checksum unchanged.
    // Flipping byte 256 afterwards must change it.
    changed[0] = char(~changed[0]);
    changed[255] = char(~changed[255]);
    EXPECT_EQ(FRIBinFileCheck::crc32ForBinFile(changed), original);
    changed[256] = char(~changed[256]);
    EXPECT_NE(FRIBinFileCheck::crc32ForBinFile(changed), original);
}
