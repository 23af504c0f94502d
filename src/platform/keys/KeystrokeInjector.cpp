#include "platform/keys/KeystrokeInjector.h"

#include "platform/keys/MacKeyMap.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")
}

bool KeystrokeInjector::postKeyboardEvent(quint16 macKeyCode, quint64 macFlags, bool keyDown) {
    if (!keyDown) {
        // The keystroke was completed on its key-down; an unmatched key-up has nothing to release.
        m_typedOnDown.remove(macKeyCode);
        return true;
    }
    if (!isAvailable()) {
        qCWarning(lcKeys) << "keystroke" << macKeyCode << "not posted:" << backendName() << "is unavailable";
        return false;
    }
    const std::optional<KeyChord> chord = MacKeyMap::chordFor(macKeyCode, macFlags);
    if (!chord) {
        qCWarning(lcKeys) << "keystroke not posted: no Linux key for macOS key code" << macKeyCode;
        return false;
    }
    if (!typeChord(*chord)) {
        qCWarning(lcKeys) << "keystroke" << chord->toString() << "failed through" << backendName();
        return false;
    }
    m_typedOnDown.insert(macKeyCode);
    return true;
}
