#pragma once

#include "platform/keys/KeystrokeInjector.h"

#include <QByteArray>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct xkb_context;
struct xkb_keymap;
struct xkb_state;
struct zwp_virtual_keyboard_manager_v1;
struct zwp_virtual_keyboard_v1;
class QSocketNotifier;

// Keystrokes through the virtual-keyboard protocol that wlroots compositors (sway and others)
// offer to their clients: reaches native Wayland windows without /dev/uinput. Uses a Wayland
// connection of its own, so it works whichever platform Qt runs on.
class WaylandVirtualKeyboardInjector final : public KeystrokeInjector {
public:
    // An empty name means $WAYLAND_DISPLAY.
    explicit WaylandVirtualKeyboardInjector(const QByteArray &displayName = QByteArray());
    ~WaylandVirtualKeyboardInjector() override;
    WaylandVirtualKeyboardInjector(const WaylandVirtualKeyboardInjector &) = delete;
    WaylandVirtualKeyboardInjector &operator=(const WaylandVirtualKeyboardInjector &) = delete;

    bool isAvailable() const override;
    QString backendName() const override { return QStringLiteral("the Wayland virtual keyboard"); }

    // Why it is unavailable, for the log.
    QString unavailableReason() const override;

protected:
    bool typeChord(const KeyChord &chord) override;

private:
    bool sendKeymap();
    void sendModifiers();
    bool key(quint16 evdevKey, bool pressed);
    void disconnect(const QString &reason);

    wl_display *m_display = nullptr;
    wl_registry *m_registry = nullptr;
    wl_seat *m_seat = nullptr;
    zwp_virtual_keyboard_manager_v1 *m_manager = nullptr;
    zwp_virtual_keyboard_v1 *m_keyboard = nullptr;
    xkb_context *m_context = nullptr;
    xkb_keymap *m_keymap = nullptr;
    xkb_state *m_state = nullptr;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QString m_unavailableReason;
};
