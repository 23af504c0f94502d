/*
 * Drives the Wayland virtual keyboard injector against a private sway desktop whose recorder
 * window prints one line per key it receives, such as "key Ctrl+V", and compares those lines with
 * what was typed. It also checks that the factory picks this injector when the uinput backend
 * cannot open its device. Last, a weston compositor without the protocol and a socket that does
 * not exist must both report unavailable. The fixture starts the desktop in SetUp and skips the
 * test when it cannot.
 */
#include "platform/keys/WaylandVirtualKeyboardInjector.h"
#include "platform/keys/KeystrokeInjectorFactory.h"
#include "platform/keys/UinputKeystrokeInjector.h"

#include "PrivateWaylandCompositor.h"
#include "SwayKeyRecorder.h"
#include "Wait.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class SwayKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // start returns an empty reason on success; any other reason skips the test rather than
        // failing it, so hosts without sway still pass.
        if (const QString why = m_desktop.start(QStringLiteral(TARVO_KEY_RECORDER)); !why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        m_socket = m_desktop.socket();
    }

    // Everything the recorder has printed so far. It only grows, so tests slice it by an earlier
    // size.
    QByteArray received() { return m_desktop.received(); }

    SwayKeyRecorder m_desktop;
    QByteArray m_socket;
};
} // namespace

// The keys of the M key's functions reach a native Wayland window without /dev/uinput.
TEST_F(SwayKeyboardTest, TypesIntoTheFocusedNativeWindow) {
    WaylandVirtualKeyboardInjector keyboard(m_socket);
    ASSERT_TRUE(keyboard.isAvailable()) << keyboard.unavailableReason().toStdString();
    // The headless seat had no keyboard before this one, so the window binds its keyboard only
    // now: keys sent before that are lost. Typed again until one arrives.
    QElapsedTimer sinceTyped;
    ASSERT_TRUE(waitUntil(
        [&] {
            // On the first pass the timer is invalid, so Return is typed at once. After that it is
            // retyped every 100 ms until its line arrives or 10 s pass. Only key-down is sent
            // here.
            if (!sinceTyped.isValid() || sinceTyped.hasExpired(100)) {
                keyboard.postKeyboardEvent(36, 0, true);
                sinceTyped.start();
            }
            return received().contains("key Return");
        },
        10000))
        << received().constData();
    struct Case {
        quint16 macKeyCode;
        quint64 macFlags;
        QByteArray line;
    };
    const Case cases[] = {
        {36, 0, "key Return"},
        {117, 0, "key Del"},
        {9, 0x100000, "key Ctrl+V"}, // Command+V: the paste
        {8, 0x100000, "key Ctrl+C"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.constData());
        // Recording the size first means a line printed earlier, such as a Return from the retry
        // loop above, cannot satisfy this case. Only the output after it is searched, and the
        // added newline requires the whole line, so "key Ctrl+V" matches only that exact line.
        const qsizetype before = received().size();
        EXPECT_TRUE(keyboard.postKeyboardEvent(c.macKeyCode, c.macFlags, true));
        // Only the press's result is checked; the release is sent so the chord ends.
        keyboard.postKeyboardEvent(c.macKeyCode, c.macFlags, false);
        EXPECT_TRUE(waitUntil([&] { return received().mid(before).contains(c.line + '\n'); }, 5000))
            << received().constData();
    }
    // No modifier stays held after the chords: a plain key arrives plain.
    EXPECT_TRUE(keyboard.postKeyboardEvent(36, 0, true));
    // endsWith and not contains: the last line must be exactly "key Return", so a Ctrl still held
    // would print a different line and fail.
    EXPECT_TRUE(waitUntil([&] { return received().endsWith("key Return\n"); }, 5000))
        << received().constData();
}

// Without uinput on a wlroots desktop the factory picks the compositor's keyboard and says so.
TEST_F(SwayKeyboardTest, IsChosenOnWaylandWhenUinputIsMissing) {
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(m_socket));
    const QByteArray socket = m_socket;
    // The first backend points uinput at a path that does not exist, the second yields a null
    // injector, and the third opens the sway socket, captured by copy. Only the third can be
    // available.
    const KeystrokeInjectorFactory::Backends backends{
        [] { return std::make_unique<UinputKeystrokeInjector>(QStringLiteral("/nonexistent/uinput")); },
        [] { return std::unique_ptr<KeystrokeInjector>(); },
        [socket] { return std::make_unique<WaylandVirtualKeyboardInjector>(socket); },
        {},
    };
    const std::unique_ptr<KeystrokeInjector> chosen = KeystrokeInjectorFactory::create(environment, backends);
    EXPECT_EQ(chosen->backendName(), QStringLiteral("the Wayland virtual keyboard"));
    EXPECT_TRUE(chosen->isAvailable());
}

// weston is started in a temporary runtime directory. Its socket path is that directory joined
// with the socket name, and its reason must mention the missing virtual keyboard.
TEST(WaylandVirtualKeyboardInjector, ACompositorWithoutTheProtocolIsNotAKeyboard) {
    QTemporaryDir runtime;
    PrivateWaylandCompositor weston;
    if (!weston.startWeston(runtime.path()))
        GTEST_SKIP() << "weston is missing";
    const WaylandVirtualKeyboardInjector keyboard(
        QDir(runtime.path()).filePath(weston.socketName()).toUtf8());
    EXPECT_FALSE(keyboard.isAvailable());
    EXPECT_TRUE(keyboard.unavailableReason().contains(QLatin1String("no virtual keyboard")))
        << keyboard.unavailableReason().toStdString();
    const WaylandVirtualKeyboardInjector nowhere(runtime.filePath(QStringLiteral("no-such-socket")).toUtf8());
    EXPECT_FALSE(nowhere.isAvailable());
}
