#pragma once

#include "platform/keys/KeystrokeInjector.h"

#include <QProcessEnvironment>
#include <functional>
#include <memory>

// Picks the keystroke backend for this session, in this order: the uinput keyboard when
// /dev/uinput is writable; on a Wayland display, the compositor's virtual keyboard where it
// offers one (wlroots compositors); on a Wayland session with a session bus, the RemoteDesktop
// portal (GNOME, KDE), which asks the user once; XTest when $DISPLAY names an X11 display and
// the session is not Wayland (there XTest reaches only X11 clients); else an injector that
// reports itself unavailable.
// TARVO_KEYSTROKES=dry records instead of typing. The choice is logged.
namespace KeystrokeInjectorFactory {

using Maker = std::function<std::unique_ptr<KeystrokeInjector>()>;
struct Backends {
    Maker uinput;
    Maker xtest;
    Maker waylandKeyboard; // none: not tried
    Maker portal;          // none: not tried
};

// XDG_SESSION_TYPE=wayland or WAYLAND_DISPLAY set.
bool isWaylandSession(const QProcessEnvironment &environment);

std::unique_ptr<KeystrokeInjector> create(const QProcessEnvironment &environment, const Backends &backends);
// With the process environment and the real backends.
std::unique_ptr<KeystrokeInjector> create();

} // namespace KeystrokeInjectorFactory
