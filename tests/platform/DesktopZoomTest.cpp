// GLib first: Qt's keyword macros (signals) clash with names in the GIO headers.
#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>

#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/zoom/DesktopZoomFactory.h"
#include "platform/zoom/GSettingsDesktopZoom.h"
#include "platform/zoom/ShortcutDesktopZoom.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The one key of the desktop's schema that the zoom uses, compiled into dir.
bool compileSchema(const QTemporaryDir &dir) {
    // When the schema compiler is not on PATH, this returns false and the callers skip.
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
    if (compiler.isEmpty())
        return false;
    QFile schema(dir.filePath(QStringLiteral("org.gnome.desktop.a11y.applications.gschema.xml")));
    if (!schema.open(QIODevice::WriteOnly))
        return false;
    // The schema holds only the magnifier key. Its default of false is what a fresh store reports
    // before any toggle.
    schema.write(R"(<schemalist>
  <schema id="org.gnome.desktop.a11y.applications" path="/org/gnome/desktop/a11y/applications/">
    <key name="screen-magnifier-enabled" type="b"><default>false</default></key>
  </schema>
</schemalist>
)");
    schema.close();
    // Success means the compiler exited with 0, leaving compiled schemas in dir.
    return QProcess::execute(compiler, {dir.path()}) == 0;
}

// The settings daemon as a backend that keeps what is written and only counts the calls
// that would wait for it to store the writes.
struct SlowBackend {
    GSettingsBackend parent;
};
struct SlowBackendClass {
    GSettingsBackendClass parent_class;
};
// Counts sync calls; the first test expects the count to stay at 0.
int g_slowBackendSyncs = 0;
// These are globals because the GObject class callbacks receive no user data.
GHashTable *g_slowBackendValues = nullptr; // key path -> GVariant

G_DEFINE_TYPE(SlowBackend, slow_backend, G_TYPE_SETTINGS_BACKEND)

GVariant *slowBackendRead(GSettingsBackend *, const gchar *key, const GVariantType *, gboolean defaultValue) {
    // Default lookups return null, so GSettings uses the schema default. Stored values come back
    // with a new reference that the caller owns.
    if (defaultValue)
        return nullptr;
    auto *value = static_cast<GVariant *>(g_hash_table_lookup(g_slowBackendValues, key));
    return value ? g_variant_ref(value) : nullptr;
}

gboolean slowBackendWrite(GSettingsBackend *backend, const gchar *key, GVariant *value, gpointer originTag) {
    // The table takes a sunk reference, so a floating value is owned here. Writing an existing key
    // replaces it and frees the old value through the table's destroy function.
    g_hash_table_insert(g_slowBackendValues, g_strdup(key), g_variant_ref_sink(value));
    // Signals the change, so readers on this backend see the new value at once.
    g_settings_backend_changed(backend, key, originTag);
    return TRUE;
}

gboolean slowBackendWritable(GSettingsBackend *, const gchar *) {
    return TRUE;
}

// Only counts the call, because writes are already visible without a sync.
void slowBackendSync(GSettingsBackend *) {
    ++g_slowBackendSyncs;
}

void slow_backend_init(SlowBackend *) {}

// Fills the virtual table. G_DEFINE_TYPE runs this the first time slow_backend_get_type is called.
void slow_backend_class_init(SlowBackendClass *type) {
    GSettingsBackendClass *backend = G_SETTINGS_BACKEND_CLASS(type);
    backend->read = slowBackendRead;
    backend->write = slowBackendWrite;
    backend->get_writable = slowBackendWritable;
    backend->sync = slowBackendSync;
}

} // namespace

TEST(GSettingsDesktopZoom, ToggleDoesNotWaitForTheSettingsDaemon) {
    QTemporaryDir dir;
    if (!compileSchema(dir))
        GTEST_SKIP() << "glib-compile-schemas is not available";
    // Keys are duplicated strings freed with g_free, and values are released with g_variant_unref.
    g_slowBackendValues = g_hash_table_new_full(g_str_hash, g_str_equal, g_free,
                                                reinterpret_cast<GDestroyNotify>(g_variant_unref));
    // Picked as the desktop's own backend, as the daemon's would be.
    g_io_extension_point_register(G_SETTINGS_BACKEND_EXTENSION_POINT_NAME);
    // The environment variable below selects this backend by the name registered here.
    g_io_extension_point_implement(G_SETTINGS_BACKEND_EXTENSION_POINT_NAME, slow_backend_get_type(),
                                   "tarvo-test-slow", 1000);
    qputenv("GSETTINGS_BACKEND", "tarvo-test-slow");

    {
        // Scoped so the zoom is destroyed before the sync count is read, which means syncs made
        // during teardown are counted too.
        GSettingsDesktopZoom zoom(dir.path());
        ASSERT_TRUE(zoom.isAvailable()) << zoom.backendName().toStdString();
        // Starting from the default of false, three toggles give true, false, true. Each result is
        // checked both through the zoom and in the stored value.
        for (const bool expected : {true, false, true}) {
            EXPECT_TRUE(zoom.toggle());
            EXPECT_EQ(zoom.isEnabled(), expected);
            auto *stored = static_cast<GVariant *>(g_hash_table_lookup(
                g_slowBackendValues, "/org/gnome/desktop/a11y/applications/screen-magnifier-enabled"));
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(bool(g_variant_get_boolean(stored)), expected);
        }
    }
    EXPECT_EQ(g_slowBackendSyncs, 0) << "a key press waited for the settings daemon";
    qunsetenv("GSETTINGS_BACKEND");
}

TEST(GSettingsDesktopZoom, EachToggleFlipsTheMagnifierKey) {
    QTemporaryDir dir;
    if (!compileSchema(dir))
        GTEST_SKIP() << "glib-compile-schemas is not available";
    GSettingsDesktopZoom zoom(dir.path(), true);
    ASSERT_TRUE(zoom.isAvailable()) << zoom.backendName().toStdString();
    EXPECT_FALSE(zoom.isEnabled());
    for (const bool expected : {true, false, true}) {
        EXPECT_TRUE(zoom.toggle());
        EXPECT_EQ(zoom.isEnabled(), expected);
    }
}

// With an empty directory there is no compiled schema. The zoom reports itself unavailable,
// refuses to toggle and gives the reason in backendName.
TEST(GSettingsDesktopZoom, AMissingSchemaLeavesItUnavailableInsteadOfAborting) {
    QTemporaryDir empty;
    GSettingsDesktopZoom zoom(empty.path(), true);
    EXPECT_FALSE(zoom.isAvailable());
    EXPECT_FALSE(zoom.toggle());
    EXPECT_TRUE(zoom.backendName().contains(QStringLiteral("not installed")))
        << zoom.backendName().toStdString();
}

TEST(ShortcutDesktopZoom, EachToggleTypesTheDesktopsZoomShortcutOnce) {
    RecordingKeystrokeInjector keys;
    ShortcutDesktopZoom zoom(&keys);
    EXPECT_TRUE(zoom.isAvailable());
    EXPECT_TRUE(zoom.toggle());
    EXPECT_TRUE(zoom.toggle());
    // Both toggles type the same chord; there is no separate on key and off key.
    EXPECT_EQ(keys.typedNames(), QStringList({"Alt+Super+8", "Alt+Super+8"}));

    // Once the injector is unavailable, a toggle types nothing and the count stays at the two from
    // before.
    keys.setAvailable(false);
    EXPECT_FALSE(zoom.isAvailable());
    EXPECT_FALSE(zoom.toggle());
    EXPECT_EQ(keys.typed().size(), 2);
    EXPECT_TRUE(zoom.backendName().contains(QStringLiteral("cannot type")))
        << zoom.backendName().toStdString();
}

// In these cases, any colon-separated element equal to GNOME, in any case, matches.
// GNOME-Flashback alone and an empty value do not.
TEST(DesktopZoomFactory, RecognisesGnomeInTheDesktopList) {
    const struct {
        const char *desktop;
        bool gnome;
    } cases[] = {
        {"GNOME", true}, {"ubuntu:GNOME", true}, {"gnome", true}, {"GNOME-Classic:GNOME", true},
        {"KDE", false},  {"XFCE", false},        {"", false},     {"GNOME-Flashback", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.desktop);
        EXPECT_EQ(DesktopZoomFactory::isGnome(QString::fromLatin1(c.desktop)), c.gnome);
    }
}
