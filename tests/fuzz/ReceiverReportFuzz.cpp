// Drives the receiver manager through a fake bus with a script read from the fuzz input:
// interfaces come and go, arbitrary input reports of any length arrive, commands are sent
// and timers fire. The manager must never crash or read past a report, pass on a key code of
// 0 or the same code twice in a row on one connection, or deliver empty or odd-sized PCM.
#include "FakeHidBus.h"
#include "FuzzSeeds.h"
#include "ManualScheduler.h"
#include "SbcFrames.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QDir>
#include <QLoggingCategory>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Ids {
    quint16 vid, pid;
};
constexpr Ids kReceivers[] = {{0x5698, 0x8723}, {0xB75C, 0xA217}, {0xABC8, 0xCA05}, {0x6007, 0x0930},
                              {0x25A7, 0x1064}, {0xABC8, 0xCA01}, {0xABC6, 0xCB01}, {0x1234, 0x5678}};

// Script opcodes, one byte each, followed by their operands.
enum Op : uint8_t { Attach, Detach, Input, DeviceReport, Command, Tick, OpCount };

class Script {
public:
    Script(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    uint8_t byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    QByteArray bytes(size_t wanted) {
        const size_t n = std::min(wanted, m_size - m_pos);
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(n));
        m_pos += n;
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

MVUserInfoData *g_prefs = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Preferences go to a private folder, on tmpfs when there is one: every record setter
    // syncs the store, and a disk sync per run would starve the fuzzer.
    const QString tmpfs = QStringLiteral("/dev/shm");
    static QTemporaryDir dir((QDir(tmpfs).exists() ? tmpfs : QDir::tempPath()) +
                             QStringLiteral("/tarvo-fuzz-XXXXXX"));
    static QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    QLoggingCategory::setFilterRules(QStringLiteral("tarvo.receiver=false"));
    static MVUserInfoData prefs(&store);
    g_prefs = &prefs;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (!g_prefs)
        LLVMFuzzerInitialize(nullptr, nullptr);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    FakeHidBus bus;
    NotificationCenter center;
    MVHidapiManager manager(bus, scheduler, *g_prefs, SBCUtil::shareInstance(), center);

    qint64 lastCode = 0;
    manager.setCallbackBlock([&](bool flag, qint64 code) {
        if (!flag || code <= 0 || code > 0xFF || code == lastCode)
            std::abort();
        lastCode = code;
    });
    manager.setPcmCallBack([](const QByteArray &pcm, bool) {
        if (pcm.isEmpty() || pcm.size() % 2 != 0)
            std::abort();
    });

    Script script(data, size);
    while (!script.atEnd()) {
        switch (script.byte() % OpCount) {
        case Attach: {
            // A new connection may repeat the code the last one ended with.
            lastCode = 0;
            const uint8_t b = script.byte();
            const Ids ids = kReceivers[(b >> 2) % std::size(kReceivers)];
            const quint16 page = (b & 0x80) ? 0x0001 : 0xFF03;
            bus.setOpenResult(b & 3,
                              (b & 0x40) ? HidBus::OpenResult::PermissionDenied : HidBus::OpenResult::Opened);
            bus.attach(b & 3,
                       FakeHidBus::receiver(ids.vid, ids.pid, page,
                                            b == 0xFF ? QStringLiteral("Other") : QStringLiteral("Nuvel")));
            break;
        }
        case Detach:
            lastCode = 0;
            bus.detach(script.byte() & 3);
            break;
        case Input: {
            const uint8_t id = script.byte() & 3;
            const size_t length = (size_t(script.byte()) | size_t(script.byte()) << 8) % 4097;
            bus.input(id, script.bytes(length));
            break;
        }
        case DeviceReport:
            bus.input(script.byte() & 3, QByteArray(1, '\x0a') + script.bytes(15));
            break;
        case Command: {
            const uint8_t b = script.byte();
            switch (b % 5) {
            case 0:
                manager.initDeviceInfo();
                break;
            case 1:
                manager.hidRequestWriteDpiNum(b, [](bool) {});
                break;
            case 2:
                manager.hidRequestWriteCmd(b);
                break;
            case 3:
                manager.sendEnterClick();
                break;
            default:
                manager.sendHidData(script.bytes(b % 12), [](bool) {});
                break;
            }
            bus.setSendResult(b & 0x80);
            break;
        }
        default:
            manager.setTheLastPcmPack(script.byte() & 1);
            scheduler.advance(1000);
            break;
        }
    }
    return 0;
}

std::vector<std::string> tarvoFuzzSeeds() {
    const auto op = [](std::initializer_list<uint8_t> bytes) {
        return std::string(bytes.begin(), bytes.end());
    };
    const QByteArray frames = SbcFrames::toneFrames(2);
    const std::string audio = op({Input, 0, uint8_t(frames.size()), 0}) + frames.toStdString();
    const std::string attach = op({Attach, 5 << 2});
    const std::string report =
        op({DeviceReport, 0, 1, 0, 80, 2, 0x21, 1, 0x32, 0, 0x10, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc});
    return {
        attach + report + audio + op({Tick, 1}) + audio + op({Detach, 0}),
        attach + op({Attach, 0x81}) + report + op({Command, 2, Command, 1, Detach, 1}) + report,
        attach + op({Input, 0, 16, 0}) + std::string(16, '\x0a') + op({Input, 0, 15, 0}) +
            std::string(15, '\x0a'),
    };
}
