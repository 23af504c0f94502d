// Feeds arbitrary notification values to the Bluetooth event parser: classification, audio
// decoding and device information.
#include "FuzzSeeds.h"
#include "ManualScheduler.h"
#include "SbcFrames.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLETool.h"

#include <QSettings>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

// Every object is static, so one preference store, scheduler and parser live for the whole process
// and each input runs against the state the earlier inputs left behind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static QTemporaryDir dir;
    static QSettings store(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
    static MVUserInfoData prefs(&store);
    static ManualClock clock;
    static ManualScheduler scheduler(clock);
    static NotificationCenter center;
    // The last collaborator is a callback that ignores whatever byte array it is given.
    static BLETool tool(BLETool::Collaborators{prefs, center, scheduler, [](const QByteArray &) {}});
    // The callbacks are installed inside a static initializer, so they are set once and not again
    // on every input.
    static bool installed = [] {
        tool.blePcmAudioCallBack([](const QByteArray &pcm, bool) {
            // Traps on any PCM buffer with an odd byte count, for example 5 bytes.
            if (pcm.size() % 2)
                __builtin_trap();
        });
        tool.bleEventCallBack([](qint32 code, const QString &, const QByteArray &) {
            if (code < 0)
                __builtin_trap();
        });
        return true;
    }();
    (void)installed;

    const QByteArray value(reinterpret_cast<const char *>(data), qsizetype(size));
    // Every other input starts from an empty record, so device information is parsed again.
    if (size % 2)
        prefs.mouseInfoItem()->setSn(QString());
    // Only crash-freedom and the two callback checks are tested here; the return value is not
    // looked at.
    tool.eventTypeConvertDataToHexStr(value);
    // Moving the manual clock on by the notification delay lets work that the parse scheduled with
    // that delay run within the same input, before the next input arrives.
    scheduler.advance(BLETool::kDpiNotificationDelayMs);
    return 0;
}

// The seeds are two SBC tone frames and three hex notifications, which give the mutator valid
// starting shapes.
std::vector<std::string> tarvoFuzzSeeds() {
    const auto bytes = [](const QByteArray &value) { return value.toStdString(); };
    return {
        bytes(SbcFrames::toneFrames(2)),
        bytes(QByteArray::fromHex("0a0000504600013b0750123456789abc")),
        bytes(QByteArray::fromHex("0f0000000021")),
        bytes(QByteArray::fromHex("0f0000000022")),
    };
}
