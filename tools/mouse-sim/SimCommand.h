#pragma once

#include "DeviceReport.h"

#include <QString>
#include <optional>

// One simulator command, from a script line or from stdin:
//   attach kind=N | attach vid=HEX pid=HEX [manufacturer=TEXT] [usage-page=HEX]
//   attach ble [name=TEXT] [update=ok|silent|fail-base|fail-erase|fail-write|fail-reboot] [rebase=N]
//   device battery=N dpi=N led=N type=N devnum=N sn=12HEX [state=N] [key=N] [version=N]
//   press CODE | release CODE
//   stream FILE [fast] [frames=N]
//   wait-output NAME [TIMEOUT-MS]      (NAME may be quoted: wait-output "set DPI 46" 3000)
//   sleep-ms N | detach | quit | help
// Blank lines and lines starting with # are no commands.
struct SimCommand {
    enum class Type { None, Attach, Device, Key, Stream, WaitOutput, SleepMs, Detach, Quit, Help };

    static constexpr int kDefaultWaitMs = 5000;
    static constexpr int kDefaultFramesPerReport = 2;

    Type type = Type::None;

    // Attach
    quint16 vendorId = 0;
    quint16 productId = 0;
    int kind = 0;
    QString manufacturer = QStringLiteral("Nuvel");
    quint16 usagePage = 0xFF03;
    bool ble = false; // a Bluetooth mouse instead of a receiver
    QString bleName;
    // How the Bluetooth mouse answers a firmware update: the opcode it fails (0 none), whether
    // it stays silent, and how many unusable base addresses it offers first.
    quint8 updateFailOpcode = 0;
    bool updateSilent = false;
    int updateRebase = 0;

    // Key: the code as typed (a receiver key code, or a Bluetooth event code)
    int code = 0;

    // Device and Key
    DeviceReport report;

    // Stream
    QString path;
    bool fast = false;
    int framesPerReport = kDefaultFramesPerReport;

    // WaitOutput, SleepMs
    QString name;
    int milliseconds = 0;

    static std::optional<SimCommand> parse(const QString &line, QString *error);
    // Sets the update answers from the update= and rebase= texts.
    bool setUpdateAnswers(const QString &mode, const QString &rebase, QString *error);
    static QString usage();
};
