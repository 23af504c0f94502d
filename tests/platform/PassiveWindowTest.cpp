#include "platform/desktop/PassiveWindow.h"

#include <gtest/gtest.h>

TEST(PassiveWindow, NoWindowManagerFocusesOrMovesItOnX11) {
    struct Case {
        const char *platform;
        Qt::WindowType type;
        bool bypass;
    };
    // A tooltip window type with the bypass hint is override-redirect under X11. Qt's Wayland
    // plugin gives a window with that hint no shell surface at all, so it stays a tool there.
    const Case cases[] = {
        {"xcb", Qt::ToolTip, true},
        {"wayland", Qt::Tool, false},
        {"wayland-egl", Qt::Tool, false},
        {"offscreen", Qt::Tool, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platform);
        const Qt::WindowFlags flags = PassiveWindow::flags(QString::fromLatin1(c.platform));
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.type);
        EXPECT_EQ(flags.testFlag(Qt::X11BypassWindowManagerHint), c.bypass);
        EXPECT_EQ(PassiveWindow::bypassesWindowManager(QString::fromLatin1(c.platform)), c.bypass);
        EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
        EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    }
}
