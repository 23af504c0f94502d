#pragma once

#include "platform/zoom/DesktopZoom.h"

class KeystrokeInjector;

// Types the desktop's zoom shortcut. The key code and flags are the ones callers have always
// posted (Command+Option+8); the keystroke layer turns them into the desktop's own chord.
class ShortcutDesktopZoom final : public DesktopZoom {
public:
    static constexpr quint16 kZoomKeyCode = 28;
    static constexpr quint64 kZoomFlags = 0x180000;

    // A null injector means Platform::keystrokeInjector() at the time of each toggle.
    explicit ShortcutDesktopZoom(KeystrokeInjector *injector = nullptr) : m_injector(injector) {}

    bool isAvailable() const override;
    QString backendName() const override;
    bool toggle() override;

private:
    KeystrokeInjector *injector() const;

    KeystrokeInjector *m_injector;
};
