#include "platform/keys/WaylandVirtualKeyboardInjector.h"

#include "platform/keys/MacKeyMap.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <QLoggingCategory>
#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")

// XKB key codes are evdev key codes plus 8.
constexpr quint32 kXkbOffset = 8;

quint32 milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return quint32(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
}

// What the registry announces that the keyboard needs.
struct Globals {
    wl_seat *seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *manager = nullptr;
};

void onGlobal(void *data, wl_registry *registry, quint32 name, const char *interface, quint32) {
    auto *globals = static_cast<Globals *>(data);
    if (!globals->seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
        globals->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (!globals->manager &&
               std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        globals->manager = static_cast<zwp_virtual_keyboard_manager_v1 *>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
    }
}

void onGlobalRemove(void *, wl_registry *, quint32) {}

const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};
} // namespace

WaylandVirtualKeyboardInjector::WaylandVirtualKeyboardInjector(const QByteArray &displayName) {
    m_display = wl_display_connect(displayName.isEmpty() ? nullptr : displayName.constData());
    if (!m_display) {
        m_unavailableReason = QStringLiteral("no Wayland display");
        return;
    }
    Globals globals;
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &kRegistryListener, &globals);
    // One round trip at start: the registry's globals arrive in answer to it.
    if (wl_display_roundtrip(m_display) < 0) {
        m_seat = globals.seat;
        m_manager = globals.manager;
        disconnect(QStringLiteral("the Wayland connection failed"));
        return;
    }
    m_seat = globals.seat;
    m_manager = globals.manager;
    if (!m_manager) {
        disconnect(
            QStringLiteral("the compositor offers no virtual keyboard (zwp_virtual_keyboard_manager_v1)"));
        return;
    }
    if (!m_seat) {
        disconnect(QStringLiteral("the compositor has no seat"));
        return;
    }
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_manager, m_seat);
    if (!sendKeymap()) {
        disconnect(QStringLiteral("no XKB keymap could be made"));
        return;
    }
    // A compositor that refuses the keyboard says so as a protocol error.
    if (wl_display_roundtrip(m_display) < 0) {
        disconnect(QStringLiteral("the compositor refused the virtual keyboard"));
        return;
    }
    // The compositor's events (seat capabilities and the like) are read as they come, so they
    // never fill the connection.
    m_notifier = std::make_unique<QSocketNotifier>(wl_display_get_fd(m_display), QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] {
        if (wl_display_dispatch(m_display) < 0)
            disconnect(QStringLiteral("the Wayland connection was closed"));
    });
}

WaylandVirtualKeyboardInjector::~WaylandVirtualKeyboardInjector() {
    disconnect(QString());
}

QString WaylandVirtualKeyboardInjector::unavailableReason() const {
    return m_unavailableReason;
}

bool WaylandVirtualKeyboardInjector::isAvailable() const {
    return m_keyboard != nullptr;
}

void WaylandVirtualKeyboardInjector::disconnect(const QString &reason) {
    if (m_display && !reason.isEmpty() && m_unavailableReason.isEmpty())
        m_unavailableReason = reason;
    // Kept until the end: this may run from the notifier's own signal.
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_keyboard)
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
    if (m_manager)
        zwp_virtual_keyboard_manager_v1_destroy(m_manager);
    if (m_seat)
        wl_seat_destroy(m_seat);
    if (m_registry)
        wl_registry_destroy(m_registry);
    if (m_display) {
        wl_display_flush(m_display);
        wl_display_disconnect(m_display);
    }
    m_keyboard = nullptr;
    m_manager = nullptr;
    m_seat = nullptr;
    m_registry = nullptr;
    m_display = nullptr;
    if (m_state)
        xkb_state_unref(m_state);
    if (m_keymap)
        xkb_keymap_unref(m_keymap);
    if (m_context)
        xkb_context_unref(m_context);
    m_state = nullptr;
    m_keymap = nullptr;
    m_context = nullptr;
}

bool WaylandVirtualKeyboardInjector::sendKeymap() {
    // The evdev rules with a US layout: every key of the table is on it, and the compositor
    // turns the keys back into what this keymap says.
    m_context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (!m_context)
        return false;
    const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
    m_keymap = xkb_keymap_new_from_names(m_context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!m_keymap)
        return false;
    m_state = xkb_state_new(m_keymap);
    char *text = xkb_keymap_get_as_string(m_keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    if (!m_state || !text)
        return false;
    const size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("tarvo-keymap", MFD_CLOEXEC);
    bool written = fd >= 0;
    for (size_t done = 0; written && done < size;) {
        const ssize_t n = ::write(fd, text + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        done += written ? size_t(n) : 0;
    }
    std::free(text);
    if (written)
        zwp_virtual_keyboard_v1_keymap(m_keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, quint32(size));
    if (fd >= 0)
        ::close(fd);
    return written;
}

void WaylandVirtualKeyboardInjector::sendModifiers() {
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, xkb_state_serialize_mods(m_state, XKB_STATE_MODS_DEPRESSED),
                                      xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LATCHED),
                                      xkb_state_serialize_mods(m_state, XKB_STATE_MODS_LOCKED),
                                      xkb_state_serialize_layout(m_state, XKB_STATE_LAYOUT_EFFECTIVE));
}

bool WaylandVirtualKeyboardInjector::key(quint16 evdevKey, bool pressed) {
    zwp_virtual_keyboard_v1_key(m_keyboard, milliseconds(), evdevKey,
                                pressed ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
    // The compositor learns the modifier state from this request, not from the modifier keys.
    const xkb_state_component changed =
        xkb_state_update_key(m_state, evdevKey + kXkbOffset, pressed ? XKB_KEY_DOWN : XKB_KEY_UP);
    if (changed)
        sendModifiers();
    return true;
}

bool WaylandVirtualKeyboardInjector::typeChord(const KeyChord &chord) {
    if (!m_keyboard)
        return false;
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (chord.modifiers & m.modifier)
            key(m.evdevKey, true);
    }
    key(chord.evdevKey, true);
    // Released in every case, so a failed write never leaves a key held.
    key(chord.evdevKey, false);
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (chord.modifiers & m.modifier)
            key(m.evdevKey, false);
    }
    // Sent now rather than on the next pass of the event loop; a connection the compositor
    // closed fails here.
    if (wl_display_flush(m_display) < 0 && errno != EAGAIN) {
        qCWarning(lcKeys) << "the Wayland virtual keyboard lost its connection:" << std::strerror(errno);
        disconnect(QStringLiteral("the Wayland connection was closed"));
        return false;
    }
    return true;
}
