#pragma once

#include "engines/PcmSupply.h"
#include "platform/time/Scheduler.h"
#include "receiver/SBCUtil.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class MVUserInfoData;
class NotificationCenter;

// Classifies every notification of the mouse's data characteristic: SBC audio goes to the PCM
// supply, key events and device information to the event callback, device information also
// into the mouse record (its state on every packet, its serial number once per connection and
// serial number). Owns the flags that end an utterance on the Bluetooth link.
// Main thread only.
class BLETool {
public:
    using EventCallBack =
        std::function<void(qint32 code, const QString &packetText, const QByteArray &bytes)>;

    struct Collaborators {
        MVUserInfoData &prefs;
        NotificationCenter &center;
        Scheduler &scheduler;
        std::function<void(const QByteArray &pcm)> level; // isQuite of MVAudioObjectManager
    };

    static constexpr qint32 kNoEvent = 0;
    static constexpr qint32 kDeviceInformation = 1;
    static constexpr qsizetype kMinimumLength = 6;
    static constexpr qsizetype kAudioMinimumLength = 32;
    // Fields up to byte 9 are read; the serial number needs 16 bytes.
    static constexpr qsizetype kDeviceInformationMinimumLength = 10;
    static constexpr qsizetype kSerialNumberLength = 16;
    static constexpr qint64 kDpiNotificationDelayMs = 1000;

    static BLETool &sharedBLETool();

    explicit BLETool(Collaborators collaborators);

    // Entry point for every notification value; returns the event code (0: nothing for the
    // event callback).
    qint32 eventTypeConvertDataToHexStr(const QByteArray &value);
    qint32 bleEventWithString(const QString &packetText, const QByteArray &bytes);

    void bleEventCallBack(EventCallBack callback) { m_eventCallBack = std::move(callback); }
    void blePcmAudioCallBack(PcmCallBack callback) { m_pcmCallBack = std::move(callback); }

    void eventStart();
    void evenStop();
    // The Bluetooth mouse went away: what it put into the mouse record goes with it, and the
    // next connection's device information is taken afresh.
    void linkClosed();

    bool theLastPcmPack() const { return m_theLastPcmPack; }
    bool notSend() const { return m_notSend; }
    bool bleEventBegin() const { return m_bleEventBegin; }

    // Two lower-case hex digits per byte, no separators.
    static QString hajkdhaosd(QByteArrayView bytes);
    // Byte 5's hex text read as a decimal number, leading digits only (0x21 → 21, 0x5A → 5).
    static qint32 eventCodeOfByte(quint8 byte);
    // "mivo" + the six bytes as hex with the second byte written "00".
    static QString serialNumberText(QByteArrayView sixBytes);

private:
    void deliverAudio(const QByteArray &bytes);
    qint32 keyEvent(qint32 code);
    qint32 deviceInformation(const QByteArray &bytes);

    Collaborators m_c;
    SBCUtil m_decoder;
    EventCallBack m_eventCallBack;
    PcmCallBack m_pcmCallBack;
    bool m_theLastPcmPack = false;
    bool m_notSend = false;
    bool m_bleEventBegin = false;
    // The serial number taken on this connection; empty before the first.
    QString m_takenSn;
};
