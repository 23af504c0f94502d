#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Windows shown while the user works in another application (the listening indicator, the
// result window, the laser dot, the magnifier instructions) never take the keyboard focus and
// never become the active window: the recognised text is pasted into the focused application,
// and under XWayland the compositor drops the clipboard writes of a client that lost focus.
// On X11 they are override-redirect tooltips, so no window manager focuses, floats or moves
// them; their controls still work by click.
namespace PassiveWindow {

// The window flags for a passive top-level window on the given Qt platform plugin.
Qt::WindowFlags flags(const QString &platformName);

// Whether those windows are override-redirect on this plugin: the window manager neither
// places nor moves them, so a drag has to move them itself.
bool bypassesWindowManager(const QString &platformName);

// Gives window the flags for the running platform, plus any extra ones, and shows it without
// activating it. Call before the window is first shown.
void apply(QWidget *window, Qt::WindowFlags extra = {});

} // namespace PassiveWindow
