/*
 * Drives a virtual mouse over a local socket to the application, speaking newline-delimited JSON.
 * Commands are queued and run one at a time; each ends in commandDone, which schedules the next
 * through the event loop. Attach announces either a USB receiver or a Bluetooth mouse, and
 * reports, key events and SBC audio then go out as input or notify messages. Incoming lines are
 * named (output reports, characteristic writes, subscriptions, firmware update results) and
 * collected in m_outputs, which wait commands consume. Errors set the exit code and, with
 * m_stopOnError, replace the queue with a quit; finish emits finished at most once.
 */
#include "MouseSimulator.h"

#include "BleProfile.h"
#include "OutputReportNames.h"
#include "PcmFile.h"
#include "SbcFrameEncoder.h"
#include "firmware/FRIBinFileCheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

MouseSimulator::MouseSimulator(QObject *parent) : QObject(parent) {
    // Each printed line is flushed at once, so a process reading the output sees it without delay.
    m_print = [](const QString &text) {
        std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
        std::fflush(stdout);
    };
    connect(&m_socket, &QLocalSocket::readyRead, this, &MouseSimulator::readAvailable);
    connect(&m_socket, &QLocalSocket::disconnected, this, &MouseSimulator::handleDisconnected);
    m_waitTimer.setSingleShot(true);
    // A wait that sees no matching frame in time fails the command. The name is cleared first so
    // that a late frame cannot complete it.
    connect(&m_waitTimer, &QTimer::timeout, this, [this] {
        const QString name = m_waitName;
        m_waitName.clear();
        fail(WaitTimedOut, QStringLiteral("timed out waiting for \"%1\"").arg(name));
    });
    m_sleepTimer.setSingleShot(true);
    connect(&m_sleepTimer, &QTimer::timeout, this, &MouseSimulator::commandDone);
    m_streamTimer.setSingleShot(true);
    // Precise timing keeps each audio report close to its due time; the timer is single-shot and
    // rearmed by streamNext.
    m_streamTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_streamTimer, &QTimer::timeout, this, &MouseSimulator::streamNext);
    // Handlers are keyed by upper-case UUID, matching handleWrite, which upper-cases the incoming
    // UUID. Writes to the data characteristic become named frames that waits can match.
    m_writeHandlers.insert(BleProfile::kData, [this](const QByteArray &value, bool) {
        const QString name = BleProfile::frameName(value);
        receivedFrame(name,
                      QStringLiteral("write: %1 [%2]").arg(name, QString::fromLatin1(value.toHex(' '))));
    });
    m_writeHandlers.insert(BleProfile::kUpdateWrite,
                           [this](const QByteArray &value, bool) { handleUpdateCommand(value); });
}

bool MouseSimulator::connectTo(const QString &socketPath, QString *error) {
    // Blocks for up to 3 seconds while connecting.
    m_socket.connectToServer(socketPath);
    if (!m_socket.waitForConnected(3000)) {
        *error = QStringLiteral("cannot connect to %1: %2 (is tarvo running with --virtual-devices?)")
                     .arg(socketPath, m_socket.errorString());
        return false;
    }
    return true;
}

// Commands are dropped after finish. Running is deferred to the event loop, so commands enqueued
// in a row start in order and never inside the caller.
void MouseSimulator::enqueue(const SimCommand &command) {
    if (m_finished)
        return;
    m_queue.enqueue(command);
    if (!m_busy)
        QTimer::singleShot(0, this, &MouseSimulator::runNext);
}

// Only one command runs at a time. m_busy stays set until commandDone, which each branch either
// calls directly or leaves to a timer or an incoming frame: sleep, stream, wait, and the Bluetooth
// attach's wait for "subscribed".
void MouseSimulator::runNext() {
    if (m_busy || m_finished || m_queue.isEmpty())
        return;
    const SimCommand command = m_queue.dequeue();
    m_busy = true;
    using Type = SimCommand::Type;
    switch (command.type) {
    case Type::None:
        return commandDone();
    case Type::Help:
        m_print(SimCommand::usage());
        return commandDone();
    case Type::Attach:
        attach(command);
        if (command.ble) {
            SimCommand subscribed;
            subscribed.name = QStringLiteral("subscribed");
            subscribed.milliseconds = kBleSubscribeWaitMs;
            // A Bluetooth attach is not done until the application subscribes to the data
            // characteristic or the wait times out.
            return startWait(subscribed);
        }
        return commandDone();
    case Type::Device:
        if (requireAttached())
            sendPacket(command.report.toBytes());
        return commandDone();
    case Type::Key:
        if (requireAttached())
            sendKey(command);
        return commandDone();
    case Type::Stream:
        if (requireAttached())
            return startStream(command);
        return commandDone();
    case Type::WaitOutput:
        return startWait(command);
    case Type::SleepMs:
        m_sleepTimer.start(command.milliseconds);
        return;
    case Type::Detach:
        if (requireAttached())
            detach();
        return commandDone();
    case Type::Quit:
        m_quitting = true;
        if (m_attached)
            detach();
        // With no connection there is nothing to flush, so it finishes now; otherwise
        // handleDisconnected finishes later.
        if (m_socket.state() == QLocalSocket::UnconnectedState)
            return finish(m_exitCode);
        m_socket.disconnectFromServer(); // writes what is queued first; finishes on disconnected
        return;
    }
}

// Clears busy and schedules the next queued command, unless finished.
void MouseSimulator::commandDone() {
    m_busy = false;
    if (!m_finished && !m_queue.isEmpty())
        QTimer::singleShot(0, this, &MouseSimulator::runNext);
}

// Keeps the code of the latest error as the exit code and does not end the running command. With
// m_stopOnError, the remaining commands are replaced by a single quit.
void MouseSimulator::reportError(ExitCode code, const QString &message) {
    std::fputs(qPrintable(QStringLiteral("tarvo-mouse-sim: %1\n").arg(message)), stderr);
    m_exitCode = code;
    if (m_stopOnError) {
        m_queue.clear();
        SimCommand quit;
        quit.type = SimCommand::Type::Quit;
        m_queue.enqueue(quit);
    }
}

// Also stops a running stream so that no more reports go out after the failure, then ends the
// command.
void MouseSimulator::fail(ExitCode code, const QString &message) {
    reportError(code, message);
    m_streamTimer.stop();
    commandDone();
}

// Runs at most once, and stops every timer so that no pending wait, sleep or stream fires after
// finished is emitted.
void MouseSimulator::finish(int exitCode) {
    if (m_finished)
        return;
    m_finished = true;
    m_busy = false;
    m_waitTimer.stop();
    m_sleepTimer.stop();
    m_streamTimer.stop();
    emit finished(exitCode);
}

// One compact JSON object per line. When not connected, nothing is written and the method returns
// false.
bool MouseSimulator::send(const QJsonObject &object) {
    if (m_socket.state() != QLocalSocket::ConnectedState)
        return false;
    m_socket.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    return true;
}

bool MouseSimulator::requireAttached() {
    if (m_attached)
        return true;
    reportError(UsageError, QStringLiteral("attach a receiver first"));
    return false;
}

// Attaching again first detaches. Frames seen so far are forgotten, so a wait cannot match output
// meant for the previous device.
void MouseSimulator::attach(const SimCommand &command) {
    if (m_attached)
        detach(); // the application takes one attach per connection at a time
    m_outputs.clear();
    m_ble = command.ble;
    if (m_ble) {
        send({{"op", "attach"},
              {"link", "ble"},
              {"name", command.bleName},
              {"services", QJsonArray{QString(BleProfile::kService)}},
              {"characteristics", BleProfile::characteristicsJson()}});
        m_attached = true;
        // A Bluetooth mouse uses kind 0 for naming output. The update device is reset with this
        // attach's failure, silence and rebase settings; updateRebase is how many unusable base
        // addresses are offered before the real one.
        m_kind = 0;
        m_update = FirmwareUpdateDevice();
        m_update.failOpcode = command.updateFailOpcode;
        m_update.silent = command.updateSilent;
        for (int i = 0; i < command.updateRebase; ++i)
            m_update.offeredFirst.append(kUnusableBaseAddress);
        m_print(QStringLiteral("attached Bluetooth mouse \"%1\"").arg(command.bleName));
        return;
    }
    send({{"op", "attach"},
          {"link", "usb"},
          {"vendorId", command.vendorId},
          {"productId", command.productId},
          {"manufacturer", command.manufacturer},
          {"usagePage", command.usagePage}});
    m_attached = true;
    m_kind = command.kind;
    m_print(QStringLiteral("attached receiver %1:%2 (kind %3)")
                .arg(command.vendorId, 4, 16, QLatin1Char('0'))
                .arg(command.productId, 4, 16, QLatin1Char('0'))
                .arg(command.kind));
}

void MouseSimulator::detach() {
    send({{"op", "detach"}});
    m_attached = false;
    m_print(QStringLiteral("detached"));
}

void MouseSimulator::sendReport(const QByteArray &report) {
    send({{"op", "input"}, {"data", QString::fromLatin1(report.toHex())}});
}

// Over USB a packet goes out as an input report; over Bluetooth it goes out as a notification on
// the data characteristic.
void MouseSimulator::sendPacket(const QByteArray &packet) {
    if (!m_ble)
        return sendReport(packet);
    send({{"op", "notify"},
          {"uuid", QString(BleProfile::kData)},
          {"data", QString::fromLatin1(packet.toHex())}});
}

// Over USB the command's own report carries the key. Over Bluetooth the event code becomes a key
// packet, and a code that does not fit is a usage error that sends nothing.
void MouseSimulator::sendKey(const SimCommand &command) {
    if (!m_ble)
        return sendReport(command.report.toBytes());
    const QByteArray packet = BleProfile::eventPacket(command.code);
    if (packet.isEmpty())
        return reportError(UsageError, QStringLiteral("%1 is no Bluetooth event code").arg(command.code));
    sendPacket(packet);
    // The mouse sends what its microphone still held after a release; that packet ends the
    // application's utterance.
    if (BleProfile::isRelease(command.code)) {
        SbcFrameEncoder encoder;
        // Two frames' worth of zero samples, encoded and joined into one notification.
        const QList<QByteArray> silence =
            encoder.encode(QByteArray(2 * SbcFrameEncoder::kPcmBytesPerFrame, '\0'));
        sendPacket(silence.join());
    }
}

// Frames are grouped into reports: 5 frames with framesPerReport 2 give reports of 2, 2 and 1
// frames. Reports go out 2 × kFrameDurationMs apart, or all at once with fast. USB receiver
// reports are capped at kDefaultFramesPerReport frames.
void MouseSimulator::startStream(const SimCommand &command) {
    QString error;
    const auto pcm = PcmFile::read(command.path, &error);
    if (!pcm)
        return fail(StreamError, error);
    SbcFrameEncoder encoder;
    const QList<QByteArray> frames = encoder.encode(*pcm);
    if (frames.isEmpty())
        return fail(StreamError, QStringLiteral("%1 holds no audio").arg(command.path));
    if (!m_ble && command.framesPerReport > SimCommand::kDefaultFramesPerReport)
        return fail(UsageError, QStringLiteral("a receiver report holds at most 2 frames"));
    m_streamReports.clear();
    for (qsizetype i = 0; i < frames.size(); i += command.framesPerReport) {
        QByteArray report;
        for (qsizetype j = i; j < std::min(frames.size(), i + command.framesPerReport); ++j)
            report += frames[j];
        m_streamReports << report;
    }
    m_streamIndex = 0;
    m_streamReportMs = command.fast ? 0 : command.framesPerReport * SbcFrameEncoder::kFrameDurationMs;
    m_print(QStringLiteral("streaming %1 SBC frames from %2").arg(frames.size()).arg(command.path));
    m_streamClock.start();
    streamNext();
}

void MouseSimulator::streamNext() {
    // Each report leaves when its audio would have been spoken, measured from the start so that
    // timer lateness does not add up.
    while (m_streamIndex < m_streamReports.size()) {
        // Report i is due i × m_streamReportMs after the start. Reports already due go out in this
        // loop, and the timer is armed only for the first one still ahead.
        const qint64 due = m_streamIndex * m_streamReportMs;
        const qint64 now = m_streamClock.elapsed();
        if (due > now) {
            m_streamTimer.start(static_cast<int>(due - now));
            return;
        }
        sendPacket(m_streamReports[m_streamIndex++]);
    }
    m_print(QStringLiteral("streamed %1 audio %2 in %3 ms")
                .arg(m_streamReports.size())
                .arg(m_ble ? QStringLiteral("notifications") : QStringLiteral("reports"))
                .arg(m_streamClock.elapsed()));
    // The reports are dropped once all are sent, and only then does the command finish.
    m_streamReports.clear();
    commandDone();
}

// A frame that arrived before the wait began also counts. Otherwise the timer bounds the wait, and
// receivedFrame may end it sooner.
void MouseSimulator::startWait(const SimCommand &command) {
    if (takeOutput(command.name))
        return commandDone();
    m_waitName = command.name;
    m_waitTimer.start(command.milliseconds);
}

// Removes the first match and every frame before it. With outputs B then A, waiting for A consumes
// both, so a following wait for B needs a new B.
bool MouseSimulator::takeOutput(const QString &name) {
    const qsizetype index = m_outputs.indexOf(name);
    if (index < 0)
        return false;
    m_outputs.remove(0, index + 1); // frames before it were passed over
    m_print(QStringLiteral("got \"%1\"").arg(name));
    return true;
}

void MouseSimulator::readAvailable() {
    // A line may arrive split across reads; its first part stays in m_buffer until the newline
    // comes.
    m_buffer += m_socket.readAll();
    qsizetype newline;
    while ((newline = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(newline);
        m_buffer.remove(0, newline + 1);
        handleLine(line);
    }
}

void MouseSimulator::handleLine(const QByteArray &line) {
    // A line that is not a JSON object gives an empty op and is only printed.
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    const QString op = object.value("op").toString();
    // Write and subscribe messages are handled only in Bluetooth mode; over USB they are printed
    // like any other op.
    if (m_ble && op == QLatin1StringView("write"))
        return handleWrite(object);
    if (m_ble && op == QLatin1StringView("subscribe"))
        return handleSubscribe(object);
    if (op != QLatin1StringView("output")) {
        m_print(QStringLiteral("received %1").arg(QString::fromUtf8(line)));
        return;
    }
    const QByteArray report = QByteArray::fromHex(object.value("data").toString().toLatin1());
    // Output reports are named for the attached receiver's kind. The text notes when the bytes
    // mean something for another kind, and when the report is not 8 bytes long.
    const QString name = OutputReportNames::name(report, m_kind);
    QString text = QStringLiteral("output: %1 [%2]").arg(name, QString::fromLatin1(report.toHex(' ')));
    const QString other = OutputReportNames::otherKindsMeaning(report, m_kind);
    if (!other.isEmpty())
        text += QStringLiteral(" (not a kind %1 frame; %2)").arg(m_kind).arg(other);
    if (report.size() != 8)
        text += QStringLiteral(" (%1 bytes, not 8)").arg(report.size());
    receivedFrame(name, text);
}

// Every frame is recorded. If a wait is pending and its name is now present, the wait ends and the
// command completes.
void MouseSimulator::receivedFrame(const QString &name, const QString &text) {
    m_print(text);
    m_outputs << name;
    if (!m_waitName.isEmpty() && takeOutput(m_waitName)) {
        m_waitName.clear();
        m_waitTimer.stop();
        commandDone();
    }
}

void MouseSimulator::handleWrite(const QJsonObject &object) {
    const QString uuid = object.value("uuid").toString().toUpper();
    const QByteArray value = QByteArray::fromHex(object.value("data").toString().toLatin1());
    const bool withResponse = object.value("withResponse").toBool();
    // Writes to a known characteristic go to its handler. Writes to any other characteristic are
    // recorded as "write <UUID>", so waits can match them too.
    if (const auto handler = m_writeHandlers.value(uuid))
        return handler(value, withResponse);
    receivedFrame(QStringLiteral("write %1").arg(uuid),
                  QStringLiteral("write to %1%2: [%3]")
                      .arg(uuid, withResponse ? QStringLiteral(" (with response)") : QString(),
                           QString::fromLatin1(value.toHex(' '))));
}

void MouseSimulator::handleUpdateCommand(const QByteArray &command) {
    // A silent device, or an unknown opcode, gives no answer, so no notification goes out and the
    // command prints as not answered.
    const std::optional<QByteArray> answer = m_update.answer(command);
    const quint8 opcode = command.isEmpty() ? 0 : quint8(command[0]);
    if (answer) {
        send({{"op", "notify"},
              {"uuid", QString(BleProfile::kUpdateResponse)},
              {"data", QString::fromLatin1(answer->toHex())}});
    }
    // An answer succeeds when its first byte is 0.
    const bool ok = answer && answer->at(0) == 0;
    // One line per written piece would drown the rest.
    if (ok && opcode == FirmwareUpdateDevice::kWrite)
        return;
    // Every command except a successful reboot prints only a status line; a successful reboot
    // checks the image instead.
    if (!ok || opcode != FirmwareUpdateDevice::kReboot) {
        m_print(QStringLiteral("update command %1: %2")
                    .arg(opcode, 2, 16, QLatin1Char('0'))
                    .arg(!answer ? QStringLiteral("not answered")
                         : ok    ? QStringLiteral("answered")
                                 : QStringLiteral("answered failure")));
        return;
    }
    // The boot loader's check: the announced length and checksum against what arrived.
    const QByteArray image = m_update.image.left(qsizetype(m_update.rebootLength.value_or(0)));
    const bool lengthOk = m_update.rebootLength == quint32(m_update.image.size());
    const bool checksumOk = m_update.rebootChecksum == FRIBinFileCheck::crc32ForBinFile(image);
    QString text = QStringLiteral("firmware written: %1 bytes").arg(m_update.image.size());
    if (!lengthOk)
        text += QStringLiteral(", length mismatch (reboot says %1)").arg(m_update.rebootLength.value_or(0));
    text += checksumOk ? QStringLiteral(", checksum ok") : QStringLiteral(", checksum mismatch");
    // Waits can match "firmware written" only when both checks pass; otherwise the frame is named
    // "firmware bad".
    receivedFrame(
        lengthOk && checksumOk ? QStringLiteral("firmware written") : QStringLiteral("firmware bad"), text);
}

// The data characteristic gives a bare "subscribed" or "unsubscribed", the name the Bluetooth
// attach waits for. Any other UUID is appended to the name.
void MouseSimulator::handleSubscribe(const QJsonObject &object) {
    const QString uuid = object.value("uuid").toString().toUpper();
    const bool enabled = object.value("enabled").toBool();
    const bool data = uuid == BleProfile::kData;
    const QString name = QStringLiteral("%1%2").arg(enabled ? "subscribed" : "unsubscribed",
                                                    data ? QString() : QLatin1Char(' ') + uuid);
    receivedFrame(name, data ? QStringLiteral("%1 to the data characteristic").arg(name) : name);
}

// After a quit the disconnect is expected and ends with the recorded exit code; any other
// disconnect is a connection error.
void MouseSimulator::handleDisconnected() {
    if (m_quitting)
        return finish(m_exitCode);
    std::fputs("tarvo-mouse-sim: the application closed the connection\n", stderr);
    finish(ConnectionError);
}
