/*
 * Picks the Qt platform plugin from the display variables and builds the startup log line. The
 * pure functions take the environment as a parameter, so any environment can be passed to them,
 * while choose() and reportStarted() pass the process's own.
 */
#include "platform/desktop/DisplayPlatform.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDesktop, "tarvo.platform")

bool isSet(const QProcessEnvironment &environment, const char *name) {
    return !environment.value(QString::fromLatin1(name)).isEmpty();
}
} // namespace

namespace DisplayPlatform {

QByteArray chosenPlugin(const QProcessEnvironment &environment) {
    // An explicit user choice wins; returning empty makes choose() leave the variable untouched.
    if (isSet(environment, "QT_QPA_PLATFORM"))
        return {};
    const bool x11 = isSet(environment, "DISPLAY");
    const bool wayland = isSet(environment, "WAYLAND_DISPLAY");
    if (x11 && wayland)
        return QByteArrayLiteral("xcb;wayland");
    if (x11)
        return QByteArrayLiteral("xcb");
    if (wayland)
        return QByteArrayLiteral("wayland");
    return {};
}

void choose() {
    const QByteArray plugin = chosenPlugin(QProcessEnvironment::systemEnvironment());
    if (!plugin.isEmpty())
        qputenv("QT_QPA_PLATFORM", plugin);
}

QString startedMessage(const QProcessEnvironment &environment, const QString &platformName) {
    const bool x11 = isSet(environment, "DISPLAY");
    // Landing on Wayland while DISPLAY is set means the X connection was tried and failed, which
    // the message reports.
    if (platformName.startsWith(QLatin1String("wayland"))) {
        return QStringLiteral("running natively on Wayland (%1) - no laser dot, selection only while focused")
            .arg(x11 ? QStringLiteral("the X display refused the connection")
                     : QStringLiteral("no X display"));
    }
    if (platformName == QLatin1String("xcb") && isSet(environment, "WAYLAND_DISPLAY")) {
        return QStringLiteral(
                   "running through XWayland on display %1 (clipboard and pointer need X11; the laser "
                   "dot follows the pointer only over X11 windows; QT_QPA_PLATFORM=wayland overrides)")
            .arg(environment.value(QStringLiteral("DISPLAY")));
    }
    // Plain X11 without a Wayland session, or any other plugin, needs no message.
    return {};
}

void reportStarted(const QString &platformName) {
    const QString message = startedMessage(QProcessEnvironment::systemEnvironment(), platformName);
    if (!message.isEmpty())
        qCInfo(lcDesktop).noquote() << message;
}

} // namespace DisplayPlatform
