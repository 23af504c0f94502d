/*
 * Tests the simulator's building blocks without a process or socket. SimCommand::parse turns
 * script lines into commands whose reports serialise byte for byte. OutputReportNames and
 * BleProfile name the frames an application sends, depending on receiver kind. SbcFrameEncoder
 * packs PCM into 32-byte frames that libsbc must decode, and PcmFile accepts raw samples or one
 * narrow WAV format. Most tests go through the shared parsed helper, so one failing line does not
 * abort the rest of a table.
 */
#include "BleProfile.h"
#include "OutputReportNames.h"
#include "PcmFile.h"
#include "SbcFrameEncoder.h"
#include "SimCommand.h"

#include <QtEndian>
#include <cmath>
#include <gtest/gtest.h>
#include <sbc/sbc.h>

namespace {

// Returns a default SimCommand on failure instead of asserting, because gtest's ASSERT macros need
// a void function; the EXPECT above still records the line and the parse error.
SimCommand parsed(const QString &line) {
    QString error;
    const auto command = SimCommand::parse(line, &error);
    EXPECT_TRUE(command.has_value()) << qPrintable(line) << ": " << qPrintable(error);
    return command.value_or(SimCommand{});
}

TEST(MouseSim, DeviceAndKeyReportsAreBuiltByteForByte) {
    struct Case {
        const char *line;
        QByteArray bytes;
    };
    const Case cases[] = {
        // Device number 0x5A: low nibble into byte 7's high bits (beside type 6), high nibble in byte 9.
        {"device battery=80 dpi=46 led=1 type=6 devnum=90 sn=123456789abc",
         QByteArray::fromHex("0a0100502e0001a60050123456789abc")},
        {"device battery=100 dpi=34 led=0 type=15 devnum=1 sn=0123456789AB state=2",
         QByteArray::fromHex("0a0200642200001f00000123456789ab")},
        {"device state=0 key=33", QByteArray::fromHex("0a000064002100000000000000000000")},
        {"press 33", QByteArray::fromHex("0a000000002100000000000000000000")},
        {"release 34", QByteArray::fromHex("0a000000002200000000000000000000")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // Key codes land in byte 5 as plain values, so key 33 shows as 0x21 and key 34 as 0x22.
        const QByteArray bytes = parsed(c.line).report.toBytes();
        EXPECT_EQ(bytes.toHex(' '), c.bytes.toHex(' '));
    }
    // Read back the way the receiver manager reads it.
    const QByteArray report = parsed("device type=6 devnum=90").report.toBytes();
    // Trace for devnum 90 (0x5A): byte 7 is 0xA6, whose high nibble 0xA gives 10 after the shift;
    // byte 9 is 0x50, which gives 80 after the mask; 10 + 80 = 90.
    EXPECT_EQ(((quint8(report[7]) >> 4) + (quint8(report[9]) & 0xF0)) % 256, 90);
}

TEST(MouseSim, AttachResolvesReceiverKinds) {
    struct Case {
        const char *line;
        quint16 vendorId, productId;
        int kind;
    };
    // A kind selects a fixed vendor and product pair; vid and pid are read as hex, and a pair that
    // matches a known kind gets that kind (6007:930 gives 4), while an unknown pair gets kind 0.
    const Case cases[] = {
        {"attach kind=1", 0x5698, 0x8723, 1},           {"attach kind=4", 0xABC8, 0xCA06, 4},
        {"attach kind=6", 0xABC8, 0xCA01, 6},           {"attach kind=7", 0xABC6, 0xCB01, 7},
        {"attach vid=6007 pid=930", 0x6007, 0x0930, 4}, {"attach vid=1234 pid=5678", 0x1234, 0x5678, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const SimCommand command = parsed(c.line);
        EXPECT_EQ(command.type, SimCommand::Type::Attach);
        EXPECT_EQ(command.vendorId, c.vendorId);
        EXPECT_EQ(command.productId, c.productId);
        EXPECT_EQ(command.kind, c.kind);
        // The manufacturer string and usage page 0xFF03 are defaults, which the override case
        // after the loop replaces.
        EXPECT_EQ(command.manufacturer, QStringLiteral("Nuvel"));
        EXPECT_EQ(command.usagePage, 0xFF03);
    }
    const SimCommand other = parsed("attach kind=6 manufacturer=Other usage-page=1");
    EXPECT_EQ(other.manufacturer, QStringLiteral("Other"));
    EXPECT_EQ(other.usagePage, 1);
}

TEST(MouseSim, WaitOutputTellsTheTimeoutFromANameThatEndsInANumber) {
    struct Case {
        const char *line;
        const char *name;
        int timeout;
    };
    // A trailing number is read as the timeout unless it belongs to a name that itself ends in a
    // number, as in set DPI 46; quoting the name removes the doubt.
    const Case cases[] = {
        {"wait-output request device info", "request device info", SimCommand::kDefaultWaitMs},
        {"wait-output request device info 2000", "request device info", 2000},
        {"wait-output set DPI 46", "set DPI 46", SimCommand::kDefaultWaitMs},
        {"wait-output set DPI 46 300", "set DPI 46", 300},
        {"wait-output \"set DPI 46\" 300", "set DPI 46", 300},
        {"wait-output Return 10", "Return", 10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const SimCommand command = parsed(c.line);
        EXPECT_EQ(command.name, QString::fromUtf8(c.name));
        EXPECT_EQ(command.milliseconds, c.timeout);
    }
}

TEST(MouseSim, BadCommandsAreRefusedWithAReason) {
    // Unknown verbs, missing or extra arguments, unknown keys and out-of-range values (battery
    // 300, type 16, key 256, a 4-digit or non-hex serial) must each fail with a message.
    const char *lines[] = {
        "frobnicate",
        "attach",
        "attach kind=9",
        "attach kind=6 colour=red",
        "device battery=300",
        "device type=16",
        "device sn=1234",
        "device sn=0123456789ag",
        "device battery",
        "press",
        "press 256",
        "release x",
        "stream",
        "stream a.raw frames=17",
        "attach ble colour=red",
        "attach ble update=fail-everything",
        "attach ble rebase=x",
        "wait-output",
        "sleep-ms",
        "detach now",
    };
    for (const char *line : lines) {
        QString error;
        EXPECT_FALSE(SimCommand::parse(line, &error).has_value()) << line;
        EXPECT_FALSE(error.isEmpty()) << line;
    }
    // Blank, whitespace-only and comment lines are not errors: they parse to Type::None, so a
    // script can carry them between commands.
    for (const char *line : {"", "   ", "# a comment"}) {
        QString error;
        const auto command = SimCommand::parse(line, &error);
        ASSERT_TRUE(command.has_value());
        EXPECT_EQ(command->type, SimCommand::Type::None);
    }
}

TEST(MouseSim, OutputReportsAreNamedAsTheirReceiverKindReadsThem) {
    struct Case {
        int kind;
        const char *hex;
        const char *name;
    };
    // The same bytes mean different things per kind: kind 2 reads DPI from a different layout than
    // kind 6, a paste frame is named by its modifier byte (0x01 Control, 0x08 Command, anything
    // else by its hex value), and short or empty frames are unknown.
    const Case cases[] = {
        {6, "0a04a00000000000", "request device info"},
        {0, "0a04a00000000000", "request device info"},
        {6, "0a03222e00000000", "set DPI 46"},
        {1, "0a03222200000000", "set DPI 34"},
        {2, "0aa22e0000000000", "set DPI 46"},
        {7, "0aa22e0000000000", "set DPI 46"},
        {2, "0a03222e00000000", "unknown"}, // a kind 6 frame means nothing to kind 2
        {6, "0a04a10819000000", "paste Command+V"},
        {4, "0a04a10119000000", "paste Control+V"},
        {5, "0a04830819000000", "paste Command+V"},
        {3, "0a04830119000000", "paste Control+V"},
        {0, "0aa3081900000000", "paste Command+V"},
        {2, "0aa3011900000000", "paste Control+V"},
        {6, "0a04a10519000000", "paste modifier 0x05+V"},
        {5, "0a04a10819000000", "unknown"},
        {1, "0a05a10028030000", "Return"},
        {0, "0a05a10028030000", "Return"},
        {6, "0a05a100", "unknown"}, // cut short
        {6, "", "unknown"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hex) + " kind " + std::to_string(c.kind));
        EXPECT_EQ(OutputReportNames::name(QByteArray::fromHex(c.hex), c.kind), QString::fromUtf8(c.name));
    }
    // For a frame that its own kind cannot name, otherKindsMeaning lists the kinds that would read
    // it; for kind 6, which names the frame itself, the result is empty.
    EXPECT_EQ(OutputReportNames::otherKindsMeaning(QByteArray::fromHex("0a03222e00000000"), 2),
              QStringLiteral("set DPI 46 for receiver kinds 1, 3, 4, 6"));
    EXPECT_TRUE(OutputReportNames::otherKindsMeaning(QByteArray::fromHex("0a03222e00000000"), 6).isEmpty());
}

TEST(MouseSim, SbcFramesAre32BytesWithTheMouseHeaderAndDecode) {
    // 1000 samples of a 440 Hz tone: 7 full frames and one padded with silence.
    QByteArray pcm(2000, '\0');
    // At 16 blocks of 8 subbands a frame holds 128 samples, so these 1000 samples fill 7 frames
    // (896 samples) and leave 104 for an eighth frame padded to full length.
    for (int i = 0; i < 1000; ++i)
        qToLittleEndian<qint16>(static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / 16000.0)),
                                pcm.data() + 2 * i);
    SbcFrameEncoder encoder;
    // The trailing byte is half a sample and must not start a ninth frame.
    const QList<QByteArray> frames = encoder.encode(pcm + QByteArray(1, '\x7f')); // odd byte is no sample
    ASSERT_EQ(frames.size(), 8);

    sbc_t decoder;
    sbc_init(&decoder, 0);
    for (const QByteArray &frame : frames) {
        ASSERT_EQ(frame.size(), 32);
        EXPECT_EQ(frame.left(3).toHex(),
                  QByteArray("9c310c")); // sync, 16 kHz/16 blocks/mono/loudness/8 subbands, bitpool 12
        char out[3840];
        size_t written = 0;
        // sbc_decode consumes all 32 bytes, so each frame is complete on its own, and writes 256
        // bytes, the 128 samples of one frame at 2 bytes each.
        EXPECT_EQ(sbc_decode(&decoder, frame.constData(), frame.size(), out, sizeof out, &written), 32);
        EXPECT_EQ(written, 256u);
    }
    sbc_finish(&decoder);
}

TEST(MouseSim, PcmFilesAreRawOrSixteenKilohertzMonoWav) {
    const QByteArray samples = QByteArray::fromHex("01000200feff");
    // Builds a minimal RIFF file around samples; byte rate and block align follow from the
    // arguments, so 1 channel at 16000 Hz and 16 bits gives 32000 and 2.
    const auto wav = [&](quint16 channels, quint32 rate, quint16 bits) {
        QByteArray fmt(16, '\0');
        qToLittleEndian<quint16>(1, fmt.data());
        qToLittleEndian<quint16>(channels, fmt.data() + 2);
        qToLittleEndian<quint32>(rate, fmt.data() + 4);
        qToLittleEndian<quint32>(rate * channels * bits / 8, fmt.data() + 8);
        qToLittleEndian<quint16>(channels * bits / 8, fmt.data() + 12);
        qToLittleEndian<quint16>(bits, fmt.data() + 14);
        QByteArray size(4, '\0');
        qToLittleEndian<quint32>(samples.size(), size.data());
        // An odd-sized extra chunk before the data exercises the padding rule.
        const QByteArray body = "WAVE" + QByteArray("fmt \x10\0\0\0", 8) + fmt +
                                QByteArray("LIST\x03\0\0\0abc\0", 12) + "data" + size + samples;
        QByteArray riffSize(4, '\0');
        qToLittleEndian<quint32>(body.size(), riffSize.data());
        return "RIFF" + riffSize + body;
    };
    QString error;
    EXPECT_EQ(PcmFile::samples(wav(1, 16000, 16), &error), samples) << qPrintable(error);
    // Input with no RIFF header is taken as raw samples and returned unchanged.
    EXPECT_EQ(PcmFile::samples(samples, &error), samples); // raw
    // Rejected inputs: stereo, 44.1 kHz, 8-bit, and a file cut at 40 bytes, which ends right after
    // the LIST tag (12 header bytes + 24 fmt bytes + 4), before any data chunk.
    for (const QByteArray &bad :
         {wav(2, 16000, 16), wav(1, 44100, 16), wav(1, 16000, 8), wav(1, 16000, 16).left(40)}) {
        EXPECT_FALSE(PcmFile::samples(bad, &error).has_value());
        EXPECT_FALSE(error.isEmpty());
    }
}

} // namespace

TEST(MouseSim, BluetoothPacketsAndFrameNames) {
    const SimCommand attach = parsed(QStringLiteral("attach ble name=Mouse-02"));
    EXPECT_TRUE(attach.ble);
    EXPECT_EQ(attach.bleName, QStringLiteral("Mouse-02"));
    EXPECT_EQ(parsed(QStringLiteral("attach ble")).bleName, QStringLiteral("Voice Mouse"));
    // fail-erase sets the opcode the update is to fail on and leaves updateSilent off;
    // update=silent below turns it on.
    const SimCommand update = parsed(QStringLiteral("attach ble update=fail-erase rebase=2"));
    EXPECT_EQ(update.updateFailOpcode, 0x03);
    EXPECT_FALSE(update.updateSilent);
    EXPECT_EQ(update.updateRebase, 2);
    EXPECT_TRUE(parsed(QStringLiteral("attach ble update=silent")).updateSilent);
    EXPECT_EQ(parsed(QStringLiteral("stream a.raw frames=16")).framesPerReport, 16);
    EXPECT_EQ(parsed(QStringLiteral("device version=7")).report.toBytes()[8], char(7));

    // The event code's digits are byte 5 read as hex.
    EXPECT_EQ(BleProfile::eventPacket(21)[5], char(0x21));
    EXPECT_EQ(BleProfile::eventPacket(41)[5], char(0x41));
    // 100 has three digits and yields an empty packet.
    EXPECT_TRUE(BleProfile::eventPacket(100).isEmpty());
    EXPECT_TRUE(BleProfile::isRelease(22));
    EXPECT_FALSE(BleProfile::isRelease(21));

    struct Case {
        const char *hex;
        const char *name;
    };
    // Bluetooth frames start with 0x0F or 0x0A and are named without a receiver kind; 0f04a000 is
    // one byte shorter than the request-device-info frame and is therefore unknown.
    const Case cases[] = {
        {"0f04a00000", "request device info"},
        {"0f032301", "set URL state 1"},
        {"0f05a1011901", "paste Control+V"},
        {"0f05a1081901", "paste Command+V"},
        {"0a05a1002803", "Return"},
        {"0a03222e", "set DPI 46"},
        {"0f04a000", "unknown"},
        {"", "unknown"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hex);
        EXPECT_EQ(BleProfile::frameName(QByteArray::fromHex(c.hex)), QString::fromLatin1(c.name));
    }
}
