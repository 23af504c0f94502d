/*
 * Turns one text line into a SimCommand. parse splits off the command name and hands the rest to
 * that command's parser, which checks every number against a range and fills in the fields; any
 * failure sets error and returns no command. attach and device take key=value options and reject
 * keys they do not know, while stream and wait-output split their text so that quoted words stay
 * together. Blank lines and # comments give a default command. setUpdateAnswers checks the
 * Bluetooth update options, and usage holds the help text.
 */
#include "SimCommand.h"

#include "BleProfile.h"
#include "FirmwareUpdateDevice.h"
#include "ReceiverKinds.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace {

// key=value words after the command name; false (with error set) on a word without "=".
bool readOptions(const QStringList &words, QMap<QString, QString> &options, QString *error) {
    for (const QString &word : words) {
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        // Rejects words without "=" and words starting with "=", which would have an empty key. A
        // repeated key overwrites the earlier one, so "kind=1 kind=2" means kind 2.
        if (equals <= 0) {
            *error = QStringLiteral("expected key=value, got \"%1\"").arg(word);
            return false;
        }
        options.insert(word.left(equals), word.mid(equals + 1));
    }
    return true;
}

std::optional<uint> number(const QString &text, int base, uint max, const QString &what, QString *error) {
    bool ok = false;
    const uint value = text.toUInt(&ok, base);
    // Bad digits and values above max give the same message; max is printed in the same base, such
    // as "vid must be a number from 0 to ffff (hex)".
    if (!ok || value > max) {
        *error = QStringLiteral("%1 must be a number from 0 to %2%3, got \"%4\"")
                     .arg(what)
                     .arg(max, 0, base)
                     .arg(base == 16 ? QStringLiteral(" (hex)") : QString(), text);
        return std::nullopt;
    }
    return value;
}

bool rejectUnknown(const QMap<QString, QString> &options, const QStringList &known, QString *error) {
    for (const QString &key : options.keys()) {
        if (!known.contains(key)) {
            *error = QStringLiteral("unknown option \"%1\" (known: %2)")
                         .arg(key, known.join(QStringLiteral(", ")));
            return false;
        }
    }
    return true;
}

bool parseBleAttach(const QStringList &words, SimCommand &command, QString *error) {
    QMap<QString, QString> options;
    // Only name, update and rebase are accepted after "attach ble".
    if (!readOptions(words, options, error) || !rejectUnknown(options, {"name", "update", "rebase"}, error))
        return false;
    command.ble = true;
    command.bleName = options.value("name", BleProfile::kDefaultName);
    // Unset options default to update=ok and rebase=0, and both are checked there.
    return command.setUpdateAnswers(options.value("update", "ok"), options.value("rebase", "0"), error);
}

bool parseAttach(const QStringList &words, SimCommand &command, QString *error) {
    // "ble" is recognised only as the first word; anywhere else it fails as a word without "=".
    if (!words.isEmpty() && words.first() == "ble")
        return parseBleAttach(words.mid(1), command, error);
    QMap<QString, QString> options;
    if (!readOptions(words, options, error) ||
        !rejectUnknown(options, {"kind", "vid", "pid", "manufacturer", "usage-page"}, error))
        return false;
    if (options.contains("kind")) {
        const auto kind = number(options.value("kind"), 10, 99, "kind", error);
        if (!kind)
            return false;
        // number lets kinds up to 99 through, but only kinds in the receiver table are accepted
        // here.
        const auto receiver = ReceiverKinds::byKind(static_cast<int>(*kind));
        if (!receiver) {
            *error = QStringLiteral("no receiver of kind %1 (kinds 1 to 7)").arg(*kind);
            return false;
        }
        command.vendorId = receiver->vendorId;
        command.productId = receiver->productId;
    }
    if (options.contains("vid") || options.contains("pid")) {
        // When only one of vid and pid is given, the other keeps the value from kind (or the
        // command's default), turned into hex so it parses back. Example: "attach kind=3 pid=CA06"
        // keeps vendor ABC8 from kind 3 and ends as ABC8:CA06.
        const auto vid =
            number(options.value("vid", QString::number(command.vendorId, 16)), 16, 0xFFFF, "vid", error);
        // pid is parsed only if vid succeeded, so error keeps the first failure.
        const auto pid = vid ? number(options.value("pid", QString::number(command.productId, 16)), 16,
                                      0xFFFF, "pid", error)
                             : std::nullopt;
        if (!pid)
            return false;
        command.vendorId = static_cast<quint16>(*vid);
        command.productId = static_cast<quint16>(*pid);
    } else if (!options.contains("kind")) {
        *error = QStringLiteral("attach needs kind=N or vid=HEX pid=HEX");
        return false;
    }
    // The kind always comes from the final IDs, so the earlier example ends up as kind 4, and a
    // pair the table lacks gives 0.
    command.kind = ReceiverKinds::kindOf(command.vendorId, command.productId);
    if (options.contains("manufacturer"))
        command.manufacturer = options.value("manufacturer");
    if (options.contains("usage-page")) {
        const auto page = number(options.value("usage-page"), 16, 0xFFFF, "usage-page", error);
        if (!page)
            return false;
        command.usagePage = static_cast<quint16>(*page);
    }
    return true;
}

bool parseDevice(const QStringList &words, SimCommand &command, QString *error) {
    QMap<QString, QString> options;
    if (!readOptions(words, options, error) ||
        !rejectUnknown(options, {"battery", "dpi", "led", "type", "devnum", "sn", "state", "key", "version"},
                       error))
        return false;
    struct Field {
        const char *key;
        quint8 *target;
        uint max;
    };
    DeviceReport &report = command.report;
    // Each field has its own upper bound, with type limited to 0..15; fields not given keep the
    // report's current values.
    const Field fields[] = {
        {"battery", &report.battery, 255},
        {"dpi", &report.dpi, 255},
        {"led", &report.led, 255},
        {"type", &report.type, 15},
        {"devnum", &report.deviceNumber, 255},
        {"state", &report.state, 255},
        {"key", &report.key, 255},
        {"version", &report.version, 255},
    };
    for (const Field &field : fields) {
        if (!options.contains(field.key))
            continue;
        const auto value = number(options.value(field.key), 10, field.max, field.key, error);
        if (!value)
            return false;
        *field.target = static_cast<quint8>(*value);
    }
    if (options.contains("sn")) {
        // Exactly 12 hex digits, so fromHex yields exactly the 6 bytes copied below.
        static const QRegularExpression twelveHex(QStringLiteral("^[0-9A-Fa-f]{12}$"));
        const QString sn = options.value("sn");
        if (!twelveHex.match(sn).hasMatch()) {
            *error = QStringLiteral("sn must be 12 hex digits (6 bytes), got \"%1\"").arg(sn);
            return false;
        }
        const QByteArray bytes = QByteArray::fromHex(sn.toLatin1());
        for (int i = 0; i < 6; ++i)
            report.serial[i] = static_cast<quint8>(bytes[i]);
    }
    return true;
}

// Splits on whitespace, keeping "quoted words" together (without their quotes).
QStringList splitWords(const QString &line) {
    QStringList words;
    // Each match is either a quoted run, with the quotes dropped, or a run of non-space
    // characters. An unclosed quote stays in the word it starts.
    static const QRegularExpression word(QStringLiteral(R"re("([^"]*)"|(\S+))re"));
    for (const auto &match : word.globalMatch(line))
        words << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
    return words;
}

bool parseWaitOutput(const QString &rest, SimCommand &command, QString *error) {
    QStringList words = splitWords(rest);
    command.milliseconds = SimCommand::kDefaultWaitMs;
    if (words.size() > 1) {
        bool isNumber = false;
        const int timeout = words.last().toInt(&isNumber);
        // "set DPI 46" ends in its own number; the timeout, if any, follows it.
        const QString withoutLast = QStringList(words.mid(0, words.size() - 1)).join(QLatin1Char(' '));
        if (isNumber && timeout >= 0 &&
            withoutLast.compare(QStringLiteral("set DPI"), Qt::CaseInsensitive) != 0) {
            command.milliseconds = timeout;
            words.removeLast();
        }
    }
    command.name = words.join(QLatin1Char(' '));
    if (command.name.isEmpty()) {
        *error = QStringLiteral("wait-output needs a frame name, e.g. wait-output request device info");
        return false;
    }
    return true;
}

} // namespace

bool SimCommand::setUpdateAnswers(const QString &mode, const QString &rebase, QString *error) {
    // Maps each failure mode to the update opcode the mouse should fail at; ok and silent are not
    // listed, so they map to 0.
    static const QMap<QString, quint8> failures{{"fail-base", FirmwareUpdateDevice::kBaseAddress},
                                                {"fail-erase", FirmwareUpdateDevice::kErase},
                                                {"fail-write", FirmwareUpdateDevice::kWrite},
                                                {"fail-reboot", FirmwareUpdateDevice::kReboot}};
    if (mode != QLatin1String("ok") && mode != QLatin1String("silent") && !failures.contains(mode)) {
        *error = QStringLiteral("update must be ok, silent, fail-base, fail-erase, fail-write or "
                                "fail-reboot, got \"%1\"")
                     .arg(mode);
        return false;
    }
    // rebase accepts 0 to 20 unusable base addresses.
    const auto count = number(rebase, 10, 20, "rebase", error);
    if (!count)
        return false;
    // 0 means that no step fails.
    updateFailOpcode = failures.value(mode, 0);
    updateSilent = mode == QLatin1String("silent");
    updateRebase = int(*count);
    return true;
}

std::optional<SimCommand> SimCommand::parse(const QString &line, QString *error) {
    SimCommand command;
    const QString trimmed = line.trimmed();
    // Blank lines and comments are not errors; they return a default-constructed command.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
        return command;
    const qsizetype space = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
    const QString name = space < 0 ? trimmed : trimmed.left(space);
    const QString rest = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
    // Plain whitespace split; stream and wait-output split rest again with splitWords so that
    // quoted text stays whole.
    const QStringList words = rest.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);

    const auto noArguments = [&](SimCommand::Type type) -> std::optional<SimCommand> {
        if (!words.isEmpty()) {
            *error = QStringLiteral("%1 takes no arguments").arg(name);
            return std::nullopt;
        }
        command.type = type;
        return command;
    };
    const auto code = [&]() -> std::optional<SimCommand> {
        if (words.size() != 1) {
            *error = QStringLiteral("%1 needs one key code").arg(name);
            return std::nullopt;
        }
        // press, release and key all become a Key command with a decimal code from 0 to 255 and a
        // key report built for it.
        const auto value = number(words[0], 10, 255, "key code", error);
        if (!value)
            return std::nullopt;
        command.type = Type::Key;
        command.code = static_cast<int>(*value);
        command.report = DeviceReport::keyEvent(static_cast<quint8>(*value));
        return command;
    };

    if (name == "attach") {
        command.type = Type::Attach;
        return parseAttach(words, command, error) ? std::optional(command) : std::nullopt;
    }
    if (name == "device") {
        command.type = Type::Device;
        return parseDevice(words, command, error) ? std::optional(command) : std::nullopt;
    }
    if (name == "press" || name == "release" || name == "key")
        return code();
    if (name == "stream") {
        const QStringList parts = splitWords(rest);
        if (parts.isEmpty()) {
            *error = QStringLiteral("stream needs a file");
            return std::nullopt;
        }
        command.type = Type::Stream;
        command.path = parts[0];
        // After the path only "fast" and "frames=N" are allowed; a path with spaces must be
        // quoted.
        for (const QString &option : parts.mid(1)) {
            if (option == "fast") {
                command.fast = true;
            } else if (option.startsWith("frames=")) {
                const auto frames =
                    number(option.mid(7), 10, BleProfile::kMaxFramesPerNotification, "frames", error);
                // number accepts 0, so zero is rejected here with the range message.
                if (!frames || *frames == 0) {
                    *error = QStringLiteral("frames must be 1 to %1 (2 at most for a receiver)")
                                 .arg(BleProfile::kMaxFramesPerNotification);
                    return std::nullopt;
                }
                command.framesPerReport = static_cast<int>(*frames);
            } else {
                *error = QStringLiteral("unknown stream option \"%1\"").arg(option);
                return std::nullopt;
            }
        }
        return command;
    }
    if (name == "wait-output") {
        command.type = Type::WaitOutput;
        return parseWaitOutput(rest, command, error) ? std::optional(command) : std::nullopt;
    }
    if (name == "sleep-ms") {
        // The number is parsed only for exactly one word. If that parse fails, number has already
        // set the message, so error is set here only when the word count is wrong.
        const auto value =
            words.size() == 1 ? number(words[0], 10, 3'600'000, "sleep-ms", error) : std::nullopt;
        if (!value) {
            if (words.size() != 1)
                *error = QStringLiteral("sleep-ms needs a number of milliseconds");
            return std::nullopt;
        }
        command.type = Type::SleepMs;
        command.milliseconds = static_cast<int>(*value);
        return command;
    }
    if (name == "detach")
        return noArguments(Type::Detach);
    // quit and exit are the same command.
    if (name == "quit" || name == "exit")
        return noArguments(Type::Quit);
    if (name == "help")
        return noArguments(Type::Help);
    *error = QStringLiteral("unknown command \"%1\" (try help)").arg(name);
    return std::nullopt;
}

// Plain text, separate from the parsers, so a new command or option has to be added here by hand.
QString SimCommand::usage() {
    return QStringLiteral(
        "Commands (one per line):\n"
        "  attach kind=N                 attach a receiver of kind 1 to 7\n"
        "  attach vid=HEX pid=HEX [manufacturer=TEXT] [usage-page=HEX]\n"
        "                                attach any HID interface (defaults: Nuvel, ff03)\n"
        "  attach ble [name=TEXT]        attach a Bluetooth mouse (service FFF0); done once the\n"
        "                                application subscribes to its data characteristic\n"
        "      [update=MODE] [rebase=N]  how it answers a firmware update: ok (default), silent,\n"
        "                                fail-base, fail-erase, fail-write or fail-reboot; rebase\n"
        "                                offers N unusable base addresses first\n"
        "  device battery=N dpi=N led=N type=N devnum=N sn=12HEX [state=N] [key=N] [version=N]\n"
        "                                send a device report (state 1 = mouse connected);\n"
        "                                over Bluetooth the device-information notification\n"
        "  press CODE | release CODE     send a key code (e.g. press 33, release 34); over\n"
        "                                Bluetooth an event code (press 21, release 22), and a\n"
        "                                release is followed by the mouse's last audio packet\n"
        "  stream FILE [fast] [frames=N] send 16 kHz s16 mono audio (raw or WAV) as SBC audio\n"
        "                                reports at real-time pace (fast: all at once;\n"
        "                                frames: 32-byte SBC frames per report, 1 or 2; per\n"
        "                                Bluetooth notification 1 to 16, default 2)\n"
        "  wait-output NAME [TIMEOUT-MS] wait for a frame from the application, e.g.\n"
        "                                wait-output request device info 3000\n"
        "                                wait-output \"set DPI 46\" 3000\n"
        "                                (names: request device info, set DPI N, paste Command+V,\n"
        "                                paste Control+V, Return, unknown; over Bluetooth also\n"
        "                                set URL state N)\n"
        "  sleep-ms N                    pause\n"
        "  detach                        remove the receiver or the mouse\n"
        "  quit                          detach and exit\n");
}
