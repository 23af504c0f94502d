/*
 * Picks the DesktopZoom backend from environment variables, falling back to the keystroke
 * shortcut.
 */
#include "platform/zoom/DesktopZoomFactory.h"

#include "platform/zoom/GSettingsDesktopZoom.h"
#include "platform/zoom/RecordingDesktopZoom.h"
#include "platform/zoom/ShortcutDesktopZoom.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcZoom, "tarvo.platform")
}

namespace DesktopZoomFactory {

bool isGnome(const QString &currentDesktop) {
    // Empty entries are skipped and the match ignores case, so "ubuntu:gnome" matches while an
    // empty variable gives no entries and false.
    const QStringList desktops = currentDesktop.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString &desktop : desktops) {
        if (desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

std::unique_ptr<DesktopZoom> create(KeystrokeInjector *injector) {
    if (qgetenv("TARVO_KEYSTROKES") == "dry")
        return std::make_unique<RecordingDesktopZoom>();
    if (isGnome(qEnvironmentVariable("XDG_CURRENT_DESKTOP"))) {
        auto gsettings = std::make_unique<GSettingsDesktopZoom>();
        if (gsettings->isAvailable())
            return gsettings;
        // A GNOME desktop without the schema or key falls through to the shortcut, logging why.
        qCInfo(lcZoom) << "screen zoom:" << gsettings->backendName() << "; using the zoom shortcut";
    }
    return std::make_unique<ShortcutDesktopZoom>(injector);
}

} // namespace DesktopZoomFactory
