/*
 * Builds window flags that keep helper windows from taking focus: on xcb an override-redirect
 * tooltip, elsewhere a tool window, both frameless, on top and refusing focus.
 */
#include "platform/desktop/PassiveWindow.h"

#include <QGuiApplication>
#include <QWidget>

namespace PassiveWindow {

bool bypassesWindowManager(const QString &platformName) {
    return platformName == QLatin1String("xcb");
}

Qt::WindowFlags flags(const QString &platformName) {
    const Qt::WindowFlags hints =
        Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus;
    // A tooltip is _NET_WM_WINDOW_TYPE_TOOLTIP and, with the bypass hint, override-redirect.
    if (bypassesWindowManager(platformName))
        return Qt::ToolTip | Qt::X11BypassWindowManagerHint | hints;
    return Qt::Tool | hints;
}

void apply(QWidget *window, Qt::WindowFlags extra) {
    // Extra flags are OR'ed in, so callers can add hints but never remove the passive ones.
    window->setWindowFlags(flags(QGuiApplication::platformName()) | extra);
    window->setAttribute(Qt::WA_ShowWithoutActivating);
}

} // namespace PassiveWindow
