#include "platform/keys/UinputKeystrokeInjector.h"

#include "platform/keys/MacKeyMap.h"

#include <QLoggingCategory>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")
}

UinputKeystrokeInjector::UinputKeystrokeInjector(const QString &uinputPath) {
    m_fd = ::open(uinputPath.toLocal8Bit().constData(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        m_problem = problemOf(error);
        qCInfo(lcKeys) << "uinput keyboard unavailable:" << uinputPath << std::strerror(error);
        return;
    }
    m_device = libevdev_new();
    libevdev_set_name(m_device, "Tarvo virtual keyboard");
    libevdev_enable_event_type(m_device, EV_KEY);
    for (const MacKeyMap::Key &key : MacKeyMap::keys())
        libevdev_enable_event_code(m_device, EV_KEY, key.evdevKey, nullptr);
    for (const MacKeyMap::ModifierKey &key : MacKeyMap::modifierKeys())
        libevdev_enable_event_code(m_device, EV_KEY, key.evdevKey, nullptr);
    const int rc = libevdev_uinput_create_from_device(m_device, m_fd, &m_uinput);
    if (rc != 0) {
        qCInfo(lcKeys) << "uinput keyboard unavailable:" << std::strerror(-rc);
        m_problem = problemOf(-rc);
        m_uinput = nullptr;
    }
}

KeystrokeInjector::Problem UinputKeystrokeInjector::problemOf(int error) {
    switch (error) {
    case 0:
        return Problem::None;
    // The node or the driver behind it is not there: the module is not loaded (or not built).
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return Problem::UinputMissing;
    // EACCES and EPERM, and anything else that keeps the node from being used: its access.
    default:
        return Problem::UinputDenied;
    }
}

UinputKeystrokeInjector::~UinputKeystrokeInjector() {
    if (m_uinput)
        libevdev_uinput_destroy(m_uinput);
    if (m_device)
        libevdev_free(m_device);
    if (m_fd >= 0)
        ::close(m_fd);
}

bool UinputKeystrokeInjector::write(unsigned int type, unsigned int code, int value) {
    return libevdev_uinput_write_event(m_uinput, type, code, value) == 0;
}

bool UinputKeystrokeInjector::typeChord(const KeyChord &chord) {
    if (!m_uinput)
        return false;
    bool ok = true;
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (chord.modifiers & m.modifier)
            ok = write(EV_KEY, m.evdevKey, 1) && ok;
    }
    ok = write(EV_SYN, SYN_REPORT, 0) && ok;
    ok = write(EV_KEY, chord.evdevKey, 1) && write(EV_SYN, SYN_REPORT, 0) && ok;
    // Released in every case, so a failed write never leaves a key held.
    ok = write(EV_KEY, chord.evdevKey, 0) && ok;
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (chord.modifiers & m.modifier)
            ok = write(EV_KEY, m.evdevKey, 0) && ok;
    }
    ok = write(EV_SYN, SYN_REPORT, 0) && ok;
    return ok;
}
