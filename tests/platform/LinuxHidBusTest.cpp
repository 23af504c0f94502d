/*
 * Checks the Linux HID layer piece by piece. HidReportDescriptor::parse must report the first
 * top-level collection's usage and whether report IDs appear, and must return on truncated or
 * random bytes. LinuxHidBus::parseHidId must turn a bus:vendor:product string into a 16-bit pair.
 * VirtualDeviceOptions decide from arguments and environment whether the virtual bus is used, and
 * HidBusFactory then builds VirtualHidBus or LinuxHidBus and registers the choice in Platform's
 * shared slots. The last test wires HidReportReader to one end of a Unix seqpacket socket pair and
 * plays the receiver on the other.
 */
#include "platform/hid/LinuxHidBus.h"
#include "Wait.h"
#include "platform/Platform.h"
#include "platform/hid/HidBusFactory.h"
#include "platform/hid/HidReportDescriptor.h"
#include "platform/hid/HidReportReader.h"
#include "platform/hid/HidrawHandle.h"
#include "platform/hid/VirtualDeviceServer.h"
#include "platform/hid/VirtualHidBus.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A receiver-like interface: vendor page FF03, numbered reports 0x0A in and out.
const QByteArray kVendorDescriptor = QByteArray::fromHex("0603ff0901a101850a0901150026ff007508950f8102"
                                                         "850a090195079102c0");
// A keyboard collection first, then the vendor one, on one interface.
const QByteArray kKeyboardThenVendor = QByteArray::fromHex("05010906a10185010507190029ff950675088100c0"
                                                           "0603ff0901a101850a0901950175088102c0");

TEST(HidReportDescriptor, FindsThePrimaryUsageAndReportIds) {
    // Each row gives the expected primary usage page and usage and whether report IDs are used,
    // and what is the label SCOPED_TRACE prints when that row fails.
    struct Case {
        const char *what;
        QByteArray descriptor;
        quint16 page, usage;
        bool reportIds;
    };
    const Case cases[] = {
        {"vendor page with report IDs", kVendorDescriptor, 0xFF03, 0x01, true},
        {"plain mouse, nested collections",
         QByteArray::fromHex("05010902a1010901a10005091901290315002501950375018102c0c0"), 0x0001, 0x02,
         false},
        {"first top-level collection wins", kKeyboardThenVendor, 0x0001, 0x06, true},
        {"extended 4-byte usage carries its page", QByteArray::fromHex("05010b010003ffa101c0"), 0xFF03, 0x01,
         false},
        {"pop restores the usage page", QByteArray::fromHex("0501a40603ffb40902a101c0"), 0x0001, 0x02, false},
        {"long items are skipped", QByteArray::fromHex("fe0200aabb0603ff0901a101c0"), 0xFF03, 0x01, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto summary = HidReportDescriptor::parse(c.descriptor);
        ASSERT_TRUE(summary.has_value());
        EXPECT_TRUE(summary->hasPrimaryUsage);
        EXPECT_EQ(summary->primaryUsagePage, c.page);
        EXPECT_EQ(summary->primaryUsage, c.usage);
        EXPECT_EQ(summary->usesReportIds, c.reportIds);
    }
    // Empty input parses to a summary that merely lacks a primary usage, while the two malformed
    // inputs below give no value at all, so a caller can tell an interface without a collection
    // from a broken descriptor.
    EXPECT_FALSE(HidReportDescriptor::parse(QByteArray()).value().hasPrimaryUsage);
    EXPECT_FALSE(HidReportDescriptor::parse(QByteArray::fromHex("0603")).has_value()); // cut inside an item
    EXPECT_FALSE(HidReportDescriptor::parse(QByteArray::fromHex("fe050001")).has_value());
}

// Asserts nothing: the test passes when parse returns on every input without crashing or hanging,
// whatever it returns.
TEST(HidReportDescriptor, SurvivesCutAndRandomDescriptors) {
    // Every prefix from zero bytes to the whole descriptor is tried, so the cut falls at every
    // offset, inside items as well as between them.
    for (qsizetype length = 0; length <= kKeyboardThenVendor.size(); ++length)
        HidReportDescriptor::parse(kKeyboardThenVendor.left(length));
    // A fixed seed replays the same 2000 descriptors on each run, so any failure found here can be
    // reproduced.
    QRandomGenerator random(42);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes(random.bounded(1, 64), '\0');
        for (char &byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        HidReportDescriptor::parse(bytes);
    }
}

TEST(LinuxHidBus, ReadsVendorAndProductFromTheHidId) {
    using Ids = std::optional<std::pair<quint16, quint16>>;
    struct Case {
        const char *hidId;
        Ids ids;
    };
    // Valid ids carry vendor and product as eight hex digits each in the second and third fields;
    // 00010000 does not fit in 16 bits, so it yields nullopt instead of being cut to 0x0000, as do
    // non-hex digits, a missing field and an empty string.
    const Case cases[] = {
        {"0003:0000ABC8:0000CA01", std::pair<quint16, quint16>{0xABC8, 0xCA01}},
        {"0003:00006007:00000930", std::pair<quint16, quint16>{0x6007, 0x0930}},
        {"", std::nullopt},
        {"0003:ABC8", std::nullopt},
        {"0003:0000XYZ0:00000001", std::nullopt},
        {"0003:00010000:00000001", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hidId);
        EXPECT_EQ(LinuxHidBus::parseHidId(QString::fromLatin1(c.hidId)), c.ids);
    }
}

TEST(LinuxHidBus, StartsWithoutReceiversAndRefusesUnknownDevices) {
    LinuxHidBus bus;
    bus.start(); // CI machines have no hidraw nodes or no udev; either way nothing breaks
    // The bus has reported no device with this id, so both open and sendOutputReport must fail
    // without reaching any device.
    constexpr HidBus::DeviceId kUnknown = 1'000'000;
    EXPECT_EQ(bus.open(kUnknown), HidBus::OpenResult::Failed);
    EXPECT_FALSE(bus.sendOutputReport(kUnknown, QByteArray(8, '\0')));
}

TEST(VirtualDeviceOptions, ComeFromTheCommandLineThenTheEnvironment) {
    const QString fallback = VirtualDeviceServer::defaultSocketPath();
    struct Case {
        QStringList arguments;
        QString environment;
        bool enabled;
        QString path;
    };
    // The rows pin these rules: a bare flag or an empty value selects the default path, an
    // explicit value beats the environment, an environment path alone enables the bus, nothing
    // after -- is read, and a flag with trailing characters does not match.
    const Case cases[] = {
        {{"tarvo"}, "", false, ""},
        {{"tarvo", "--virtual-devices"}, "", true, fallback},
        {{"tarvo", "--virtual-devices=/tmp/x.sock"}, "", true, "/tmp/x.sock"},
        {{"tarvo", "--virtual-devices="}, "", true, fallback},
        {{"tarvo"}, "/run/env.sock", true, "/run/env.sock"},
        {{"tarvo", "--virtual-devices=/tmp/x.sock"}, "/run/env.sock", true, "/tmp/x.sock"},
        {{"tarvo", "--", "--virtual-devices"}, "", false, ""},
        {{"tarvo", "--virtual-devicesX"}, "", false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(qPrintable(c.arguments.join(' ') + " env=" + c.environment));
        const auto options = VirtualDeviceOptions::fromArguments(c.arguments, c.environment);
        EXPECT_EQ(options.enabled, c.enabled);
        EXPECT_EQ(options.socketPath, c.path);
    }
}

TEST(HidBusFactory, InstallsTheVirtualBusWhenAskedAndHidrawOtherwise) {
    QObject owner;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("devices.sock"));
    HidBus *bus = HidBusFactory::install({"tarvo", "--virtual-devices=" + path}, &owner);
    EXPECT_NE(qobject_cast<VirtualHidBus *>(bus), nullptr);
    EXPECT_EQ(Platform::hidBus(), bus);
    ASSERT_NE(Platform::virtualDevices(), nullptr);
    EXPECT_EQ(Platform::virtualDevices()->socketPath(), path);
    // The socket file already exists when install returns, so the server is listening before any
    // client connects.
    EXPECT_TRUE(QFileInfo(path).exists());

    const auto real = HidBusFactory::create(VirtualDeviceOptions{}, &owner);
    EXPECT_NE(qobject_cast<LinuxHidBus *>(real.hidBus), nullptr);
    EXPECT_EQ(real.virtualDevices, nullptr);
    // Clear Platform's shared slots so later tests in this binary do not find this test's bus and
    // server, which were created with owner, still registered.
    Platform::setHidBus(nullptr);
    Platform::setVirtualDevices(nullptr);
}

} // namespace

TEST(HidReportReader, ReadsOnlyWhenAReportWaitsAndWritesNeverWait) {
    int ends[2];
    // SOCK_SEQPACKET keeps message boundaries, so each send arrives as one whole report, the way
    // one read on a hidraw node returns one report.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends), 0);
    const int device = ends[1]; // the receiver's side
    const std::shared_ptr<HidrawHandle> handle = HidrawHandle::adopt(ends[0]);
    HidReportReader reader(handle);
    QList<QByteArray> reports;
    QStringList failures;
    QObject::connect(&reader, &HidReportReader::reportRead, [&](const QByteArray &r) { reports.append(r); });
    QObject::connect(&reader, &HidReportReader::readFailed, [&](const QString &e) { failures.append(e); });

    // Idle: the event loop runs, and nothing is read.
    QCoreApplication::processEvents();
    // Zero attempts after an idle event-loop pass shows the reader waits for the descriptor to
    // become readable instead of polling it.
    EXPECT_EQ(reader.readAttempts(), 0);

    const QList<QByteArray> sent{QByteArray::fromHex("0a0100502100"), QByteArray::fromHex("9c31"),
                                 QByteArray(64, 'x')};
    for (const QByteArray &r : sent)
        ASSERT_EQ(::send(device, r.constData(), size_t(r.size()), 0), r.size());
    ASSERT_TRUE(waitUntil([&] { return reports.size() == sent.size(); }));
    EXPECT_EQ(reports, sent);
    EXPECT_EQ(reader.readAttempts(), int(sent.size())); // one read per report, no polling between

    // A write goes straight out from this thread.
    QString error;
    const QByteArray frame = QByteArray::fromHex("000a04a000000000");
    // write returns the byte count, and the MSG_DONTWAIT recv below would fail if the frame were
    // not already in the socket, so this proves the write completed before returning.
    EXPECT_EQ(handle->write(frame, &error), frame.size());
    char received[16] = {};
    EXPECT_EQ(::recv(device, received, sizeof received, MSG_DONTWAIT), frame.size());
    EXPECT_EQ(QByteArray(received, frame.size()), frame);

    // The device goes away: reading stops with a reason.
    ::close(device);
    ASSERT_TRUE(waitUntil([&] { return !failures.isEmpty(); }));
    // Record the count after the failure; one more event-loop pass must not raise it, showing the
    // reader stopped watching a descriptor that stays readable after the peer closed.
    const int attempts = reader.readAttempts();
    QCoreApplication::processEvents();
    EXPECT_EQ(reader.readAttempts(), attempts);
    EXPECT_EQ(failures.size(), 1);
}
