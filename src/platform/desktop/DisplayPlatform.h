#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// Which of Qt's platform plugins the application runs on. On a native Wayland connection the
// clipboard writes of an unfocused client are dropped, so the paste would insert the old
// clipboard, and there is no global pointer position: X11 (XWayland on a Wayland desktop) is
// chosen whenever an X display is there and the user has not chosen a plugin. When XWayland
// refuses the connection, native Wayland is the fallback rather than no application at all.
namespace DisplayPlatform {

// The plugin list to ask for when QT_QPA_PLATFORM is unset: "xcb;wayland" with both displays,
// "xcb" with DISPLAY alone, "wayland" with WAYLAND_DISPLAY alone; else empty (leave Qt's choice).
QByteArray chosenPlugin(const QProcessEnvironment &environment);

// Sets QT_QPA_PLATFORM to chosenPlugin(); call before the application object exists.
void choose();

// What runs on the plugin Qt started with, for the log; empty when there is nothing to say.
QString startedMessage(const QProcessEnvironment &environment, const QString &platformName);

// Logs startedMessage() for the running application once.
void reportStarted(const QString &platformName);

} // namespace DisplayPlatform
