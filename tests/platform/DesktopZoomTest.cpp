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
    const QString compiler = QStandardPaths::findExecutable(QStringLiteral("glib-compile-schemas"));
    if (compiler.isEmpty())
        return false;
    QFile schema(dir.filePath(QStringLiteral("org.gnome.desktop.a11y.applications.gschema.xml")));
    if (!schema.open(QIODevice::WriteOnly))
        return false;
    schema.write(R"(<schemalist>
  <schema id="org.gnome.desktop.a11y.applications" path="/org/gnome/desktop/a11y/applications/">
    <key name="screen-magnifier-enabled" type="b"><default>false</default></key>
  </schema>
</schemalist>
)");
    schema.close();
    return QProcess::execute(compiler, {dir.path()}) == 0;
}

} // namespace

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
    EXPECT_EQ(keys.typedNames(), QStringList({"Alt+Super+8", "Alt+Super+8"}));

    keys.setAvailable(false);
    EXPECT_FALSE(zoom.isAvailable());
    EXPECT_FALSE(zoom.toggle());
    EXPECT_EQ(keys.typed().size(), 2);
    EXPECT_TRUE(zoom.backendName().contains(QStringLiteral("cannot type")))
        << zoom.backendName().toStdString();
}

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
