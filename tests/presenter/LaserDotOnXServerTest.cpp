// The laser dot's real window on a private X server: the pointer is moved through XTest and
// warped, and the dot's place is read back from the server.
#include "PrivateXServer.h"
#include "Wait.h"

#include <QProcess>
#include <QRect>
#include <gtest/gtest.h>
// Xlib last: its macros (None, Bool, Status) break C++ headers included after it.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int kSide = 60; // the probe's factor is 2

struct Probe {
    QProcess process;

    bool start(const QByteArray &display) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(TARVO_LASER_DOT_PROBE), {});
        return process.waitForStarted(10000);
    }
    QByteArray answer() {
        if (!waitUntil([&] { return process.canReadLine() || process.state() == QProcess::NotRunning; },
                       20000))
            return {};
        return process.readLine().trimmed();
    }
    QByteArray ask(const char *command) {
        process.write(command);
        process.write("\n");
        return answer();
    }
    ~Probe() {
        process.write("quit\n");
        if (!process.waitForFinished(5000))
            process.kill();
    }
};

struct Placement {
    bool viewable = false;
    QRect geometry;
};

Placement placementOf(Display *display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    return {attributes.map_state == IsViewable,
            QRect(attributes.x, attributes.y, attributes.width, attributes.height)};
}

QRect centredOn(int x, int y) {
    return QRect(x - kSide / 2, y - kSide / 2, kSide, kSide);
}

} // namespace

TEST(LaserDotOnXServer, FollowsTheRealPointerAndLetsClicksThrough) {
    PrivateXServer server;
    if (!server.start({"-screen", "0", "640x480x24"}))
        GTEST_SKIP() << "Xvfb is not available";
    Display *display = XOpenDisplay(server.display().constData());
    ASSERT_NE(display, nullptr);
    const auto movePointer = [&](int x, int y) {
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XFlush(display);
    };
    movePointer(100, 100);

    // A window under the dot that wants the clicks.
    const Window below = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, 0, 0);
    XSelectInput(display, below, ButtonPressMask);
    XMapWindow(display, below);
    XSync(display, False);

    Probe probe;
    ASSERT_TRUE(probe.start(server.display()));
    const QByteArray ready = probe.answer();
    ASSERT_TRUE(ready.startsWith("ready ")) << ready.constData();

    const QByteArray shown = probe.ask("show");
    ASSERT_TRUE(shown.startsWith("shown ")) << shown.constData();
    const Window dot = shown.mid(6).toULong();
    ASSERT_NE(dot, 0u);
    Placement placement;
    const auto placedAt = [&](QRect geometry) {
        return waitUntil(
            [&] {
                placement = placementOf(display, dot);
                return placement.viewable && placement.geometry == geometry;
            },
            10000);
    };
    EXPECT_TRUE(placedAt(centredOn(100, 100))) << placement.geometry.x() << "," << placement.geometry.y();

    movePointer(300, 200);
    EXPECT_TRUE(placedAt(centredOn(300, 200))) << placement.geometry.x() << "," << placement.geometry.y();

    // Half off the screen at its corner, still centred on the pointer.
    movePointer(639, 0);
    EXPECT_TRUE(placedAt(centredOn(639, 0))) << placement.geometry.x() << "," << placement.geometry.y();

    // A warp, as window managers do on a focus change, moves no device: no motion event.
    XWarpPointer(display, 0, DefaultRootWindow(display), 0, 0, 0, 0, 200, 300);
    XFlush(display);
    EXPECT_TRUE(placedAt(centredOn(200, 300))) << placement.geometry.x() << "," << placement.geometry.y();

    // A click on the dot reaches the window under it.
    movePointer(320, 240);
    ASSERT_TRUE(placedAt(centredOn(320, 240)));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
    bool clicked = false;
    EXPECT_TRUE(waitUntil(
        [&] {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                clicked = clicked || (event.type == ButtonPress && event.xbutton.window == below);
            }
            return clicked;
        },
        10000));

    EXPECT_EQ(probe.ask("dismiss"), "dismissed");
    EXPECT_TRUE(waitUntil([&] { return !placementOf(display, dot).viewable; }, 10000));
    // Hidden, it no longer follows.
    const QRect hiddenAt = placementOf(display, dot).geometry;
    movePointer(50, 50);
    XSync(display, False);
    EXPECT_EQ(probe.ask("dismiss"), "dismissed"); // a round trip through the probe's event loop
    EXPECT_EQ(placementOf(display, dot).geometry, hiddenAt);

    XDestroyWindow(display, below);
    XCloseDisplay(display);
}
