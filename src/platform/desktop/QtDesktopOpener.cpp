#include "platform/desktop/QtDesktopOpener.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcDesktop, "tarvo.platform")
}

bool QtDesktopOpener::openUrl(const QUrl &url) {
    if (QDesktopServices::openUrl(url))
        return true;
    qCWarning(lcDesktop) << "the desktop could not open" << url.toString();
    return false;
}
