/*
 * Finds hidraw interfaces through libudev and drives them. start enumerates the interfaces present
 * now and watches a udev monitor for later add and remove events. addDevice gives each new syspath
 * a fresh id and fills vendor, product, usage page and manufacturer from parent devices and the
 * report descriptor. open creates a shared handle and a HidReportReader whose signals become
 * inputReport, or stop reading on failure. m_devices is keyed by id, and udev events are matched
 * to entries by syspath. sendOutputReport writes through the same handle, prefixing report number
 * 0 when the interface does not number its reports.
 */
#include "platform/hid/LinuxHidBus.h"

#include "platform/hid/HidLog.h"
#include "platform/hid/HidReportDescriptor.h"
#include "platform/hid/HidReportReader.h"
#include "platform/hid/HidrawHandle.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <cerrno>
#include <libudev.h>
#include <unistd.h>

namespace {

// udev names this bus relies on.
struct Udev {
    static constexpr const char *kHidrawSubsystem = "hidraw";
    static constexpr const char *kHidSubsystem = "hid";
    static constexpr const char *kUsbSubsystem = "usb";
    static constexpr const char *kUsbDeviceType = "usb_device";
    static constexpr const char *kHidIdProperty = "HID_ID";
    static constexpr const char *kManufacturerAttribute = "manufacturer";
    static constexpr const char *kReportDescriptorFile = "/report_descriptor";
    static constexpr const char *kAdd = "add";
    static constexpr const char *kRemove = "remove";
};

// libudev returns null for a value it does not have; that becomes an empty QString, which
// addDevice treats as missing.
QString text(const char *value) {
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

LinuxHidBus::LinuxHidBus(QObject *parent) : HidBus(parent) {}

// Either pointer may be null when start never ran or stopped early.
LinuxHidBus::~LinuxHidBus() {
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

// Parts 1 and 2 are read as hex, so 0000ABC8 becomes 0xABC8. A value such as 00010000 exceeds
// 0xFFFF and is rejected, as is any text without exactly two colons. The bus part is not checked.
std::optional<std::pair<quint16, quint16>> LinuxHidBus::parseHidId(QStringView hidId) {
    const auto parts = hidId.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return std::nullopt;
    bool vendorOk = false;
    bool productOk = false;
    const uint vendor = parts[1].toUInt(&vendorOk, 16);
    const uint product = parts[2].toUInt(&productOk, 16);
    if (!vendorOk || !productOk || vendor > 0xFFFF || product > 0xFFFF)
        return std::nullopt;
    return std::pair{static_cast<quint16>(vendor), static_cast<quint16>(product)};
}

void LinuxHidBus::start() {
    // start runs at most once; a second call returns even if the first found no libudev.
    if (m_started)
        return;
    m_started = true;
    m_udev = udev_new();
    if (!m_udev) {
        qCWarning(lcHid) << "libudev is unavailable; no receiver will be found";
        return;
    }

    // Monitor first, then enumerate: a receiver plugged in meanwhile shows up in one of the two,
    // and addDevice ignores the second sighting.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    // Only hidraw events reach the monitor. If any step fails, the interfaces present now are
    // still enumerated, but later arrivals and removals go unseen.
    if (m_monitor &&
        udev_monitor_filter_add_match_subsystem_devtype(m_monitor, Udev::kHidrawSubsystem, nullptr) == 0 &&
        udev_monitor_enable_receiving(m_monitor) == 0) {
        m_notifier = new QSocketNotifier(udev_monitor_get_fd(m_monitor), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &LinuxHidBus::readMonitor);
    } else {
        qCWarning(lcHid) << "Cannot watch udev for receivers; only those present now are found";
    }

    udev_enumerate *enumerate = udev_enumerate_new(m_udev);
    if (!enumerate)
        return;
    udev_enumerate_add_match_subsystem(enumerate, Udev::kHidrawSubsystem);
    udev_enumerate_scan_devices(enumerate);
    udev_list_entry *entry = nullptr;
    // Each entry name is a syspath, and addDevice skips any syspath the monitor already added.
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate)) {
        if (udev_device *device = udev_device_new_from_syspath(m_udev, udev_list_entry_get_name(entry))) {
            addDevice(device);
            // addDevice keeps no reference to the udev device, so it is released right away.
            udev_device_unref(device);
        }
    }
    udev_enumerate_unref(enumerate);
}

void LinuxHidBus::readMonitor() {
    // Every queued event is handled in one activation, until receive returns null. Actions other
    // than add and remove, such as change, are ignored.
    while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
        const QString action = text(udev_device_get_action(device));
        if (action == QLatin1StringView(Udev::kAdd))
            addDevice(device);
        else if (action == QLatin1StringView(Udev::kRemove))
            removeDevice(text(udev_device_get_syspath(device)));
        udev_device_unref(device);
    }
}

void LinuxHidBus::addDevice(udev_device *device) {
    const QString syspath = text(udev_device_get_syspath(device));
    const QString devnode = text(udev_device_get_devnode(device));
    // An interface without a syspath or a device node cannot be tracked or opened, so it is
    // skipped.
    if (syspath.isEmpty() || devnode.isEmpty())
        return;
    // If enumeration and the monitor both report the same interface, it keeps the id from its
    // first sighting.
    for (const auto &[id, known] : m_devices) {
        if (known.syspath == syspath)
            return;
    }

    Device entry;
    entry.syspath = syspath;
    entry.info.path = devnode;
    // Parents belong to the child device; they are not unreferenced here.
    if (udev_device *hid =
            udev_device_get_parent_with_subsystem_devtype(device, Udev::kHidSubsystem, nullptr)) {
        // A missing or malformed HID_ID leaves vendorId and productId unset here.
        if (const auto ids = parseHidId(text(udev_device_get_property_value(hid, Udev::kHidIdProperty)))) {
            entry.info.vendorId = ids->first;
            entry.info.productId = ids->second;
        }
        // report_descriptor lives in the hid parent's sysfs directory. If it cannot be read or is
        // cut off inside an item, usesReportIds stays false, so writes get the 0 prefix.
        QFile descriptorFile(text(udev_device_get_syspath(hid)) +
                             QLatin1StringView(Udev::kReportDescriptorFile));
        if (descriptorFile.open(QIODevice::ReadOnly)) {
            if (const auto summary = HidReportDescriptor::parse(descriptorFile.readAll())) {
                entry.info.usagePage = summary->primaryUsagePage;
                entry.usesReportIds = summary->usesReportIds;
            }
        }
    }
    // The manufacturer comes from the usb_device ancestor; an interface with no such ancestor gets
    // none here.
    if (udev_device *usb = udev_device_get_parent_with_subsystem_devtype(device, Udev::kUsbSubsystem,
                                                                         Udev::kUsbDeviceType)) {
        entry.info.manufacturer =
            text(udev_device_get_sysattr_value(usb, Udev::kManufacturerAttribute)).trimmed();
    }

    // Ids count up from 1 and are never reused, so a late signal for a removed id matches nothing.
    const DeviceId id = m_nextId++;
    // info is copied before entry is moved into the map, and the log and the signal use that copy.
    const DeviceInfo info = entry.info;
    m_devices.emplace(id, std::move(entry));
    qCInfo(lcHid).nospace() << "HID interface " << info.path << ": vendor " << Qt::hex << info.vendorId
                            << ", product " << info.productId << ", usage page " << info.usagePage << Qt::dec
                            << ", manufacturer " << info.manufacturer;
    emit deviceMatched(id, info);
}

void LinuxHidBus::removeDevice(const QString &syspath) {
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [&](const auto &entry) { return entry.second.syspath == syspath; });
    if (found == m_devices.end())
        return;
    const DeviceId id = found->first;
    // stopReading runs while the entry still exists, and erase comes after it.
    stopReading(found->second);
    qCInfo(lcHid) << "HID interface" << found->second.info.path << "removed";
    m_devices.erase(found);
    // The signal is emitted after erase, so a handler that calls open with this id gets Failed.
    emit deviceRemoved(id);
}

void LinuxHidBus::stopReading(Device &device) {
    if (device.reader) {
        // Later, as this may run inside one of the reader's own signals.
        device.reader->disconnect(this);
        device.reader->deleteLater();
        device.reader = nullptr;
    }
    device.handle.reset(); // closed once the reader lets go of it too
}

HidBus::OpenResult LinuxHidBus::open(DeviceId id) {
    const auto found = m_devices.find(id);
    if (found == m_devices.end())
        return OpenResult::Failed;
    Device &device = found->second;
    // A second open reuses the existing handle and makes no second reader. After a read failure,
    // stopReading has cleared the handle, so a later open creates a fresh handle and reader.
    if (device.handle)
        return OpenResult::Opened;

    QString error;
    int errorNumber = 0;
    device.handle = HidrawHandle::open(device.info.path, &error, &errorNumber);
    if (!device.handle) {
        // EACCES or EPERM means the node exists but this user may not open it, which is the case
        // the udev rule covers; it gets its own result so callers can tell it apart.
        if (errorNumber == EACCES || errorNumber == EPERM) {
            qCWarning(lcHid).noquote()
                << QStringLiteral("No permission to open the receiver at %1. Install the udev rule %2 "
                                  "(`make install` puts it in lib/udev/rules.d under the install prefix), "
                                  "run `sudo udevadm control --reload`, then unplug and replug the receiver.")
                       .arg(device.info.path, kUdevRuleFile);
            return OpenResult::PermissionDenied;
        }
        qCWarning(lcHid) << "Cannot open" << device.info.path << ":" << error;
        return OpenResult::Failed;
    }

    // The reader holds its own reference to the handle, so the descriptor closes only when both
    // the entry and the reader have let go.
    auto *reader = new HidReportReader(device.handle, this);
    device.reader = reader;
    connect(reader, &HidReportReader::reportRead, this, [this, id](const QByteArray &report) {
        // A report read just before removal may arrive after it; it belongs to no device then.
        const auto current = m_devices.find(id);
        if (current != m_devices.end() && current->second.handle)
            emit inputReport(id, report);
    });
    // The entry stays in m_devices after a read failure, so the device remains listed and can be
    // opened again.
    connect(reader, &HidReportReader::readFailed, this, [this, id](const QString &readError) {
        const auto current = m_devices.find(id);
        if (current == m_devices.end())
            return;
        qCWarning(lcHid) << "Reading" << current->second.info.path << "stopped:" << readError;
        stopReading(current->second);
    });
    qCInfo(lcHid) << "Opened" << device.info.path;
    return OpenResult::Opened;
}

bool LinuxHidBus::sendOutputReport(DeviceId id, QByteArrayView report) {
    const auto found = m_devices.find(id);
    // Returns false when there is no handle (never opened, or reading stopped) and for an empty
    // report.
    if (found == m_devices.end() || !found->second.handle || report.isEmpty())
        return false;
    QByteArray buffer;
    // For example, report bytes 10 FF on an interface without report IDs go out as 00 10 FF.
    if (!found->second.usesReportIds)
        buffer.append('\0');
    buffer.append(report);
    QString error;
    // Only a failed write (-1) returns false.
    if (found->second.handle->write(buffer, &error) < 0) {
        qCWarning(lcHid) << "Writing to" << found->second.info.path << "failed:" << error;
        return false;
    }
    return true;
}
