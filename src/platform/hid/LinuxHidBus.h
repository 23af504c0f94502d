#pragma once

#include "platform/hid/HidBus.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>

class HidReportReader;
class HidrawHandle;
class QSocketNotifier;
struct udev;
struct udev_device;
struct udev_monitor;

// HidBus on Linux: every hidraw interface is reported (libudev enumeration at start, then a
// udev monitor for arrival and removal), opened, read when a report is waiting (a socket
// notifier on the node's descriptor) and written on the main thread.
class LinuxHidBus : public HidBus {
    Q_OBJECT
public:
    // The rule that grants the logged-in user access to the receivers' hidraw nodes.
    static constexpr QLatin1StringView kUdevRuleFile{"70-tarvo.rules"};

    explicit LinuxHidBus(QObject *parent = nullptr);
    ~LinuxHidBus() override;

    void start() override;
    OpenResult open(DeviceId id) override;
    // Writes the report as the device sent it on the original platform: interfaces without
    // numbered reports get a leading report number 0 (the kernel strips it), numbered ones already
    // start with their report ID (byte 0 of the frame). Either way the same bytes reach the wire.
    bool sendOutputReport(DeviceId id, QByteArrayView report) override;

    // "0003:0000ABC8:0000CA01" (bus:vendor:product, the HID_ID of a hid device) → vendor, product.
    static std::optional<std::pair<quint16, quint16>> parseHidId(QStringView hidId);

private:
    struct Device {
        QString syspath;
        DeviceInfo info;
        bool usesReportIds = false;
        std::shared_ptr<HidrawHandle> handle;
        HidReportReader *reader = nullptr;
    };

    void readMonitor();
    void addDevice(udev_device *device);
    void removeDevice(const QString &syspath);
    void stopReading(Device &device);

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    std::map<DeviceId, Device> m_devices;
    DeviceId m_nextId = 1;
    bool m_started = false;
};
