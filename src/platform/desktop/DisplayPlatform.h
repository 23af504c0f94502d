#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

// Which of Qt's platform plugins the application runs on. On a native Wayland connection the
// clipboard writes of an unfocused client are dropped, so the paste would insert the old
// clipboard, and there is no global pointer position: X11 (XWayland on a Wayland desktop) is
// chosen whenever an X display is there and the user has not chosen a plugin.
namespace DisplayPlatform {

// The plugin to ask for: "xcb" when QT_QPA_PLATFORM is unset and DISPLAY is set, else empty
// (leave Qt's choice).
QByteArray chosenPlugin(const QProcessEnvironment &environment);

// Sets QT_QPA_PLATFORM to chosenPlugin(); call before the application object exists.
void choose();

} // namespace DisplayPlatform
