/*
 * Checks the keystroke path from key codes and flag words to Linux chords, the backends that type
 * those chords, and the choice between backends. MacKeyMap turns a key code and flags into a
 * KeyChord of an evdev key plus modifiers. RecordingKeystrokeInjector records chords instead of
 * typing them. The uinput and XTest backends must fail quietly when there is no device or display.
 * KeystrokeInjectorFactory and DisplayPlatform make their decisions from an environment passed in,
 * so each case builds its own QProcessEnvironment and the process's own variables never take part.
 */
#include "platform/desktop/DisplayPlatform.h"
#include "platform/keys/KeystrokeInjectorFactory.h"
#include "platform/keys/MacKeyMap.h"
#include "platform/keys/RecordingKeystrokeInjector.h"
#include "platform/keys/UinputKeystrokeInjector.h"
#include "platform/keys/XTestKeystrokeInjector.h"

#include <QSet>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

TEST(MacKeyMap, CallersKeysAndFlagsBecomeLinuxChords) {
    struct Case {
        quint16 macKeyCode;
        quint64 macFlags;
        quint16 evdevKey;
        quint8 modifiers;
        const char *name;
    };
    // Going by these cases, 0x100000 yields Control on its own or together with 0x020000 (Shift),
    // but Super when combined with 0x080000 (Alt). 0x040000 also yields Control, and the bits in
    // 0x010100 yield no modifier.
    const Case cases[] = {
        {36, 0, KEY_ENTER, KeyChord::NoModifier, "Return"},                    // M key: Return
        {117, 0, KEY_DELETE, KeyChord::NoModifier, "Delete"},                  // M key: forward delete
        {8, 0x100000, KEY_C, KeyChord::Control, "Ctrl+C"},                     // copy the selection
        {9, 0x100000, KEY_V, KeyChord::Control, "Ctrl+V"},                     // paste
        {28, 0x180000, KEY_8, KeyChord::Super | KeyChord::Alt, "Alt+Super+8"}, // screen zoom toggle
        {28, 0x080000, KEY_8, KeyChord::Alt, "Alt+8"},
        {9, 0x040000, KEY_V, KeyChord::Control, "Ctrl+V"}, // Control stays Control
        {0, 0x120000, KEY_A, KeyChord::Control | KeyChord::Shift, "Ctrl+Shift+A"},
        {29, 0x010100, KEY_0, KeyChord::NoModifier, "0"}, // caps lock and device bits carry no modifier
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<KeyChord> chord = MacKeyMap::chordFor(c.macKeyCode, c.macFlags);
        ASSERT_TRUE(chord);
        EXPECT_EQ(chord->evdevKey, c.evdevKey);
        EXPECT_EQ(chord->modifiers, c.modifiers);
        EXPECT_EQ(chord->toString(), QString::fromLatin1(c.name));
    }
    // Key code 200 has no entry, so chordFor returns an empty optional.
    EXPECT_FALSE(MacKeyMap::chordFor(200, 0));
}

// Each key code and each evdev key may appear at most once in the table, and every entry needs a
// nonzero keysym.
TEST(MacKeyMap, TableHasNoDuplicatesAndEveryKeyHasAKeysym) {
    QSet<quint16> mac, evdev;
    for (const MacKeyMap::Key &k : MacKeyMap::keys()) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(mac.contains(k.macKeyCode));
        EXPECT_FALSE(evdev.contains(k.evdevKey));
        EXPECT_NE(k.keysym, 0u);
        mac.insert(k.macKeyCode);
        evdev.insert(k.evdevKey);
    }
}

// A key-down types the whole chord. The matching key-up with the same flags returns true without
// typing again.
TEST(RecordingKeystrokeInjector, KeyDownTypesAWholeKeystrokeAndItsKeyUpIsAbsorbed) {
    RecordingKeystrokeInjector keys;
    // Return posted as key-down only, as the M key does.
    EXPECT_TRUE(keys.postKeyboardEvent(36, true));
    // The zoom shortcut posted as key-down then key-up with the same flags.
    EXPECT_TRUE(keys.postKeyboardEvent(28, 0x180000, true));
    EXPECT_TRUE(keys.postKeyboardEvent(28, 0x180000, false));
    // A key-up alone types nothing.
    EXPECT_TRUE(keys.postKeyboardEvent(117, false));
    EXPECT_EQ(keys.typedNames(), QStringList({"Return", "Alt+Super+8"}));
}

// While unavailable, posting returns false. Once available, the unknown key code 250 also returns
// false, and neither attempt records anything.
TEST(RecordingKeystrokeInjector, NothingIsTypedWhenUnavailableOrTheKeyIsUnknown) {
    RecordingKeystrokeInjector keys(false);
    EXPECT_FALSE(keys.postKeyboardEvent(36, true));
    keys.setAvailable(true);
    EXPECT_FALSE(keys.postKeyboardEvent(250, 0x100000, true));
    EXPECT_TRUE(keys.typed().isEmpty());
}

TEST(KeystrokeBackends, MissingDeviceOrDisplayReportsUnavailableAndTypesNothing) {
    // A path that cannot exist, so the device cannot be opened.
    UinputKeystrokeInjector uinput(QStringLiteral("/nonexistent/uinput"));
    EXPECT_FALSE(uinput.isAvailable());
    EXPECT_FALSE(uinput.postKeyboardEvent(36, true));

    // A display number that no X server should answer.
    XTestKeystrokeInjector xtest(QByteArrayLiteral(":9999"));
    EXPECT_FALSE(xtest.isAvailable());
    EXPECT_FALSE(xtest.postKeyboardEvent(9, 0x100000, true));
}

namespace {
// A backend that works or not, known by its name.
class StandInInjector final : public KeystrokeInjector {
public:
    StandInInjector(QString name, bool available) : m_name(std::move(name)), m_available(available) {}
    bool isAvailable() const override { return m_available; }
    QString backendName() const override { return m_name; }
    // As a kernel without the uinput module.
    Problem problem() const override { return m_available ? Problem::None : Problem::UinputMissing; }

protected:
    bool typeChord(const KeyChord &) override { return m_available; }

private:
    QString m_name;
    bool m_available;
};
} // namespace

TEST(KeystrokeInjectorFactory, XTestDoesNotCountOnAWaylandSession) {
    struct Case {
        const char *name;
        QList<QPair<const char *, const char *>> environment;
        bool uinputWorks;
        QString chosen; // backendName
        bool available;
    };
    // Going by these cases, a working uinput always wins, and XTest is taken only on X11 sessions.
    // On Wayland, once uinput and the virtual keyboard have failed, the portal is chosen only when
    // a session bus address is set. Otherwise the result is an unavailable injector named "none".
    // With TARVO_KEYSTROKES=dry the recorder is chosen even on Wayland.
    const Case cases[] = {
        {"X11 with uinput", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, true, "uinput", true},
        {"X11 without uinput", {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}}, false, "XTest", true},
        {"Wayland with uinput", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, true, "uinput", true},
        {"Wayland session type", {{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":0"}}, false, "none", false},
        {"Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, false, "none", false},
        {"dry run", {{"TARVO_KEYSTROKES", "dry"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false, "recorder", true},
        // The portal comes after the compositor's own keyboard, on Wayland sessions only.
        {"Wayland with a session bus",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/bus"}},
         false,
         "portal",
         true},
        {"X11 with a session bus",
         {{"XDG_SESSION_TYPE", "x11"}, {"DISPLAY", ":0"}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/bus"}},
         false,
         "XTest",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        // These lambdas fill the Backends members in declaration order: uinput, XTest, virtual
        // keyboard, portal.
        const KeystrokeInjectorFactory::Backends backends{
            [&c] { return std::make_unique<StandInInjector>(QStringLiteral("uinput"), c.uinputWorks); },
            [] { return std::make_unique<StandInInjector>(QStringLiteral("XTest"), true); },
            // A compositor without the virtual-keyboard protocol.
            [] { return std::make_unique<StandInInjector>(QStringLiteral("virtual keyboard"), false); },
            [] { return std::make_unique<StandInInjector>(QStringLiteral("portal"), true); },
        };
        // Every case receives an injector, even when nothing works, so the pointer is dereferenced
        // without a null check.
        const std::unique_ptr<KeystrokeInjector> chosen =
            KeystrokeInjectorFactory::create(environment, backends);
        EXPECT_EQ(chosen->backendName(), c.chosen);
        EXPECT_EQ(chosen->isAvailable(), c.available);
        // No injector keeps what kept uinput from working, for the alert.
        if (!c.available) {
            EXPECT_EQ(chosen->problem(), KeystrokeInjector::Problem::UinputMissing);
        }
    }
}

// A missing node and a node without access are different fixes: load the module, or install
// the udev rule.
TEST(UinputKeystrokeInjector, TellsAMissingModuleFromMissingAccess) {
    struct Case {
        int error;
        KeystrokeInjector::Problem problem;
    };
    // Errors meaning the node is missing map to UinputMissing, permission errors map to
    // UinputDenied, and 0 maps to None.
    const Case cases[] = {
        {ENOENT, KeystrokeInjector::Problem::UinputMissing},
        {ENODEV, KeystrokeInjector::Problem::UinputMissing},
        {ENXIO, KeystrokeInjector::Problem::UinputMissing},
        {EACCES, KeystrokeInjector::Problem::UinputDenied},
        {EPERM, KeystrokeInjector::Problem::UinputDenied},
        {0, KeystrokeInjector::Problem::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(UinputKeystrokeInjector::problemOf(c.error), c.problem);
    }
    const QTemporaryDir dir;
    // The path inside a fresh temporary directory does not exist, so this backend reports
    // UinputMissing.
    const UinputKeystrokeInjector absent(dir.filePath(QStringLiteral("uinput")));
    EXPECT_FALSE(absent.isAvailable());
    EXPECT_EQ(absent.problem(), KeystrokeInjector::Problem::UinputMissing);
}

TEST(DisplayPlatform, X11IsChosenWhenThereIsAnXDisplayAndNoChoiceWasMade) {
    struct Case {
        const char *name;
        QList<QPair<const char *, const char *>> environment;
        QByteArray plugin;
    };
    // In these cases, an X display puts xcb first, and wayland follows it only when a Wayland
    // display is also set. A QT_QPA_PLATFORM value set in the environment, or no display at all,
    // gives an empty plugin.
    const Case cases[] = {
        // Native Wayland stays as the fallback for an X display that refuses the connection.
        {"Wayland desktop with XWayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         "xcb;wayland"},
        {"X11 desktop", {{"DISPLAY", ":1"}}, "xcb"},
        {"Wayland without XWayland", {{"WAYLAND_DISPLAY", "wayland-0"}}, "wayland"},
        {"the user's choice", {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}}, ""},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"no display", {}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        EXPECT_EQ(DisplayPlatform::chosenPlugin(environment), c.plugin);
    }
}

TEST(DisplayPlatform, TheStartSaysWhatWorksOnThePluginQtTook) {
    struct Case {
        const char *name;
        QList<QPair<const char *, const char *>> environment;
        QString platform;
        QString message;
    };
    // The message depends on both the environment and the plugin Qt took. Wayland with DISPLAY set
    // means the X display refused the connection, and xcb with a Wayland display means running
    // through XWayland. A plain X11 start or an offscreen start prints nothing.
    const Case cases[] = {
        {"XWayland refused",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":9"}},
         "wayland",
         "running natively on Wayland (the X display refused the connection) - no laser dot, selection only "
         "while focused"},
        {"no XWayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}},
         "wayland",
         "running natively on Wayland (no X display) - no laser dot, selection only while focused"},
        {"through XWayland",
         {{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}},
         "xcb",
         "running through XWayland on display :0 (clipboard and pointer need X11; the laser dot follows the "
         "pointer only over X11 windows; QT_QPA_PLATFORM=wayland overrides)"},
        {"X11 desktop", {{"DISPLAY", ":0"}}, "xcb", ""},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, "offscreen", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment;
        for (const auto &[name, value] : c.environment)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        EXPECT_EQ(DisplayPlatform::startedMessage(environment, c.platform), c.message);
    }
}
