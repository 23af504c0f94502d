/*
 * Opens URLs through QDesktopServices and starts desktop entries by parsing their Exec line and
 * running it detached; every failure is logged under tarvo.platform and returned as false.
 */
#include "platform/desktop/QtDesktopOpener.h"

#include "platform/desktop/DesktopEntry.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QProcess>

namespace {
Q_LOGGING_CATEGORY(lcDesktop, "tarvo.platform")
}

bool QtDesktopOpener::openUrl(const QUrl &url) {
    if (QDesktopServices::openUrl(url))
        return true;
    qCWarning(lcDesktop) << "the desktop could not open" << url.toString();
    return false;
}

bool QtDesktopOpener::launchDesktopEntry(const QString &path) {
    const std::optional<DesktopEntry::Command> command = DesktopEntry::commandOf(path);
    if (!command) {
        qCWarning(lcDesktop) << "no command to start in" << path;
        return false;
    }
    // Detached, so the process outlives this one and its exit is not observed; an empty directory
    // means the current one.
    if (QProcess::startDetached(command->program, command->arguments, command->workingDirectory))
        return true;
    qCWarning(lcDesktop) << "could not start" << command->program << "of" << path;
    return false;
}
