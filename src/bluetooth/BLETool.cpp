/*
 * Sorts each notification of the mouse's data characteristic by its bytes and its lowercase hex
 * text. Audio packets are decoded frame by frame from SBC to PCM and handed to the PCM callback
 * and the level collaborator. A code in the event byte found in the key table starts or stops the
 * audio gate. Device-information packets update the mouse record and post notifications.
 * Classified events go to the event callback, and the serial number taken from the mouse is
 * tracked until linkClosed.
 */
#include "bluetooth/BLETool.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BluetoothLog.h"
#include "platform/Platform.h"
#include "receiver/MVAudioObjectManager.h"

namespace {

// The audio packet's first two bytes: SBC sync word and the header of the mouse's format.
constexpr QLatin1StringView kAudioPrefix("9c31");
// The first byte of a device-information packet.
constexpr char kDeviceInformationByte = 0x0A;
// The offset of the byte whose hex digits give the key-event code.
constexpr qsizetype kEventByte = 5;

// Start reopens the audio gate, Stop marks the next audio as the last of an utterance, and None
// only reports the code.
enum class KeyAction { Start, Stop, None };
struct KeyEvent {
    qint32 code;
    KeyAction action;
};
// In the order the mouse's codes are matched.
constexpr KeyEvent kKeyEvents[] = {
    {51, KeyAction::Start}, {52, KeyAction::Start}, {53, KeyAction::None},  {54, KeyAction::None},
    {21, KeyAction::Start}, {22, KeyAction::Stop},  {23, KeyAction::Start}, {24, KeyAction::Stop},
    {25, KeyAction::Start}, {26, KeyAction::Stop},  {27, KeyAction::Start}, {28, KeyAction::Stop},
    {31, KeyAction::Start}, {32, KeyAction::Stop},  {41, KeyAction::None},
};

// Offsets of the device-information packet.
namespace Info {
constexpr qsizetype kPower = 3;
constexpr qsizetype kDpi = 4;
constexpr qsizetype kLed = 6;
constexpr qsizetype kTypeAndNumber = 7;
constexpr qsizetype kVersion = 8;
constexpr qsizetype kNumberHigh = 9;
constexpr qsizetype kSerial = 10;
constexpr qsizetype kSerialBytes = 6;
} // namespace Info

const QString kSnInfo = QStringLiteral("HadDeviceSnInfoNotification");
const QString kDpiInfo = QStringLiteral("HadUSBDpiInfoNotification");

// Read as unsigned so that bytes of 0x80 and above do not turn negative.
quint8 byteAt(const QByteArray &bytes, qsizetype index) {
    return static_cast<quint8>(bytes.at(index));
}

} // namespace

// Built on the first call and never destroyed; the level callback hands each decoded buffer to the
// audio object manager.
BLETool &BLETool::sharedBLETool() {
    static BLETool *shared = new BLETool(Collaborators{
        *MVUserInfoData::sharedMVUserInfoData(),
        NotificationCenter::defaultCenter(),
        Platform::scheduler(),
        [](const QByteArray &pcm) { MVAudioObjectManager::sharedManager().isQuite(pcm); },
    });
    return *shared;
}

BLETool::BLETool(Collaborators collaborators) : m_c(std::move(collaborators)) {}

qint32 BLETool::eventTypeConvertDataToHexStr(const QByteArray &value) {
    const QString text = hajkdhaosd(value);
    const qint32 code = bleEventWithString(text, value);
    if (code != kNoEvent && m_eventCallBack) {
        const EventCallBack callback = m_eventCallBack; // the callback may replace itself
        callback(code, text, value);
    }
    return code;
}

// Checked in this order, so an event byte yielding a code above zero is answered by the key table
// alone, even when no entry matches.
qint32 BLETool::bleEventWithString(const QString &packetText, const QByteArray &bytes) {
    if (bytes.size() < kMinimumLength)
        return kNoEvent;
    if (packetText.startsWith(kAudioPrefix) && bytes.size() >= kAudioMinimumLength) {
        deliverAudio(bytes);
        return kNoEvent;
    }
    const qint32 code = eventCodeOfByte(byteAt(bytes, kEventByte));
    if (code > 0)
        return keyEvent(code);
    if (bytes.at(0) == kDeviceInformationByte)
        return deviceInformation(bytes);
    return kNoEvent;
}

void BLETool::eventStart() {
    m_theLastPcmPack = false;
    m_notSend = false;
    m_bleEventBegin = true;
}

void BLETool::evenStop() {
    m_theLastPcmPack = true;
}

// QByteArray::toHex writes lowercase digits, matching the lowercase audio prefix.
QString BLETool::hajkdhaosd(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toHex());
}

// The hex text's leading decimal digits: 0x21 gives "21" and so 21, 0x3a gives 3, and 0xa1 gives
// 0.
qint32 BLETool::eventCodeOfByte(quint8 byte) {
    const QString text = hajkdhaosd(QByteArrayView(reinterpret_cast<const char *>(&byte), 1));
    qint32 code = 0;
    for (const QChar c : text) {
        if (!c.isDigit())
            break;
        code = code * 10 + c.digitValue();
    }
    return code;
}

// Bytes 12 34 56 78 9a bc give "123456789abc", then "120056789abc", then "mivo120056789abc".
QString BLETool::serialNumberText(QByteArrayView sixBytes) {
    QString hex = hajkdhaosd(sixBytes);
    if (hex.size() >= 4)
        hex.replace(2, 2, QStringLiteral("00"));
    return QStringLiteral("mivo") + hex;
}

// After a Stop, one more packet goes out marked as last, and further audio is dropped until the
// next Start.
void BLETool::deliverAudio(const QByteArray &bytes) {
    if (m_notSend)
        return;
    QByteArray pcm;
    // Each 32-byte frame stands alone: a damaged one costs only its own 16 ms.
    for (qsizetype offset = 0; offset < bytes.size(); offset += SBCUtil::kFrameBytes) {
        if (const auto frame = m_decoder.sbc2PCM(bytes.mid(offset, SBCUtil::kFrameBytes)))
            pcm += *frame;
    }
    if (m_pcmCallBack && !pcm.isEmpty()) {
        const PcmCallBack callback = m_pcmCallBack;
        callback(pcm, m_theLastPcmPack);
    }
    // The level collaborator is called even when no frame decoded.
    if (m_c.level)
        m_c.level(pcm);
    if (m_bleEventBegin && m_theLastPcmPack)
        m_notSend = true;
}

// The first table entry with this code decides; an unknown code leaves the gate as it is.
qint32 BLETool::keyEvent(qint32 code) {
    for (const KeyEvent &event : kKeyEvents) {
        if (event.code != code)
            continue;
        if (event.action == KeyAction::Start)
            eventStart();
        else if (event.action == KeyAction::Stop)
            evenStop();
        return code;
    }
    return kNoEvent;
}

void BLETool::linkClosed() {
    MVMouseInfoItem *record = m_c.prefs.mouseInfoItem();
    // The receiver may still speak for the same mouse; its serial number stays then.
    const qint64 mode = record->deviceConnectionMode();
    // In connection modes 1 and 3 the record's serial number is kept.
    const bool receiverLeft = mode == 1 || mode == 3;
    if (!m_takenSn.isEmpty() && record->sn() == m_takenSn && !receiverLeft)
        record->setSn(QString());
    // Only the Bluetooth mouse reports these; a firmware check must not use a departed one's.
    record->setSoftwareVersion(QString());
    record->setDualModeDeviceType(0);
    m_takenSn.clear();
}

qint32 BLETool::deviceInformation(const QByteArray &bytes) {
    MVMouseInfoItem *record = m_c.prefs.mouseInfoItem();
    if (bytes.size() < kDeviceInformationMinimumLength) {
        qCInfo(lcBluetooth) << "device information of" << bytes.size() << "bytes is too short; ignored";
        return kNoEvent;
    }
    const quint8 typeAndNumber = byteAt(bytes, Info::kTypeAndNumber);
    const qint64 type = typeAndNumber & 0x0F;
    // Byte 7 = 0x52 and byte 9 = 0x3X give type 2 and number 0x30 + 5 = 53.
    const qint64 number = (byteAt(bytes, Info::kNumberHigh) & 0xF0) + (typeAndNumber >> 4);
    record->setPower(double(byteAt(bytes, Info::kPower)));
    record->setDpi(byteAt(bytes, Info::kDpi));
    // Any non-zero LED byte is stored as 1.
    record->setLed(byteAt(bytes, Info::kLed) != 0 ? 1 : 0);
    record->setType(type);
    record->setDeviceNum(number);
    record->setDualModeDeviceType(quint64(number));
    record->setSoftwareVersion(QString::number(byteAt(bytes, Info::kVersion)));
    m_c.prefs.setMouseDpiArrayWithType(type);
    // The serial number, and what hangs on it, once per connection and serial number; the
    // state above on every packet, so that the battery and version stay current.
    if (bytes.size() >= kSerialNumberLength) {
        // Six bytes from offset 10 on.
        const QString sn = serialNumberText(QByteArrayView(bytes).sliced(Info::kSerial, Info::kSerialBytes));
        if (sn != m_takenSn) {
            m_takenSn = sn;
            record->setSn(sn);
            m_c.center.post(kSnInfo);
        }
    }
    NotificationCenter *center = &m_c.center;
    // Each packet queues its own untracked delayed post, which captures the center rather than the
    // tool.
    m_c.scheduler.schedule(kDpiNotificationDelayMs, [center] { center->post(kDpiInfo); });
    qCInfo(lcBluetooth) << "device information: type" << type << "dpi" << byteAt(bytes, Info::kDpi)
                        << "battery" << byteAt(bytes, Info::kPower);
    return kDeviceInformation;
}
