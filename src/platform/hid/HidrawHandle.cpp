#include "platform/hid/HidrawHandle.h"

#include <hidapi.h>
#include <thread>

namespace {
QString hidError(hid_device *device) {
    const wchar_t *text = hid_error(device);
    return text ? QString::fromWCharArray(text) : QStringLiteral("unknown error");
}
} // namespace

std::shared_ptr<HidrawHandle> HidrawHandle::open(const QString &devnode, QString *error) {
    hid_device *device = hid_open_path(devnode.toLocal8Bit().constData());
    if (!device) {
        *error = hidError(nullptr);
        return nullptr;
    }
    return std::shared_ptr<HidrawHandle>(new HidrawHandle(device));
}

HidrawHandle::~HidrawHandle() {
    hid_close(m_device);
}

std::optional<QByteArray> HidrawHandle::readSlice(QString *error) {
    // Let a waiting write go first; it holds the lock only for one write() call.
    while (m_writersWaiting.load() > 0)
        std::this_thread::yield();
    QByteArray report(kMaxReportSize, Qt::Uninitialized);
    std::lock_guard lock(m_mutex);
    const int count = hid_read_timeout(m_device, reinterpret_cast<unsigned char *>(report.data()),
                                       report.size(), kReadSliceMs);
    if (count < 0) {
        *error = hidError(m_device);
        return std::nullopt;
    }
    report.truncate(count);
    return report;
}

int HidrawHandle::write(QByteArrayView buffer, QString *error) {
    ++m_writersWaiting;
    std::lock_guard lock(m_mutex);
    --m_writersWaiting;
    const int written =
        hid_write(m_device, reinterpret_cast<const unsigned char *>(buffer.data()), buffer.size());
    if (written < 0)
        *error = hidError(m_device);
    return written;
}
