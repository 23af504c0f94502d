/*
 * Runs one firmware update as a state machine on m_otaStatus. startUpdateOTA checks the image
 * against its MD5 and the link, installs the link's handlers and schedules the first step. Each
 * later step runs from _handleCharacteristicResponseData on the device's answer, and step picks
 * the next command by status. Every command written arms a timeout that the next answer cancels,
 * and finish ends every run by cancelling it and clearing the link's handlers. Delegate callbacks
 * other than onOTAUpdateStart go through post, so they arrive on a later scheduler turn.
 */
#include "firmware/OTAManagerTest.h"

#include "firmware/FRIBinFileCheck.h"
#include "firmware/FirmwareLink.h"
#include "firmware/FirmwareLog.h"
#include "firmware/OTAManagerTestDelegate.h"
#include "platform/time/QtScheduler.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

// Each command: opcode and a 16-bit field fixed per command, then its arguments.
struct CommandHeader {
    quint8 opcode;
    quint16 field;
};
// Each header serializes to three bytes with the field little-endian: kEraseHeader gives 03 04 00,
// and kWriteHeader gives 05 41 02.
constexpr CommandHeader kBaseAddressHeader{0x01, 0x0000};
constexpr CommandHeader kEraseHeader{0x03, 0x0004};
constexpr CommandHeader kWriteHeader{0x05, 0x0241};
constexpr CommandHeader kRebootHeader{0x09, 0x000A};

// Answers: byte 0 is the result, bytes 4 to 7 a little-endian value.
constexpr qsizetype kExaminedAnswerBytes = 8;
// Only this result byte ends the update; any other value at byte 0 lets it proceed.
constexpr char kAnswerFailed = 1;

constexpr char kResponseDataCodeFailedMessage[] = "response data code failed";

QByteArray header(CommandHeader h) {
    QByteArray bytes(1, char(h.opcode));
    char field[2];
    qToLittleEndian<quint16>(h.field, field);
    return bytes.append(field, 2);
}

// Appends four bytes, low byte first: 0x00030000 becomes 00 00 03 00.
void appendLittleEndian32(QByteArray &bytes, quint32 value) {
    char raw[4];
    qToLittleEndian<quint32>(value, raw);
    bytes.append(raw, 4);
}

} // namespace

// Created on the first call, bound to QtScheduler's instance, and never destroyed.
OTAManagerTest *OTAManagerTest::sharedManager() {
    static OTAManagerTest *const instance = new OTAManagerTest(QtScheduler::instance());
    return instance;
}

OTAManagerTest::OTAManagerTest(Scheduler &scheduler) : m_scheduler(scheduler) {}

// After finish the handlers are already cleared, so only a still-running update needs clearing
// here. m_alive dies with this object, which turns queued closures into no-ops.
OTAManagerTest::~OTAManagerTest() {
    if (m_answerTimer)
        m_scheduler.cancel(m_answerTimer);
    if (isUpdating() && m_curPeripheral) {
        m_curPeripheral->setUpdateResponseHandler({});
        m_curPeripheral->setDisconnectionHandler({});
        m_curPeripheral->setWriteFailureHandler({});
    }
}

// The raw pointer is kept beside a weak copy of the delegate's lifetime token, so a destroyed
// delegate is never called.
void OTAManagerTest::setDelegate(OTAManagerTestDelegate *delegate) {
    m_delegate = delegate;
    m_delegateLifetime = delegate ? delegate->lifetime() : std::weak_ptr<const void>();
}

OTAManagerTestDelegate *OTAManagerTest::delegate() const {
    return m_delegateLifetime.expired() ? nullptr : m_delegate;
}

// Only statuses 0 to 4 count as running, so Failed and Finished end the update even though
// m_curPeripheral still points at the last link.
bool OTAManagerTest::isUpdating() const {
    return m_curPeripheral && m_otaStatus <= RebootSent;
}

bool OTAManagerTest::startUpdateOTA(FirmwareLink &link, const QString &writeCharacteristic,
                                    const QString &readCharacteristic) {
    if (isUpdating()) {
        qCWarning(lcFirmware) << "firmware update refused: another one runs";
        return false;
    }
    m_writeCharacteristic = writeCharacteristic.toUpper();
    m_readCharacteristic = readCharacteristic.toUpper();
    // m_curPeripheral is set before any check below, so a failure found there still clears this
    // link's handlers through finish.
    m_otaStatus = Starting;
    m_otaTrunk = FRITrunk();
    m_baseAddressRequests = 0;
    m_curPeripheral = &link;
    if (OTAManagerTestDelegate *d = delegate())
        d->onOTAUpdateStart(this);

    // Failures found here still return true: the start was accepted, and the failure reaches the
    // delegate later through post.
    if (m_binData.isEmpty()) {
        postErrorWithCode(kImageInvalid, QStringLiteral("firmware image is empty"));
        return true;
    }
    // The bytes about to be written are the ones the feed vouched for, or none are written.
    if (m_binMd5.trimmed().isEmpty()) {
        postErrorWithCode(kImageInvalid, QStringLiteral("firmware image has no digest"));
        return true;
    }
    // QCryptographicHash produces lower-case hex, so the feed's digest is trimmed and lowered
    // before the byte comparison.
    if (m_binMd5.trimmed().toLower().toLatin1() !=
        QCryptographicHash::hash(m_binData, QCryptographicHash::Md5).toHex()) {
        postErrorWithCode(kImageInvalid, QStringLiteral("firmware image does not match its digest"));
        return true;
    }
    if (!link.isConnected()) {
        postErrorWithCode(kDisconnected, QStringLiteral("device disconnected"));
        return true;
    }
    const quint32 properties = link.characteristicProperties(m_writeCharacteristic);
    if (!(properties & (FirmwareLink::Write | FirmwareLink::WriteWithoutResponse))) {
        postErrorWithCode(kCharacteristicMissing,
                          QStringLiteral("firmware update characteristic not writable"));
        return true;
    }

    qCInfo(lcFirmware) << "firmware update started:" << m_binData.size() << "bytes";
    const std::weak_ptr<int> alive = m_alive;
    link.setUpdateResponseHandler([this, alive](const QByteArray &value) {
        if (!alive.expired())
            _handleCharacteristicResponseData(value);
    });
    link.setDisconnectionHandler([this, alive] {
        if (!alive.expired() && isUpdating())
            postErrorWithCode(kDisconnected, QStringLiteral("device disconnected"));
    });
    // A refused command never reaches the device, so no answer will come for it.
    link.setWriteFailureHandler([this, alive](const QString &uuid, const QString &error) {
        if (!alive.expired() && isUpdating() && uuid.compare(m_writeCharacteristic, Qt::CaseInsensitive) == 0)
            postErrorWithCode(kWriteRefused, QStringLiteral("write refused: %1").arg(error));
    });
    // Not from within the caller: the first command goes out once the caller is done.
    m_firstStepPending = true;
    m_scheduler.schedule(0, [this, alive] {
        if (!alive.expired())
            runFirstStep();
    });
    return true;
}

void OTAManagerTest::abortUpdateOTA(qint64 code, const QString &message) {
    if (isUpdating())
        postErrorWithCode(code, message);
}

// A failure posted before this scheduled call has already cleared m_firstStepPending through
// finish, so nothing is sent. Otherwise the nullopt answer makes step run from Starting.
void OTAManagerTest::runFirstStep() {
    if (!m_firstStepPending)
        return;
    m_firstStepPending = false;
    if (isUpdating())
        _handleCharacteristicResponseData(std::nullopt);
}

void OTAManagerTest::_handleCharacteristicResponseData(const std::optional<QByteArray> &answer) {
    // A value that comes before the first command went out cannot answer it.
    if (!isUpdating() || (answer && m_firstStepPending))
        return;
    if (m_answerTimer) {
        m_scheduler.cancel(m_answerTimer);
        m_answerTimer = 0;
    }

    const auto status = Status(m_otaStatus);
    // Bytes 4 to 7 are kept only from answers of at least 8 bytes while a command is outstanding.
    // Otherwise rsp_data is emptied, so step cannot reuse an older value.
    if (answer && answer->size() >= kExaminedAnswerBytes && status >= BaseAddressRequested &&
        status <= RebootSent) {
        m_otaTrunk.rsp_data = answer->mid(4, 4);
        if (answer->at(0) == kAnswerFailed) {
            postErrorWithCode(kResponseDataCodeFailed, QString::fromLatin1(kResponseDataCodeFailedMessage));
            return;
        }
    } else {
        m_otaTrunk.rsp_data.clear();
    }
    step(status);
}

// Progress goes 5 on start, 10 once the base address is in, 10 to 30 while erasing, 30 to 90 while
// writing, and 100 at reboot.
void OTAManagerTest::step(Status status) {
    switch (status) {
    case Starting:
        postOTAUpdateProgressChanged(5);
        m_otaStatus = BaseAddressRequested;
        _sendOTABaseAddrCmd();
        break;
    case BaseAddressRequested: {
        // An answer too short to carry an address gives none, rather than address 0.
        const bool answered = m_otaTrunk.rsp_data.size() == 4;
        // Example: answer bytes 00 00 03 00 give base 0x00030000, which also starts the erase and
        // write addresses.
        const quint32 base = answered ? qFromLittleEndian<quint32>(m_otaTrunk.rsp_data.constData()) : 0;
        m_otaTrunk.base_addr = base;
        m_otaTrunk.erase_base_addr = base;
        m_otaTrunk.update_addr = base;
        postOTAUpdateProgressChanged(10);
        // The image area must hold the whole image below 4 GiB, so no address wraps around.
        if (answered && acceptsBaseAddress(base) && imageEnd() <= 0x1'0000'0000ull) {
            m_otaStatus = Erasing;
            _sendOTAEraseCmd();
        } else {
            qCInfo(lcFirmware) << "base address not accepted:" << Qt::hex << base;
            m_otaStatus = Starting;
            _sendOTABaseAddrCmd();
        }
        break;
    }
    case Erasing:
        // A 10000-byte image at 0x30000 ends at 0x32710 and is erased at 0x30000, 0x31000 and
        // 0x32000; the first of these is sent from the base-address step.
        if (m_otaTrunk.erase_base_addr < imageEnd()) {
            postOTAUpdateProgressChanged(10.0f +
                                         20.0f * float(m_otaTrunk.erase_base_addr) / float(imageEnd()));
            _sendOTAEraseCmd();
        } else {
            m_otaStatus = Writing;
            _sendOTAFileDataCmd();
        }
        break;
    case Writing:
        // The same image goes out in 43 pieces: 42 of 235 bytes and a last one of 130.
        if (m_otaTrunk.update_addr < imageEnd()) {
            postOTAUpdateProgressChanged(30.0f + 60.0f *
                                                     float(m_otaTrunk.update_addr - m_otaTrunk.base_addr) /
                                                     float(m_binData.size()));
            _sendOTAFileDataCmd();
        } else {
            m_otaStatus = RebootSent;
            postOTAUpdateProgressChanged(100);
            _sendOTARebootCmd();
        }
        break;
    case RebootSent:
        postOTAUpdateProgressChanged(100);
        qCInfo(lcFirmware) << "firmware update finished";
        finish(Finished);
        post([this](OTAManagerTestDelegate &d) { d.onOTAUpdateStatusCompletion(this); });
        break;
    case Failed:
    case Finished:
        break;
    }
}

void OTAManagerTest::_sendOTABaseAddrCmd() {
    // The counter is raised before the check, so requests 1 to 10 are written and an 11th ends the
    // update.
    if (++m_baseAddressRequests > kMaxBaseAddressRequests) {
        postErrorWithCode(kBaseAddressNotAccepted, QStringLiteral("base address not accepted"));
        return;
    }
    _writeDataToPeripheral(baseAddressCommand());
}

void OTAManagerTest::_sendOTAEraseCmd() {
    const auto address = quint32(m_otaTrunk.erase_base_addr);
    m_otaTrunk.erase_base_addr += kSectorSize;
    _writeDataToPeripheral(eraseCommand(address));
}

void OTAManagerTest::_sendOTAFileDataCmd() {
    // update_addr stays below imageEnd, which is at most 4 GiB, so the 32-bit address keeps its
    // value and the offset stays inside m_binData.
    const auto offset = qsizetype(m_otaTrunk.update_addr - m_otaTrunk.base_addr);
    const auto address = quint32(m_otaTrunk.update_addr);
    m_otaTrunk.update_addr += kPieceSize;
    _writeDataToPeripheral(writeCommand(address, QByteArrayView(m_binData).sliced(offset).first(
                                                     qMin(kPieceSize, m_binData.size() - offset))));
}

void OTAManagerTest::_sendOTARebootCmd() {
    // The length and checksum cover the whole image; crc32ForBinFile skips the first 256 bytes
    // itself.
    _writeDataToPeripheral(
        rebootCommand(quint32(m_binData.size()), FRIBinFileCheck::crc32ForBinFile(m_binData)));
}

void OTAManagerTest::_writeDataToPeripheral(const QByteArray &command) {
    if (!m_curPeripheral)
        return;
    // Armed before writing, so that a link answering from within the write finds it.
    const std::weak_ptr<int> alive = m_alive;
    m_answerTimer = m_scheduler.schedule(kAnswerTimeoutMs, [this, alive] {
        if (alive.expired())
            return;
        m_answerTimer = 0;
        if (isUpdating())
            postErrorWithCode(kNoResponse, QStringLiteral("no response from device"));
    });
    // A with-response write is chosen when both kinds are offered. With neither, nothing is
    // written and the armed timer ends the update with kNoResponse.
    const quint32 properties = m_curPeripheral->characteristicProperties(m_writeCharacteristic);
    if (properties & FirmwareLink::Write)
        m_curPeripheral->writeCharacteristic(m_writeCharacteristic, command, true);
    else if (properties & FirmwareLink::WriteWithoutResponse)
        m_curPeripheral->writeCharacteristic(m_writeCharacteristic, command, false);
}

void OTAManagerTest::postOTAUpdateProgressChanged(float progress) {
    post([this, progress](OTAManagerTestDelegate &d) { d.onOTAUpdateStatusDidChange(this, progress); });
}

// finish runs first, so the update no longer counts as running when the failure is announced, and
// the link's later events are ignored.
void OTAManagerTest::postErrorWithCode(qint64 code, const QString &message) {
    qCWarning(lcFirmware) << "firmware update failed:" << code << message;
    finish(Failed);
    const OTAError error = errorWithCode(code, message);
    post([this, error](OTAManagerTestDelegate &d) { d.onOTAUpdateStatusFailure(this, error); });
}

// Emptying the response handler makes the link switch that characteristic's notifications off.
void OTAManagerTest::finish(Status status) {
    m_otaStatus = status;
    m_firstStepPending = false;
    if (m_answerTimer) {
        m_scheduler.cancel(m_answerTimer);
        m_answerTimer = 0;
    }
    if (m_curPeripheral) {
        m_curPeripheral->setUpdateResponseHandler({});
        m_curPeripheral->setDisconnectionHandler({});
        m_curPeripheral->setWriteFailureHandler({});
    }
}

void OTAManagerTest::post(std::function<void(OTAManagerTestDelegate &)> callback) {
    const std::weak_ptr<int> alive = m_alive;
    // The delegate is looked up when the callback runs, not when it is posted.
    m_scheduler.schedule(0, [this, alive, callback = std::move(callback)] {
        if (alive.expired())
            return;
        if (OTAManagerTestDelegate *d = delegate())
            callback(*d);
    });
}

OTAError OTAManagerTest::errorWithCode(qint64 code, const QString &message) {
    // Example: code 10012 with "no response from device" gives the description "Code: 10012, no
    // response from device".
    return OTAError{message, code, message, QStringLiteral("Code: %1, %2").arg(code).arg(message)};
}

QByteArray OTAManagerTest::baseAddressCommand() {
    // Nine bytes: 01 00 00, then six zero bytes.
    return header(kBaseAddressHeader).append(6, '\0');
}

QByteArray OTAManagerTest::eraseCommand(quint32 address) {
    QByteArray command = header(kEraseHeader);
    appendLittleEndian32(command, address);
    return command;
}

// Three header bytes, four address bytes, two length bytes (EB 00 for 235), then at most 235 image
// bytes: at most 244 bytes in all.
QByteArray OTAManagerTest::writeCommand(quint32 address, QByteArrayView piece) {
    QByteArray command = header(kWriteHeader);
    appendLittleEndian32(command, address);
    // The length field names the full piece size, also for a shorter last piece.
    char length[2];
    qToLittleEndian<quint16>(quint16(kPieceSize), length);
    command.append(length, 2);
    return command.append(piece);
}

QByteArray OTAManagerTest::rebootCommand(quint32 imageLength, quint32 checksum) {
    // Eleven bytes: 09 0A 00, the image length, then the checksum.
    QByteArray command = header(kRebootHeader);
    appendLittleEndian32(command, imageLength);
    appendLittleEndian32(command, checksum);
    return command;
}

bool OTAManagerTest::acceptsBaseAddress(quint32 address) {
    // The address is written as 8 hex digits and accepted if "0300" or "0000" occurs anywhere in
    // them: 0x00030000 gives "00030000" and is accepted, while 0x12345678 is refused.
    const QString text = QStringLiteral("%1").arg(address, 8, 16, QLatin1Char('0'));
    return text.contains(QLatin1String("0300")) || text.contains(QLatin1String("0000"));
}
