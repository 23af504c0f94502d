/*
 * A DesktopZoom that touches no desktop, which the factory returns when TARVO_KEYSTROKES is "dry",
 * built available.
 */
#pragma once

#include "platform/zoom/DesktopZoom.h"

// Switches nothing; counts the toggles and keeps the state a desktop would be in.
class RecordingDesktopZoom final : public DesktopZoom {
public:
    explicit RecordingDesktopZoom(bool available = true) : m_available(available) {}

    bool isAvailable() const override { return m_available; }
    QString backendName() const override {
        return m_available ? QStringLiteral("recorder") : QStringLiteral("recorder, switched off");
    }
    bool toggle() override {
        // When built unavailable it changes neither count nor state and reports false.
        if (!m_available)
            return false;
        ++m_toggles;
        m_enabled = !m_enabled;
        return true;
    }

    int toggles() const { return m_toggles; }
    bool isEnabled() const { return m_enabled; }

private:
    bool m_available;
    // Counts only toggles that succeeded.
    int m_toggles = 0;
    bool m_enabled = false;
};
