// The XTest backend against a real X server: a private Xvfb, a focused window of the test's
// own, and the key events that window receives.
#include "platform/keys/XTestKeystrokeInjector.h"
#include "PrivateXServer.h"
#include "Wait.h"

#include <gtest/gtest.h>
// Xlib last: its macros (None, Bool, Status) break C++ headers included after it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

struct Key {
    KeySym keysym;
    unsigned int state;
};

} // namespace

TEST(XTestKeystrokeInjector, KeystrokesReachTheFocusedWindowWithTheirModifiers) {
    PrivateXServer server;
    if (!server.start())
        GTEST_SKIP() << "Xvfb is not available";

    Display *display = XOpenDisplay(server.display().constData());
    ASSERT_NE(display, nullptr);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 100, 100, 0, 0, 0);
    XSelectInput(display, window, KeyPressMask);
    XMapWindow(display, window);
    XSync(display, False);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);

    XTestKeystrokeInjector keys(server.display());
    ASSERT_TRUE(keys.isAvailable());
    EXPECT_TRUE(keys.postKeyboardEvent(9, 0x100000, true)); // Command+V: paste
    EXPECT_TRUE(keys.postKeyboardEvent(9, 0x100000, false));
    EXPECT_TRUE(keys.postKeyboardEvent(36, true)); // Return, key-down only

    QList<Key> pressed;
    const auto drain = [&] {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == KeyPress)
                pressed << Key{XLookupKeysym(&event.xkey, 0), event.xkey.state};
        }
        return pressed.size() >= 3;
    };
    ASSERT_TRUE(waitUntil(drain, 10000)) << pressed.size() << " key presses";
    ASSERT_EQ(pressed.size(), 3);
    EXPECT_EQ(pressed[0].keysym, KeySym(XK_Control_L));
    EXPECT_EQ(pressed[1].keysym, KeySym(XK_v));
    EXPECT_TRUE(pressed[1].state & ControlMask);
    EXPECT_EQ(pressed[2].keysym, KeySym(XK_Return));
    EXPECT_FALSE(pressed[2].state & ControlMask); // the modifier was released again

    XDestroyWindow(display, window);
    XCloseDisplay(display);
}
