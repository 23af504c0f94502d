#pragma once

#include "platform/zoom/DesktopZoom.h"

#include <QString>
#include <memory>

class KeystrokeInjector;

// Picks how this session switches the screen zoom: GNOME's magnifier setting when the desktop
// is GNOME and its schema is installed, else the zoom shortcut through the keystroke injector
// (null: the installed one). TARVO_KEYSTROKES=dry records toggles instead.
namespace DesktopZoomFactory {
std::unique_ptr<DesktopZoom> create(KeystrokeInjector *injector = nullptr);
// Whether XDG_CURRENT_DESKTOP (a colon-separated list) names GNOME.
bool isGnome(const QString &currentDesktop);
} // namespace DesktopZoomFactory
