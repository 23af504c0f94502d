// The laser dot's real window on a private X server: the pointer is moved through XTest and
// warped, and the dot's place is read back from the server.
#include "PrivateXServer.h"
#include "SwayXWayland.h"
#include "Wait.h"

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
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
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return start(env);
    }
    bool start(QProcessEnvironment env) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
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

bool isRed(QRgb pixel) {
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

constexpr QRgb kBelow = 0x3366cc; // the window under the dot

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

// On a Wayland desktop the dot is an XWayland window, which the compositor draws without its X
// shape: only the window's own alpha leaves the rounded corners see-through.
TEST(LaserDotOnXServer, ShowsRoundedCornersOnAWaylandDesktop) {
    if (QStandardPaths::findExecutable(QStringLiteral("grim")).isEmpty())
        GTEST_SKIP() << "grim is missing";
    SwayXWayland desktop;
    if (const QString why = desktop.start(); !why.isEmpty())
        GTEST_SKIP() << why.toStdString();
    Display *display = XOpenDisplay(desktop.display().constData());
    ASSERT_NE(display, nullptr) << desktop.display().constData();
    XTestFakeMotionEvent(display, -1, 400, 300, CurrentTime);
    // A window under the dot, which sway tiles over the whole screen.
    const Window below =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 800, 600, 0, 0, kBelow);
    XMapWindow(display, below);
    XSync(display, False);
    ASSERT_TRUE(waitUntil(
        [&] {
            const QImage screen = desktop.screenshot();
            return !screen.isNull() && (screen.pixel(400, 300) & 0xffffff) == kBelow;
        },
        10000));

    QTemporaryDir runtime;
    Probe probe;
    ASSERT_TRUE(probe.start(desktop.clientEnvironment(runtime.path())));
    const QByteArray ready = probe.answer();
    ASSERT_TRUE(ready.startsWith("ready ")) << ready.constData();
    const QByteArray shown = probe.ask("show");
    ASSERT_TRUE(shown.startsWith("shown ")) << shown.constData();
    const Window dot = shown.mid(6).toULong();
    Placement placement;
    ASSERT_TRUE(waitUntil(
        [&] {
            placement = placementOf(display, dot);
            return placement.viewable && placement.geometry.size() == QSize(kSide, kSide);
        },
        10000));
    const QRect at = placement.geometry;
    ASSERT_TRUE(QRect(0, 0, 800, 600).contains(at)) << at.x() << "," << at.y();

    // The centre turns red once the compositor shows the dot; its corner shows what is below.
    QImage screen;
    EXPECT_TRUE(waitUntil(
        [&] {
            screen = desktop.screenshot();
            return !screen.isNull() && isRed(screen.pixel(at.center()));
        },
        10000));
    ASSERT_FALSE(screen.isNull());
    for (const QPoint corner : {at.topLeft(), at.topRight(), at.bottomLeft(), at.bottomRight()})
        EXPECT_EQ(screen.pixel(corner) & 0xffffff, kBelow) << corner.x() << "," << corner.y();
    EXPECT_TRUE(isRed(screen.pixel(at.left() + 1, at.center().y())));

    EXPECT_EQ(probe.ask("dismiss"), "dismissed");
    XDestroyWindow(display, below);
    XCloseDisplay(display);
}
