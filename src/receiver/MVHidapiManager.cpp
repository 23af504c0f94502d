/*
 * Watches the HID bus for the receiver's vendor interface and opens it when it appears. Its input
 * reports go to one of two places: device reports fill the shared mouse record and pass key
 * changes on, and audio reports are decoded to PCM for the PCM callback. Command frames from
 * HidOrderService leave padded to 8-byte output reports. m_needRefreshInfo and m_type are reset on
 * each match and removal, so the first report after a reconnection refreshes the record and the
 * first key is reported again.
 */
#include "receiver/MVHidapiManager.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "platform/Platform.h"
#include "receiver/HidOrderService.h"
#include "receiver/ReceiverLog.h"
#include "receiver/SBCUtil.h"

#include <QPointer>

namespace {

// Devices whose manufacturer string differs from this one are ignored entirely.
const QString kReceiverManufacturer = QStringLiteral("Nuvel");

namespace Notification {
// Posted once the receiver is opened and its IDs are in the record.
const QString kVidInfo = QStringLiteral("HadUSBVidInfoNotification");
// Posted after a device report has filled the record.
const QString kSnInfo = QStringLiteral("HadDeviceSnInfoNotification");
// Posted on removal, and again kDeviceInfoNotificationDelayMs after each device report is parsed.
const QString kDpiInfo = QStringLiteral("HadUSBDpiInfoNotification");
} // namespace Notification

// Where `make install` puts the rule that gives the logged-in user access to the receiver.
const char *const kUdevRule = "/lib/udev/rules.d/70-tarvo.rules";

// Stands in when main.cpp installed no bus: nothing is ever matched.
class NoHidBus final : public HidBus {
public:
    void start() override {}
    OpenResult open(DeviceId) override { return OpenResult::Failed; }
    bool sendOutputReport(DeviceId, QByteArrayView) override { return false; }
};

} // namespace

// The bus and the manager are built on first use and kept for the rest of the process.
MVHidapiManager *MVHidapiManager::sharedMVHidapiManager() {
    static MVHidapiManager *shared = [] {
        HidBus *bus = Platform::hidBus();
        if (!bus) {
            qCWarning(lcReceiver) << "no HID bus installed; the USB receiver will not be found";
            bus = new NoHidBus;
        }
        return new MVHidapiManager(*bus, Platform::scheduler(), *MVUserInfoData::sharedMVUserInfoData(),
                                   SBCUtil::shareInstance(), NotificationCenter::defaultCenter());
    }();
    return shared;
}

MVHidapiManager::MVHidapiManager(HidBus &bus, Scheduler &scheduler, MVUserInfoData &prefs, SBCUtil &decoder,
                                 NotificationCenter &center, QObject *parent)
    : QObject(parent), m_bus(bus), m_scheduler(scheduler), m_prefs(prefs), m_decoder(decoder),
      m_center(center) {
    // The QPointer lets the connected-state source answer false once the manager is gone, instead
    // of reaching a destroyed object.
    MVMyUtils::setReceiverConnectedSource(
        [self = QPointer<MVHidapiManager>(this)] { return self && self->hidDeviceConnected(); });
    // The signals are connected before start(), so a match reported from inside start() already
    // reaches the slot.
    connect(&m_bus, &HidBus::deviceMatched, this, &MVHidapiManager::onDeviceMatched);
    connect(&m_bus, &HidBus::deviceRemoved, this, &MVHidapiManager::onDeviceRemoved);
    connect(&m_bus, &HidBus::inputReport, this, &MVHidapiManager::onInputReport);
    m_bus.start();
}

MVHidapiManager::~MVHidapiManager() {
    // Cancels delayed notifications still waiting, because their tasks capture this.
    for (Scheduler::TaskId id : std::as_const(m_pendingNotifications))
        m_scheduler.cancel(id);
}

void MVHidapiManager::setMouseUsbConnectionCallback(ConnectionCallback callback) {
    m_mouseUsbConnectionCallback = std::move(callback);
}

void MVHidapiManager::setCallbackBlock(KeyCodeCallback callback) {
    m_callbackBlock = std::move(callback);
}

void MVHidapiManager::setPcmCallBack(PcmCallback callback) {
    m_pcmCallBack = std::move(callback);
}

// Runs once for each matched interface; only the one on the vendor usage page becomes m_deviceRef
// and is opened.
void MVHidapiManager::onDeviceMatched(HidBus::DeviceId id, const HidBus::DeviceInfo &info) {
    if (info.manufacturer != kReceiverManufacturer)
        return;
    // Every interface of the receiver counts for removal; only the vendor one is opened.
    m_interfaces.insert(id, info.usagePage);
    if (info.usagePage != kVendorUsagePage)
        return;

    m_deviceRef = id;
    m_type = 0; // a new connection's first key is news, whatever the last one was
    const HidBus::OpenResult opened = m_bus.open(id);
    if (opened == HidBus::OpenResult::Opened) {
        // The connection mode is re-evaluated before the receiver's IDs and kind are written into
        // the record.
        MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(m_prefs.mouseInfoItem());
        MVMouseInfoItem *record = m_prefs.mouseInfoItem();
        record->setVid(info.vendorId);
        record->setPid(info.productId);
        // The kind stored here later chooses the shape of the DPI and paste frames in
        // receiverKind().
        record->setDevieType(ReceiverReport::receiverKind(info.vendorId, info.productId));
        qCInfo(lcReceiver).nospace() << "receiver " << Qt::hex << info.vendorId << ":" << info.productId
                                     << Qt::dec << " opened, kind " << record->devieType();
        m_center.post(Notification::kVidInfo);
        // Lets the next informative device report refill the record.
        m_needRefreshInfo = true;
        initDeviceInfo();
    } else if (opened == HidBus::OpenResult::PermissionDenied) {
        qCWarning(lcReceiver).nospace()
            << "no permission to open the receiver " << info.path << "; install the udev rule " << kUdevRule
            << " (make install) and plug the receiver in again";
    } else {
        qCWarning(lcReceiver) << "could not open the receiver" << info.path;
    }
    // The callback hears true even when opening failed, because it runs after every branch.
    const auto callback = m_mouseUsbConnectionCallback;
    if (callback)
        callback(true);
}

void MVHidapiManager::onDeviceRemoved(HidBus::DeviceId id) {
    // Only removals of interfaces recorded at match time count; for any of them the whole receiver
    // link is reset.
    if (!m_interfaces.remove(id))
        return;
    m_deviceRef.reset();
    m_type = 0; // the release of a held key left with the receiver
    m_needRefreshInfo = true;
    m_hidDeviceConnected = false;
    MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(m_prefs.mouseInfoItem());
    m_center.post(Notification::kDpiInfo);
    const auto callback = m_mouseUsbConnectionCallback;
    if (callback)
        callback(false);
}

void MVHidapiManager::onInputReport(HidBus::DeviceId id, const QByteArray &report) {
    // Unknown IDs give the default 0, which never equals the vendor page, so only the opened
    // interface's reports are read.
    if (m_interfaces.value(id, 0) != kVendorUsagePage)
        return;
    switch (ReceiverReport::classify(report)) {
    case ReceiverReport::Kind::Device:
        if (const auto device = ReceiverReport::parseDevice(report)) {
            parseDeviceReport(*device);
            // The key code is handed on from every parsed device report, even when
            // parseDeviceReport returned early.
            takeKeyCode(device->keyCode);
        }
        break;
    case ReceiverReport::Kind::Audio:
        deliverAudio(report);
        break;
    case ReceiverReport::Kind::Ignored:
        break;
    }
}

void MVHidapiManager::parseDeviceReport(const ReceiverReport::Device &report) {
    // Only the first report that carries connection information after a match or removal fills the
    // record; later ones are skipped until the flag is raised again.
    if (report.connection == ReceiverReport::NoInformation || !m_needRefreshInfo)
        return;
    m_needRefreshInfo = false;
    m_hidDeviceConnected = report.connection == ReceiverReport::MouseConnected;

    MVMouseInfoItem *record = m_prefs.mouseInfoItem();
    // A report of a mouse that is not connected must not claim the receiver link.
    if (m_hidDeviceConnected)
        record->setDeviceConnectionMode(1);
    else
        MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(record);
    record->setPower(report.battery);
    record->setDpi(report.dpiCode);
    record->setLed(report.led);
    record->setType(report.mouseType);
    record->setDeviceNum(report.deviceNum);
    // The DPI table is chosen from the mouse type in this same report.
    m_prefs.setMouseDpiArrayWithType(report.mouseType);
    record->setSn(report.sn);

    m_center.post(Notification::kSnInfo);
    // The task ID is held in a shared cell, because the task needs its own ID to drop from
    // m_pendingNotifications but schedule() only returns the ID after the task has been built.
    auto task = std::make_shared<Scheduler::TaskId>(0);
    *task = m_scheduler.schedule(kDeviceInfoNotificationDelayMs, [this, task] {
        m_pendingNotifications.removeOne(*task);
        m_center.post(Notification::kDpiInfo);
    });
    m_pendingNotifications.append(*task);
}

void MVHidapiManager::takeKeyCode(quint8 keyCode) {
    // Only changes are passed on: the mouse sends different codes for press and release.
    if (keyCode == 0 || keyCode == m_type)
        return;
    m_type = keyCode;
    const auto callback = m_callbackBlock;
    if (callback)
        callback(true, keyCode);
}

void MVHidapiManager::deliverAudio(const QByteArray &report) {
    const auto callback = m_pcmCallBack;
    // Without a PCM callback the audio is not decoded at all.
    if (!callback)
        return;
    const std::optional<QByteArray> pcm = m_decoder.sbc2PCM(report);
    // A failed or empty decode is dropped silently. The last-pack flag is the value last given to
    // setTheLastPcmPack.
    if (pcm && !pcm->isEmpty())
        callback(*pcm, m_theLastPcmPack);
}

qint64 MVHidapiManager::receiverKind() const {
    return m_prefs.mouseInfoItem()->devieType();
}

void MVHidapiManager::sendHidData(const QByteArray &frame, SendCompletion completion) {
    if (!m_deviceRef)
        return;
    bool sent = false;
    // Example: a 4-byte frame gets 4 zero bytes appended. A 9-byte frame is not sent, and its
    // completion hears false.
    if (frame.size() > kOutputReportLength) {
        qCWarning(lcReceiver) << "command frame longer than an output report, not sent:" << frame.toHex(' ');
    } else {
        QByteArray report = frame;
        report.append(kOutputReportLength - frame.size(), '\0');
        sent = m_bus.sendOutputReport(*m_deviceRef, report);
        if (!sent)
            qCWarning(lcReceiver) << "output report not accepted:" << report.toHex(' ');
    }
    if (completion)
        completion(sent);
}

void MVHidapiManager::initDeviceInfo() {
    sendHidData(HidOrderService::initDeviceInfo());
}

void MVHidapiManager::hidRequestWriteDpiNum(qint64 dpiCode, SendCompletion completion) {
    // The kind comes from the mouse record, as set when the receiver was matched.
    sendHidData(HidOrderService::getDpiNumOrder(dpiCode, receiverKind()), std::move(completion));
}

void MVHidapiManager::hidRequestWriteCmd(qint64 modifier) {
    sendHidData(HidOrderService::getCmdAndVOrder(modifier, receiverKind()));
}

void MVHidapiManager::sendEnterClick() {
    sendHidData(HidOrderService::getEnterOrder());
}
