// tarvo-mouse-sim: a virtual voice mouse, behind a receiver or over Bluetooth, on Tarvo's virtual
// device socket.
#include "BleProfile.h"
#include "MouseSimulator.h"
#include "SimCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Returns the socket path: the TARVO_VIRTUAL_DEVICES variable when it is set and non-empty,
// otherwise the runtime directory plus "/tarvo/devices.sock".
QString defaultSocketPath() {
    const QString fromEnvironment = qEnvironmentVariable("TARVO_VIRTUAL_DEVICES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
           QStringLiteral("/tarvo/devices.sock");
}

// Writes the message to stderr, prefixed with the program name and ended with a newline.
void printError(const QString &message) {
    std::fputs(qPrintable(QStringLiteral("tarvo-mouse-sim: %1\n").arg(message)), stderr);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarvo-mouse-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("A virtual voice mouse for Tarvo, behind a receiver or over Bluetooth (--ble).\n"
                       "Connects to the virtual device socket of\n"
                       "`tarvo --virtual-devices`, runs commands from --script or from stdin (one per line)\n"
                       "and prints every frame the application sends, by name.\n\n") +
        SimCommand::usage() +
        QStringLiteral("\nExit codes: 0 done, 1 bad command or script, 2 cannot connect or connection lost,\n"
                       "3 a wait-output timed out, 4 an audio file could not be streamed."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption socketOption(
        {QStringLiteral("s"), QStringLiteral("socket")},
        QStringLiteral("The virtual device socket (default: $TARVO_VIRTUAL_DEVICES, else "
                       "$XDG_RUNTIME_DIR/tarvo/devices.sock)."),
        QStringLiteral("path"));
    const QCommandLineOption scriptOption(QStringLiteral("script"),
                                          QStringLiteral("Run the commands of this file, then exit."),
                                          QStringLiteral("file"));
    const QCommandLineOption kindOption(QStringLiteral("kind"),
                                        QStringLiteral("Attach a receiver of this kind (1 to 7) at once."),
                                        QStringLiteral("n"));
    const QCommandLineOption vidOption(
        QStringLiteral("vid"), QStringLiteral("Attach with this vendor ID (hex)."), QStringLiteral("hex"));
    const QCommandLineOption pidOption(
        QStringLiteral("pid"), QStringLiteral("Attach with this product ID (hex)."), QStringLiteral("hex"));
    const QCommandLineOption bleOption(
        QStringLiteral("ble"), QStringLiteral("Attach a Bluetooth mouse at once (instead of a receiver)."));
    const QCommandLineOption nameOption(
        QStringLiteral("name"), QStringLiteral("The Bluetooth mouse's name (default \"Voice Mouse\")."),
        QStringLiteral("text"));
    const QCommandLineOption updateOption(
        QStringLiteral("update"),
        QStringLiteral("How the Bluetooth mouse answers a firmware update: ok (default), silent, fail-base, "
                       "fail-erase, fail-write or fail-reboot."),
        QStringLiteral("mode"), QStringLiteral("ok"));
    const QCommandLineOption rebaseOption(
        QStringLiteral("rebase"),
        QStringLiteral("Offer this many unusable base addresses before the real one (default 0)."),
        QStringLiteral("n"), QStringLiteral("0"));
    parser.addOptions({socketOption, scriptOption, kindOption, vidOption, pidOption, bleOption, nameOption,
                       updateOption, rebaseOption});
    // QCommandLineParser::process handles --help and --version itself and exits on unknown
    // options, so the checks below only see valid option syntax.
    parser.process(app);

    QList<SimCommand> commands;
    QString error;
    // --ble fills in the attach command directly. Receiver options are rejected here because kind,
    // vid and pid describe a receiver, not a Bluetooth mouse.
    if (parser.isSet(bleOption)) {
        if (parser.isSet(kindOption) || parser.isSet(vidOption) || parser.isSet(pidOption)) {
            printError(QStringLiteral("--ble attaches a Bluetooth mouse; it takes no receiver kind or IDs"));
            return MouseSimulator::UsageError;
        }
        SimCommand attach;
        attach.type = SimCommand::Type::Attach;
        attach.ble = true;
        attach.bleName =
            parser.isSet(nameOption) ? parser.value(nameOption) : QString(BleProfile::kDefaultName);
        // The update and rebase options have defaults ("ok" and "0"), so setUpdateAnswers always
        // gets text even when neither option is given.
        if (!attach.setUpdateAnswers(parser.value(updateOption), parser.value(rebaseOption), &error)) {
            printError(error);
            return MouseSimulator::UsageError;
        }
        commands << attach;
    } else if (parser.isSet(kindOption) || parser.isSet(vidOption) || parser.isSet(pidOption)) {
        // Builds the same text a script line would hold, so these options follow
        // SimCommand::parse's rules and errors. For example, --kind 3 --vid 1a2b becomes "attach
        // kind=3 vid=1a2b".
        QString line = QStringLiteral("attach");
        if (parser.isSet(kindOption))
            line += QStringLiteral(" kind=") + parser.value(kindOption);
        if (parser.isSet(vidOption))
            line += QStringLiteral(" vid=") + parser.value(vidOption);
        if (parser.isSet(pidOption))
            line += QStringLiteral(" pid=") + parser.value(pidOption);
        const auto attach = SimCommand::parse(line, &error);
        if (!attach) {
            printError(error);
            return MouseSimulator::UsageError;
        }
        // The attach from the command line goes first in the list, so it runs before any script or
        // stdin command.
        commands << *attach;
    }

    const bool scripted = parser.isSet(scriptOption);
    // The whole script is parsed before connecting. The first bad line returns UsageError, and
    // nothing has been sent by then.
    if (scripted) {
        QFile script(parser.value(scriptOption));
        if (!script.open(QIODevice::ReadOnly | QIODevice::Text)) {
            printError(QStringLiteral("cannot read %1: %2").arg(script.fileName(), script.errorString()));
            return MouseSimulator::UsageError;
        }
        // Check the whole script before touching the application.
        int number = 0;
        QTextStream in(&script);
        while (!in.atEnd()) {
            // Counting starts at 1 and includes every line read, so the reported number matches
            // the line in the file.
            ++number;
            const auto command = SimCommand::parse(in.readLine(), &error);
            if (!command) {
                printError(QStringLiteral("%1:%2: %3").arg(script.fileName()).arg(number).arg(error));
                return MouseSimulator::UsageError;
            }
            commands << *command;
        }
        // A trailing Quit ends the run after the script's last command, so a script needs no quit
        // of its own.
        SimCommand quit;
        quit.type = SimCommand::Type::Quit;
        commands << quit;
    }

    // A line typed wrong does not stop an interactive run, but a piped one should still fail.
    bool hadBadLine = false;
    MouseSimulator simulator;
    // Stopping on error follows the scripted mode: a script run stops, while an interactive run
    // only records bad lines in hadBadLine.
    simulator.setStopOnError(scripted);
    // Any code other than Ok passes through unchanged. A run that finished Ok but had a bad stdin
    // line exits with UsageError instead.
    QObject::connect(&simulator, &MouseSimulator::finished, &app, [&hadBadLine](int code) {
        QCoreApplication::exit(code == MouseSimulator::Ok && hadBadLine ? MouseSimulator::UsageError : code);
    });
    const QString socketPath = parser.isSet(socketOption) ? parser.value(socketOption) : defaultSocketPath();
    // The connection is made before any command is queued. A failure returns ConnectionError
    // without entering the event loop.
    if (!simulator.connectTo(socketPath, &error)) {
        printError(error);
        return MouseSimulator::ConnectionError;
    }
    for (const SimCommand &command : commands)
        simulator.enqueue(command);

    QByteArray pending;
    // The notifier exists in both modes. In a scripted run it is disabled at once, so stdin is
    // never read.
    QSocketNotifier stdinNotifier(STDIN_FILENO, QSocketNotifier::Read);
    if (scripted) {
        stdinNotifier.setEnabled(false);
    } else {
        // The hint goes to stderr and only when stdin is a terminal, so piped input gets no
        // prompt.
        if (::isatty(STDIN_FILENO))
            printError(QStringLiteral("connected; type commands, \"help\" lists them, Ctrl+D quits"));
        QObject::connect(&stdinNotifier, &QSocketNotifier::activated, &app, [&] {
            char chunk[4096];
            const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
            // An interrupted or would-block read is skipped, and the next activation tries again.
            if (count < 0 && (errno == EINTR || errno == EAGAIN))
                return;
            // End of input or a read error disables the notifier so it stops firing. It also
            // appends a newline so a final line without one is still parsed below.
            if (count <= 0) {
                stdinNotifier.setEnabled(false);
                pending += '\n';
            } else {
                pending.append(chunk, count);
            }
            qsizetype newline;
            // Only complete lines are taken; a partial tail stays in pending for the next chunk.
            // For example, "press 5\nrel" queues "press 5" and keeps "rel".
            while ((newline = pending.indexOf('\n')) >= 0) {
                const QString line = QString::fromUtf8(pending.left(newline));
                pending.remove(0, newline + 1);
                // A bad line is reported and remembered, but later lines are still queued.
                const auto command = SimCommand::parse(line, &error);
                if (command) {
                    simulator.enqueue(*command);
                } else {
                    printError(error);
                    hadBadLine = true;
                }
            }
            // Quit is queued after the remaining lines, so they run before the simulator finishes.
            if (count <= 0) {
                SimCommand quit;
                quit.type = SimCommand::Type::Quit;
                simulator.enqueue(quit);
            }
        });
    }
    // Returns the code passed to QCoreApplication::exit by the finished handler.
    return app.exec();
}
