#include "platform/desktop/DisplayPlatform.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDesktop, "tarvo.platform")
}

namespace DisplayPlatform {

QByteArray chosenPlugin(const QProcessEnvironment &environment) {
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() ||
        environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return {};
    return QByteArrayLiteral("xcb");
}

void choose() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QByteArray plugin = chosenPlugin(environment);
    if (plugin.isEmpty())
        return;
    qputenv("QT_QPA_PLATFORM", plugin);
    if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        qCInfo(lcDesktop) << "running through XWayland on display"
                          << environment.value(QStringLiteral("DISPLAY"))
                          << "(clipboard and pointer need X11; QT_QPA_PLATFORM=wayland overrides)";
}

} // namespace DisplayPlatform
