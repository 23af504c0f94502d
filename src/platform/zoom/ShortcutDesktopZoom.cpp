/*
 * Switches the zoom by posting its shortcut through a keystroke injector, either the one given or
 * the platform's current one.
 */
#include "platform/zoom/ShortcutDesktopZoom.h"

#include "platform/Platform.h"
#include "platform/keys/KeystrokeInjector.h"
#include "platform/keys/MacKeyMap.h"

KeystrokeInjector *ShortcutDesktopZoom::injector() const {
    // Looked up on each call, so an injector installed after construction is used.
    return m_injector ? m_injector : Platform::keystrokeInjector();
}

bool ShortcutDesktopZoom::isAvailable() const {
    const KeystrokeInjector *keys = injector();
    return keys && keys->isAvailable();
}

QString ShortcutDesktopZoom::backendName() const {
    const KeystrokeInjector *keys = injector();
    const std::optional<KeyChord> chord = MacKeyMap::chordFor(kZoomKeyCode, kZoomFlags);
    // "?" when the key map has no chord for this code and flags.
    const QString shortcut = chord ? chord->toString() : QStringLiteral("?");
    if (!keys)
        return QStringLiteral("shortcut %1 (no keystroke injector)").arg(shortcut);
    return QStringLiteral("shortcut %1 through %2%3")
        .arg(shortcut, keys->backendName(),
             keys->isAvailable() ? QString() : QStringLiteral(", which cannot type here"));
}

bool ShortcutDesktopZoom::toggle() {
    KeystrokeInjector *keys = injector();
    if (!keys)
        return false;
    // Down and up, as the shortcut was always posted; the injector types it on the key-down.
    const bool typed = keys->postKeyboardEvent(kZoomKeyCode, kZoomFlags, true);
    keys->postKeyboardEvent(kZoomKeyCode, kZoomFlags, false);
    // Only the key-down result counts; a failed key-up does not change the answer.
    return typed;
}
