/*
 * Tests VirtualHidBus and the VirtualDeviceServer beneath it. Devices on a local socket speak
 * newline-delimited JSON and attach as USB HID devices, which the bus reports through
 * deviceMatched, inputReport and deviceRemoved. The fixture puts the socket under a nested
 * run/tarvo folder of a temporary directory, builds the bus over the server and records every
 * signal. It leaves start to each test, so a device can attach before start. TestDevice is the
 * peer side: it writes raw bytes or whole lines and gathers replies as parsed JSON. Cases also
 * cover malformed and overlong lines, many devices at once, cut connections, BLE attaches kept off
 * the bus, and the socket file's permission and reuse rules.
 */
#include "platform/hid/VirtualHidBus.h"
#include "Wait.h"
#include "platform/hid/VirtualDeviceConnection.h"
#include "platform/hid/VirtualDeviceServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The numbers are decimal JSON. 43976, 51713 and 65283 are 0xABC8, 0xCA01 and 0xFF03, the values
// the first test expects in DeviceInfo.
const QByteArray kAttachKind6 =
    R"({"op":"attach","link":"usb","vendorId":43976,"productId":51713,"manufacturer":"Nuvel","usagePage":65283})";

// Wraps the hex text unchanged, so callers can send odd-length, mixed-case or otherwise bad hex.
QByteArray inputLine(const char *hex) {
    return QByteArray(R"({"op":"input","data":")") + hex + "\"}";
}

// A device on the other end of the socket, as the simulator or a test peer would be.
class TestDevice {
public:
    explicit TestDevice(const QString &path) {
        m_socket.connectToServer(path);
        QObject::connect(&m_socket, &QLocalSocket::readyRead, [this] { m_received += m_socket.readAll(); });
    }
    bool connected() { return m_socket.waitForConnected(5000); }
    void send(const QByteArray &bytes) {
        m_socket.write(bytes);
        m_socket.flush();
    }
    // Adds the newline that ends a message. Plain send lets a test split a line or cut it short.
    void sendLine(const QByteArray &line) { send(line + '\n'); }
    void close() { m_socket.disconnectFromServer(); }
    // Complete lines received so far, each parsed as JSON.
    QList<QJsonObject> messages() const {
        QList<QJsonObject> result;
        for (const QByteArray &line : m_received.split('\n')) {
            if (!line.isEmpty())
                result << QJsonDocument::fromJson(line).object();
        }
        return result;
    }
    // Exposed so a test can check from the peer's side that the connection is still open.
    QLocalSocket &socket() { return m_socket; }

private:
    QLocalSocket m_socket;
    QByteArray m_received;
};

class VirtualHidBusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The run/tarvo parents do not exist in the fresh temporary directory, so listen must
        // create them.
        m_path = m_dir.filePath(QStringLiteral("run/tarvo/devices.sock"));
        m_server = std::make_unique<VirtualDeviceServer>(m_path);
        ASSERT_TRUE(m_server->listen());
        m_bus = std::make_unique<VirtualHidBus>(*m_server);
        // Each handler appends in emit order, so m_matched.back() is the newest device and
        // m_inputs keeps the order in which reports arrived.
        QObject::connect(m_bus.get(), &HidBus::deviceMatched,
                         [this](HidBus::DeviceId id, const HidBus::DeviceInfo &info) {
                             m_matched.push_back({id, info});
                         });
        QObject::connect(m_bus.get(), &HidBus::deviceRemoved,
                         [this](HidBus::DeviceId id) { m_removed << id; });
        QObject::connect(m_bus.get(), &HidBus::inputReport,
                         [this](HidBus::DeviceId id, const QByteArray &report) {
                             m_inputs.push_back({id, report});
                         });
    }

    // Connects a device, attaches it and waits until the bus reports it; returns its bus id.
    HidBus::DeviceId attach(TestDevice &device, const QByteArray &attachLine = kAttachKind6) {
        EXPECT_TRUE(device.connected());
        // Counting from the current size lets a test call attach again on a connection that has
        // already attached once.
        const size_t before = m_matched.size();
        device.sendLine(attachLine);
        EXPECT_TRUE(waitUntil([&] { return m_matched.size() > before; }));
        // On timeout this returns the previous match, or 0 if there is none. The EXPECT above has
        // already failed the test in that case.
        return m_matched.empty() ? 0 : m_matched.back().first;
    }

    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<VirtualDeviceServer> m_server;
    std::unique_ptr<VirtualHidBus> m_bus;
    std::vector<std::pair<HidBus::DeviceId, HidBus::DeviceInfo>> m_matched;
    QList<HidBus::DeviceId> m_removed;
    std::vector<std::pair<HidBus::DeviceId, QByteArray>> m_inputs;
};

TEST_F(VirtualHidBusTest, AttachInputOutputDetach) {
    m_bus->start();
    TestDevice device(m_path);
    const HidBus::DeviceId id = attach(device);
    const HidBus::DeviceInfo &info = m_matched.back().second;
    EXPECT_EQ(info.vendorId, 0xABC8);
    EXPECT_EQ(info.productId, 0xCA01);
    EXPECT_EQ(info.usagePage, 0xFF03);
    EXPECT_EQ(info.manufacturer, QStringLiteral("Nuvel"));
    // Each device gets a nonempty path. Its format is not checked.
    EXPECT_FALSE(info.path.isEmpty());

    // Input is reported only after open, as the start-order test below shows.
    EXPECT_EQ(m_bus->open(id), HidBus::OpenResult::Opened);
    // Upper-case and lower-case hex are mixed in one payload, and the report equals the lower-case
    // decoding, so case is ignored on input.
    device.sendLine(inputLine("0A01005a2e000106010000123456789ABC")); // either case is accepted
    ASSERT_TRUE(waitUntil([&] { return !m_inputs.empty(); }));
    EXPECT_EQ(m_inputs[0].first, id);
    EXPECT_EQ(m_inputs[0].second, QByteArray::fromHex("0a01005a2e000106010000123456789abc"));

    ASSERT_TRUE(m_bus->sendOutputReport(id, QByteArray::fromHex("0A04A00000000000")));
    ASSERT_TRUE(waitUntil([&] { return !device.messages().isEmpty(); }));
    const QJsonObject output = device.messages().first();
    EXPECT_EQ(output.value("op").toString(), QStringLiteral("output"));
    EXPECT_EQ(output.value("data").toString(), QStringLiteral("0a04a00000000000")); // lower-case hex

    device.sendLine(R"({"op":"detach"})");
    ASSERT_TRUE(waitUntil([&] { return !m_removed.isEmpty(); }));
    EXPECT_EQ(m_removed, QList<HidBus::DeviceId>{id});
    // After detach the id is dead: sending output to it fails.
    EXPECT_FALSE(m_bus->sendOutputReport(id, QByteArray(8, '\0')));

    // The same connection may attach again; it is a new device.
    const HidBus::DeviceId again = attach(device);
    // Ids are not reused: the same socket attaching again gets a different id.
    EXPECT_NE(again, id);
}

TEST_F(VirtualHidBusTest, DevicesPresentBeforeStartAreReportedByStartAndInputNeedsOpen) {
    TestDevice device(m_path);
    ASSERT_TRUE(device.connected());
    device.sendLine(kAttachKind6);
    device.sendLine(inputLine("0a00000000210000000000000000000000"));
    // Waits on the server's usbInput for the input line sent after the attach. By then both lines
    // have been handled, yet the bus, not yet started, has emitted nothing.
    QSignalSpy attached(m_server.get(), &VirtualDeviceServer::usbInput);
    ASSERT_TRUE(waitUntil([&] { return attached.count() == 1; }));
    EXPECT_TRUE(m_matched.empty());
    EXPECT_TRUE(m_inputs.empty());

    m_bus->start();
    // start reports devices that are already attached right away, so m_matched holds one entry
    // straight after the call with no wait.
    ASSERT_EQ(m_matched.size(), 1u);
    const HidBus::DeviceId id = m_matched[0].first;
    EXPECT_FALSE(m_bus->sendOutputReport(id, QByteArray(8, '\0'))); // not opened yet
    ASSERT_EQ(m_bus->open(id), HidBus::OpenResult::Opened);
    // An id that no device has fails to open.
    EXPECT_EQ(m_bus->open(id + 100), HidBus::OpenResult::Failed);
    device.sendLine(inputLine("0a00000000220000000000000000000000"));
    ASSERT_TRUE(waitUntil([&] { return !m_inputs.empty(); }));
    // The input sent before start is not replayed after open. The first report is the later one,
    // whose byte 5 is 0x22.
    EXPECT_EQ(m_inputs[0].second.at(5), 0x22);
}

TEST_F(VirtualHidBusTest, MalformedLinesAreSkippedAndTheConnectionLives) {
    m_bus->start();
    TestDevice device(m_path);
    ASSERT_TRUE(device.connected());
    // Before any attach, input is out of order.
    device.sendLine(inputLine("0a"));
    const HidBus::DeviceId id = attach(device);
    ASSERT_EQ(m_bus->open(id), HidBus::OpenResult::Opened);

    // Each line breaks one rule and must be skipped without emitting anything or closing the
    // connection. The list covers: bad JSON; JSON that is not an object; an unknown or missing op;
    // input whose data is missing, odd-length, not hex, spaced, empty or not a string; a BLE
    // notify on a USB device; a second attach; a vendorId out of range or not an integer; an
    // unknown link; a line over kMaxLineLength; and an empty line.
    const QByteArray bad[] = {
        "{not json",
        "[1,2,3]",
        R"("just a string")",
        R"({"op":"fly"})",
        R"({"data":"0a"})",
        R"({"op":"input"})",
        R"({"op":"input","data":"0a0"})",
        R"({"op":"input","data":"zz"})",
        R"({"op":"input","data":"0a 01"})",
        R"({"op":"input","data":""})",
        R"({"op":"input","data":10})",
        R"({"op":"notify","uuid":"FFF1","data":"9c31"})",
        kAttachKind6, // already attached
        R"({"op":"attach","link":"usb","vendorId":70000,"productId":1,"manufacturer":"Nuvel","usagePage":65283})",
        R"({"op":"attach","link":"usb","vendorId":1.5,"productId":1,"manufacturer":"Nuvel","usagePage":65283})",
        R"({"op":"attach","link":"serial"})",
        QByteArray(VirtualDeviceConnection::kMaxLineLength + 4096, 'x'),
        "",
    };
    for (const QByteArray &line : bad)
        device.sendLine(line);
    // A valid input after all the bad lines proves the connection kept parsing. It must be the
    // only report.
    device.sendLine(inputLine("0a000000002100"));
    ASSERT_TRUE(waitUntil([&] { return !m_inputs.empty(); }));
    EXPECT_EQ(m_inputs.size(), 1u);
    EXPECT_EQ(m_inputs[0].second, QByteArray::fromHex("0a000000002100"));
    EXPECT_TRUE(m_removed.isEmpty());
    // The repeated attach neither matched a second device nor replaced the first.
    EXPECT_EQ(m_matched.size(), 1u);
    EXPECT_EQ(device.socket().state(), QLocalSocket::ConnectedState);
}

TEST_F(VirtualHidBusTest, OverlongLineArrivingInPiecesIsDroppedUpToItsNewline) {
    m_bus->start();
    TestDevice device(m_path);
    const HidBus::DeviceId id = attach(device);
    ASSERT_EQ(m_bus->open(id), HidBus::OpenResult::Opened);
    // A line that looks valid at its start but never ends within the limit.
    device.send(R"({"op":"input","data":")");
    // Six chunks of 262144 bytes, 1572864 in all, so the line passes the limit while still
    // unfinished. The reader must then discard it up to its newline.
    const QByteArray chunk(256 * 1024, 'a');
    for (int i = 0; i < 6; ++i)
        device.send(chunk);
    device.send("\"}\n");
    // This line must still parse, so the discard has to stop exactly at the overlong line's
    // newline.
    device.sendLine(inputLine("0a01"));
    // A larger timeout, because the megabytes of filler must pass through the socket first.
    ASSERT_TRUE(waitUntil([&] { return !m_inputs.empty(); }, 10000));
    EXPECT_EQ(m_inputs.size(), 1u);
    EXPECT_EQ(m_inputs[0].second, QByteArray::fromHex("0a01"));
}

TEST_F(VirtualHidBusTest, ManyDevicesAreKeptApart) {
    m_bus->start();
    constexpr int kDevices = 12;
    std::vector<std::unique_ptr<TestDevice>> devices;
    std::vector<HidBus::DeviceId> ids;
    // Devices attach one after another, each waiting for its match, so ids[i] belongs to
    // devices[i].
    for (int i = 0; i < kDevices; ++i) {
        devices.push_back(std::make_unique<TestDevice>(m_path));
        ids.push_back(attach(*devices.back()));
        ASSERT_EQ(m_bus->open(ids.back()), HidBus::OpenResult::Opened);
    }
    EXPECT_EQ(std::set<HidBus::DeviceId>(ids.begin(), ids.end()).size(), size_t(kDevices));
    for (int i = 0; i < kDevices; ++i)
        devices[i]->sendLine(inputLine(QByteArray::number(0x10 + i, 16).constData()));
    ASSERT_TRUE(waitUntil([&] { return m_inputs.size() == size_t(kDevices); }));
    // Arrival order across connections is not fixed, so each report is matched to its device
    // through its id.
    for (const auto &[id, report] : m_inputs) {
        const auto index = std::find(ids.begin(), ids.end(), id) - ids.begin();
        EXPECT_EQ(report, QByteArray(1, char(0x10 + index)));
    }

    ASSERT_TRUE(m_bus->sendOutputReport(ids[3], QByteArray::fromHex("0a05a10028030000")));
    ASSERT_TRUE(waitUntil([&] { return devices[3]->messages().size() == 1; }));
    devices[5]->close();
    ASSERT_TRUE(waitUntil([&] { return !m_removed.isEmpty(); }));
    EXPECT_EQ(m_removed, QList<HidBus::DeviceId>{ids[5]});
    // Only device 3, the target of the output report, received anything.
    for (int i = 0; i < kDevices; ++i) {
        if (i != 3) {
            EXPECT_TRUE(devices[i]->messages().isEmpty()) << i;
        }
    }
}

TEST_F(VirtualHidBusTest, DisconnectMidLineIsARemoval) {
    m_bus->start();
    TestDevice device(m_path);
    const HidBus::DeviceId id = attach(device);
    ASSERT_EQ(m_bus->open(id), HidBus::OpenResult::Opened);
    // One complete input line, then a line cut before its closing quote and newline, after which
    // the socket closes.
    device.send(inputLine("0a01") + "\n" + R"({"op":"input","data":"0a02)");
    device.close();
    ASSERT_TRUE(waitUntil([&] { return !m_removed.isEmpty(); }));
    EXPECT_EQ(m_removed, QList<HidBus::DeviceId>{id});
    ASSERT_EQ(m_inputs.size(), 1u); // the complete line counts, the cut one does not
    EXPECT_EQ(m_inputs[0].second, QByteArray::fromHex("0a01"));
}

TEST_F(VirtualHidBusTest, BleAttachGoesToItsOwnSignalNotToTheHidBus) {
    m_bus->start();
    QSignalSpy ble(m_server.get(), &VirtualDeviceServer::bleAttached);
    QSignalSpy notify(m_server.get(), &VirtualDeviceServer::bleNotify);
    TestDevice device(m_path);
    ASSERT_TRUE(device.connected());
    device.sendLine(R"({"op":"attach","link":"ble","name":"Kestro-01","services":["FFF0"],)"
                    R"("characteristics":[{"uuid":"0783B03E-8535-B5A0-7140-A304D2495CB8",)"
                    R"("properties":["notify","write-without-response"]}]})");
    device.sendLine(R"({"op":"notify","uuid":"0783B03E-8535-B5A0-7140-A304D2495CB8","data":"9c31"})");
    ASSERT_TRUE(waitUntil([&] { return notify.count() == 1; }));
    ASSERT_EQ(ble.count(), 1);
    // Argument 0 of bleAttached is the connection id and argument 1 the parsed device. Argument 2
    // of bleNotify is the decoded data.
    const auto bleDevice = ble.at(0).at(1).value<VirtualDeviceProtocol::BleDevice>();
    EXPECT_EQ(bleDevice.name, QStringLiteral("Kestro-01"));
    EXPECT_EQ(bleDevice.services, QStringList{"FFF0"});
    ASSERT_EQ(bleDevice.characteristics.size(), 1);
    EXPECT_EQ(bleDevice.characteristics[0].properties, (QStringList{"notify", "write-without-response"}));
    EXPECT_EQ(notify.at(0).at(2).toByteArray(), QByteArray::fromHex("9c31"));
    // BLE attaches never reach the HID bus.
    EXPECT_TRUE(m_matched.empty());

    const auto connection = ble.at(0).at(0).value<VirtualDeviceServer::ConnectionId>();
    // Writes go by connection id and characteristic UUID. The last argument, false, becomes
    // withResponse false in the JSON the device receives.
    ASSERT_TRUE(m_server->sendBleWrite(connection, "FFF2", QByteArray::fromHex("0f04a00000"), false));
    ASSERT_TRUE(waitUntil([&] { return !device.messages().isEmpty(); }));
    EXPECT_EQ(device.messages()[0].value("op").toString(), QStringLiteral("write"));
    EXPECT_EQ(device.messages()[0].value("data").toString(), QStringLiteral("0f04a00000"));
    // toBool(true) defaults to true, so a missing field would fail this check too.
    EXPECT_EQ(device.messages()[0].value("withResponse").toBool(true), false);
}

TEST(VirtualDeviceServer, SocketIsPrivateAndStaleFilesAreReplaced) {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("tarvo"));
    const QString path = folder + QStringLiteral("/devices.sock");

    // Built by hand so a socket file can be bound later with no listener on it.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof(address.sun_path));

    {
        VirtualDeviceServer server(path);
        ASSERT_TRUE(server.listen());
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        // Owner-only permissions, 0600 on the socket and 0700 on the folder created to hold it.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);

        VirtualDeviceServer second(path); // a live server is not taken over
        // A second server on the same path must not unlink a socket that has a live listener.
        EXPECT_FALSE(second.listen());
    }
    EXPECT_FALSE(QFileInfo::exists(path)); // removed on a clean exit

    // A socket file left behind by a run that crashed: bound, nobody listening, never removed.
    const int leftover = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file. Closing without listen leaves a file that nothing accepts on.
    ASSERT_EQ(::bind(leftover, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(leftover);
    ASSERT_TRUE(QFileInfo::exists(path));
    VirtualDeviceServer replacing(path);
    // A stale socket file is replaced, and a client can then connect to the new server.
    EXPECT_TRUE(replacing.listen());
    TestDevice device(path);
    EXPECT_TRUE(device.connected());
}

TEST(VirtualDeviceServer, RefusesToReplaceAFileThatIsNotASocket) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    VirtualDeviceServer server(path);
    // listen refuses instead of deleting a regular file at the path, and the file's contents
    // survive.
    EXPECT_FALSE(server.listen());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
}

TEST(VirtualDeviceServer, DefaultPathIsInTheRuntimeFolder) {
    // The default path sits in a subfolder of XDG_RUNTIME_DIR.
    EXPECT_EQ(VirtualDeviceServer::defaultSocketPath(),
              qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/tarvo/devices.sock"));
}

} // namespace
