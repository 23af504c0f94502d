#pragma once

#include "platform/zoom/DesktopZoom.h"

#include <QString>

typedef struct _GSettings GSettings;

// GNOME's magnifier through its GSettings key, which the shell watches; needs no shortcut.
class GSettingsDesktopZoom final : public DesktopZoom {
public:
    static constexpr const char *kSchema = "org.gnome.desktop.a11y.applications";
    static constexpr const char *kKey = "screen-magnifier-enabled";

    // schemaDirectory: look the schema up only there (tests); empty means the installed schemas.
    // memoryBackend: keep values in this process instead of the user's settings (tests).
    explicit GSettingsDesktopZoom(const QString &schemaDirectory = QString(), bool memoryBackend = false);
    ~GSettingsDesktopZoom() override;
    GSettingsDesktopZoom(const GSettingsDesktopZoom &) = delete;
    GSettingsDesktopZoom &operator=(const GSettingsDesktopZoom &) = delete;

    bool isAvailable() const override { return m_settings != nullptr; }
    QString backendName() const override;
    bool toggle() override;
    bool isEnabled() const;

private:
    GSettings *m_settings = nullptr;
};
