/*
 * Wraps one non-blocking hidraw descriptor. open and adopt hand out a shared handle whose
 * destructor closes the descriptor once the last owner lets go. read fills a reused 4096-byte
 * buffer and copies out only the bytes received. write passes the caller's bytes through
 * unchanged. Both calls retry when a signal interrupts them.
 */
#include "platform/hid/HidrawHandle.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {
QString errnoText(int number) {
    return QString::fromLocal8Bit(std::strerror(number));
}
} // namespace

std::shared_ptr<HidrawHandle> HidrawHandle::open(const QString &devnode, QString *error, int *errorNumber) {
    // O_NONBLOCK lets read return "nothing waiting" instead of stalling the main thread, and
    // O_CLOEXEC keeps the node out of child processes.
    const int descriptor = ::open(QFile::encodeName(devnode).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        // errno is saved before errnoText or any other call can overwrite it.
        const int number = errno;
        *error = errnoText(number);
        if (errorNumber)
            *errorNumber = number;
        return nullptr;
    }
    return adopt(descriptor);
}

std::shared_ptr<HidrawHandle> HidrawHandle::adopt(int descriptor) {
    // Uses new rather than make_shared because the constructor is private.
    return std::shared_ptr<HidrawHandle>(new HidrawHandle(descriptor));
}

HidrawHandle::HidrawHandle(int descriptor) : m_descriptor(descriptor), m_buffer(kMaxReportSize, '\0') {}

HidrawHandle::~HidrawHandle() {
    ::close(m_descriptor);
}

std::optional<QByteArray> HidrawHandle::read(QString *error) {
    ssize_t count = -1;
    do {
        count = ::read(m_descriptor, m_buffer.data(), size_t(m_buffer.size()));
    } while (count < 0 && errno == EINTR);
    if (count < 0) {
        // Nothing is waiting, for example after a spurious wakeup, so this returns an empty array,
        // which the reader ignores, rather than an error.
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return QByteArray();
        *error = errnoText(errno);
        return std::nullopt;
    }
    if (count == 0) { // hidraw never delivers an empty report: the other end has gone
        *error = QStringLiteral("the device closed");
        return std::nullopt;
    }
    return QByteArray(m_buffer.constData(), qsizetype(count));
}

int HidrawHandle::write(QByteArrayView buffer, QString *error) {
    ssize_t written = -1;
    do {
        written = ::write(m_descriptor, buffer.data(), size_t(buffer.size()));
    } while (written < 0 && errno == EINTR);
    if (written < 0)
        *error = errnoText(errno);
    return int(written);
}
