// GLib first: Qt's keyword macros (signals) clash with names in the GIO headers.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include "platform/zoom/GSettingsDesktopZoom.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcZoom, "tarvo.platform")
}

GSettingsDesktopZoom::GSettingsDesktopZoom(const QString &schemaDirectory, bool memoryBackend) {
    GSettingsSchemaSource *source = nullptr;
    if (schemaDirectory.isEmpty()) {
        source = g_settings_schema_source_get_default();
        if (source)
            g_settings_schema_source_ref(source);
    } else {
        GError *error = nullptr;
        source = g_settings_schema_source_new_from_directory(schemaDirectory.toLocal8Bit().constData(),
                                                             nullptr, TRUE, &error);
        if (error) {
            qCInfo(lcZoom) << "screen zoom schemas unreadable:" << error->message;
            g_error_free(error);
        }
    }
    if (!source)
        return;
    // GSettings ends the process on a schema or key that is not installed, so both are looked up first.
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, kSchema, TRUE);
    g_settings_schema_source_unref(source);
    if (!schema)
        return;
    if (g_settings_schema_has_key(schema, kKey)) {
        GSettingsBackend *backend = memoryBackend ? g_memory_settings_backend_new() : nullptr;
        m_settings = g_settings_new_full(schema, backend, nullptr);
        if (backend)
            g_object_unref(backend);
    }
    g_settings_schema_unref(schema);
}

GSettingsDesktopZoom::~GSettingsDesktopZoom() {
    if (m_settings)
        g_object_unref(m_settings);
}

QString GSettingsDesktopZoom::backendName() const {
    return m_settings ? QStringLiteral("GSettings %1 %2").arg(QLatin1String(kSchema), QLatin1String(kKey))
                      : QStringLiteral("GSettings (schema %1 not installed)").arg(QLatin1String(kSchema));
}

bool GSettingsDesktopZoom::isEnabled() const {
    return m_settings && g_settings_get_boolean(m_settings, kKey);
}

bool GSettingsDesktopZoom::toggle() {
    if (!m_settings)
        return false;
    const bool on = !g_settings_get_boolean(m_settings, kKey);
    if (!g_settings_set_boolean(m_settings, kKey, on)) {
        qCWarning(lcZoom) << "screen zoom: the desktop refused" << kKey << "=" << on;
        return false;
    }
    // The backend hands the write to the settings daemon by itself; g_settings_sync() would
    // hold the key press until the daemon answered. Reads see the new value at once.
    return true;
}
