#pragma once

#include "platform/hid/HidBus.h"
#include "platform/time/Scheduler.h"
#include "receiver/ReceiverReport.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class MVUserInfoData;
class NotificationCenter;
class SBCUtil;

// The USB receiver link: finds the receiver's vendor interface (manufacturer "Nuvel", usage
// page 0xFF03) on the HID bus, opens it, parses its input reports into the mouse record, hands
// key codes and decoded microphone audio on, and sends the 8-byte command reports.
// Main thread only.
class MVHidapiManager : public QObject {
    Q_OBJECT
public:
    using ConnectionCallback = std::function<void(bool connected)>;
    using KeyCodeCallback = std::function<void(bool flag, qint64 keyCode)>;
    using PcmCallback = std::function<void(const QByteArray &pcm, bool isLast)>;
    using SendCompletion = std::function<void(bool success)>;

    static constexpr quint16 kVendorUsagePage = 0xFF03;
    static constexpr qsizetype kOutputReportLength = 8;
    static constexpr qint64 kDeviceInfoNotificationDelayMs = 1000;

    // The application's instance over the installed HID bus, created on first use.
    static MVHidapiManager *sharedMVHidapiManager();

    // Starts matching on `bus` at once. Every collaborator must outlive the manager.
    MVHidapiManager(HidBus &bus, Scheduler &scheduler, MVUserInfoData &prefs, SBCUtil &decoder,
                    NotificationCenter &center, QObject *parent = nullptr);
    ~MVHidapiManager() override;

    bool hidDeviceConnected() const { return m_hidDeviceConnected; }
    bool theLastPcmPack() const { return m_theLastPcmPack; }
    void setTheLastPcmPack(bool last) { m_theLastPcmPack = last; }
    bool needRefreshInfo() const { return m_needRefreshInfo; }
    // The receiver interface commands go to; set even when opening it failed.
    std::optional<HidBus::DeviceId> deviceRef() const { return m_deviceRef; }
    // The last key code passed on.
    qint64 type() const { return m_type; }

    void setMouseUsbConnectionCallback(ConnectionCallback callback);
    void setCallbackBlock(KeyCodeCallback callback);
    void setPcmCallBack(PcmCallback callback);

    // Sends the frame as one 8-byte output report, zero-padded. Without a receiver nothing is
    // sent and the completion is not called; otherwise it learns whether the report went out.
    void sendHidData(const QByteArray &frame, SendCompletion completion = {});
    void initDeviceInfo();
    void hidRequestWriteDpiNum(qint64 dpiCode, SendCompletion completion);
    void hidRequestWriteCmd(qint64 modifier);
    void sendEnterClick();

private:
    void onDeviceMatched(HidBus::DeviceId id, const HidBus::DeviceInfo &info);
    void onDeviceRemoved(HidBus::DeviceId id);
    void onInputReport(HidBus::DeviceId id, const QByteArray &report);
    void parseDeviceReport(const ReceiverReport::Device &report);
    void takeKeyCode(quint8 keyCode);
    void deliverAudio(const QByteArray &report);
    qint64 receiverKind() const;

    HidBus &m_bus;
    Scheduler &m_scheduler;
    MVUserInfoData &m_prefs;
    SBCUtil &m_decoder;
    NotificationCenter &m_center;

    bool m_hidDeviceConnected = false;
    bool m_theLastPcmPack = false;
    bool m_needRefreshInfo = false;
    ConnectionCallback m_mouseUsbConnectionCallback;
    KeyCodeCallback m_callbackBlock;
    PcmCallback m_pcmCallBack;
    std::optional<HidBus::DeviceId> m_deviceRef;
    qint64 m_type = 0;

    // Matched interfaces of the receiver and their usage pages.
    QHash<HidBus::DeviceId, quint16> m_interfaces;
    QList<Scheduler::TaskId> m_pendingNotifications;
};
