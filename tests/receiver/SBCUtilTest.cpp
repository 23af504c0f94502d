/*
 * Tests the SBC decoder used for receiver audio and the loudness measure applied to decoded
 * chunks. The decoder rows feed frames made by SbcFrames, either whole, cut short, or with one
 * header or CRC byte changed. For each row the decoder must either yield 256 PCM bytes per
 * complete 32-byte frame or refuse the whole input. A round trip through encode and decode then
 * checks that the reported level survives the lossy codec, and a last table pins that level down
 * for hand-built PCM.
 */
#include "receiver/SBCUtil.h"
#include "SbcFrames.h"
#include "receiver/MVAudioObjectManager.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

// Returns a changed copy, leaving the shared frames untouched for the other rows.
QByteArray withByte(QByteArray data, int index, quint8 value) {
    data[index] = char(value);
    return data;
}

} // namespace

TEST(SBCUtil, DecodesWholeFramesAndDropsEverythingOnAnyBadFrame) {
    // Pins the header that the rows below corrupt: two 32-byte frames, sync byte 0x9C, header byte
    // 0x31 and bitpool 12.
    const QByteArray two = SbcFrames::toneFrames(2);
    ASSERT_EQ(two.size(), 64);
    ASSERT_EQ(quint8(two[0]), 0x9C);
    ASSERT_EQ(quint8(two[1]), 0x31);
    ASSERT_EQ(quint8(two[2]), 12);
    const QByteArray many = SbcFrames::toneFrames(128);

    struct Case {
        const char *name;
        QByteArray input;
        std::optional<int> pcmBytes; // nullopt: the whole input is refused
    };
    // A tail shorter than a frame is dropped, so 31 bytes decode to an empty result rather than a
    // refusal, while an empty input is refused. One bad frame anywhere refuses everything. Cutting
    // the first frame to 20 bytes moves the next sync byte off the 32-byte boundary.
    const Case cases[] = {
        {"two frames", two, 512},
        {"two frames and a short tail", two + QByteArray(6, '\x9c'), 512},
        {"one byte short of a frame", two.left(31), 0},
        {"one frame", two.left(32), 256},
        {"128 frames (4096 bytes)", many, 128 * 256},
        {"empty", QByteArray(), std::nullopt},
        {"second frame with a bad CRC", withByte(two, 35, quint8(two[35]) ^ 0x01), std::nullopt},
        {"first frame with a bad CRC", withByte(two, 3, quint8(two[3]) ^ 0x80), std::nullopt},
        {"second frame without sync", withByte(two, 32, 0x00), std::nullopt},
        {"mSBC sync", withByte(two, 0, 0xAD), std::nullopt},
        {"stereo frame", withByte(two, 1, 0x39), std::nullopt},
        {"32 kHz frame", withByte(two, 1, 0x71), std::nullopt},
        {"bitpool too large for 32 bytes", withByte(two, 2, 40), std::nullopt},
        {"zero bitpool", withByte(two, 2, 0), std::nullopt},
        {"zeros", QByteArray(64, '\0'), std::nullopt},
        {"truncated frame shifts the next ones", two.left(20) + two, std::nullopt},
    };
    SBCUtil &util = SBCUtil::shareInstance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QByteArray> pcm = util.sbc2PCM(c.input);
        ASSERT_EQ(pcm.has_value(), c.pcmBytes.has_value());
        if (pcm) {
            EXPECT_EQ(pcm->size(), *c.pcmBytes);
        }
    }
    // A refused input does not wedge the decoder.
    ASSERT_FALSE(util.sbc2PCM(QByteArray(32, '\x9c')));
    EXPECT_EQ(util.sbc2PCM(two).value_or(QByteArray()).size(), 512);
}

TEST(SBCUtil, DecodedToneKeepsItsLoudness) {
    const QByteArray pcm = SbcFrames::tonePcm(64);
    // Encodes a generated tone and decodes it again; the decoded length must equal the original
    // length exactly.
    const std::optional<QByteArray> decoded = SBCUtil::shareInstance().sbc2PCM(SbcFrames::encode(pcm));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), pcm.size());
    MVAudioObjectManager levels;
    // A codec at bitpool 12 is lossy; the level of the tone survives within a few dB.
    EXPECT_NEAR(double(levels.isQuite(*decoded)), double(levels.isQuite(pcm)), 3.0);
}

TEST(MVAudioObjectManager, LevelOfChunk) {
    // Packs each 16-bit sample little-endian, low byte first, repeating the whole list repeat
    // times.
    const auto samples = [](std::initializer_list<qint16> values, int repeat = 1) {
        QByteArray out;
        for (int r = 0; r < repeat; ++r)
            for (qint16 v : values) {
                out.append(char(v & 0xFF));
                out.append(char((v >> 8) & 0xFF));
            }
        return out;
    };
    struct Case {
        const char *name;
        QByteArray pcm;
        qint64 level;
    };
    // The level is 10·log10 of the mean squared sample divided by 2, truncated toward zero: 1000²
    // / 2 = 500000 gives 56.99, so 56. A trailing odd byte is not a sample. Silence, and a chunk
    // with no whole sample, give kSilentLevel, while an empty chunk gives 0.
    const Case cases[] = {
        {"160 samples of 1000", samples({1000}, 160), 56},
        {"160 samples of -1000", samples({-1000}, 160), 56},
        {"full scale negative", samples({-32768}, 10), 87}, // 10·log10(2^30 / 2) = 87.3
        {"one sample of 1", samples({1}), -3},              // 10·log10(1/2) = -3.01, truncated toward zero
        {"odd last byte ignored", samples({1000}, 160) + QByteArray(1, '\x7f'), 56},
        {"silence", samples({0}, 160), MVAudioObjectManager::kSilentLevel},
        {"single byte", QByteArray(1, '\x10'), MVAudioObjectManager::kSilentLevel},
        {"empty", QByteArray(), 0},
    };
    MVAudioObjectManager levels;
    QList<qint64> shown;
    // Records every level passed to the handler, so the test can count which chunks were shown.
    levels.setVolumeLevelHandler([&](qint64 level) { shown.append(level); });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(levels.isQuite(c.pcm), c.level);
    }
    // Every measured chunk is shown; an empty one is not.
    EXPECT_EQ(shown.size(), int(std::size(cases)) - 1);
}
