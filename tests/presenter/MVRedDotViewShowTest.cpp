/*
 * Exercises the pointer-following dot window with a fake pointer source, a manual clock and a
 * hand-driven scheduler, so every move and timer fires only when a test says. The dot gets its
 * colour and size factor from two callbacks given at construction. Tests change the fixture fields
 * behind those callbacks to see when each is read. showView starts pointer watching and a
 * repeating poll. Moves then come from reported motion, throttled to followIntervalMs, or from the
 * poll every pollIntervalMs, and dismissView must stop both.
 */
#include "presenter/MVRedDotViewShow.h"
#include "FakePointerSource.h"
#include "ManualScheduler.h"
#include "platform/desktop/PassiveWindow.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Members start in declaration order, and the dot holds references to pointer, scheduler and clock
// while its callbacks capture this. So those fields must stay above dot, or it would be handed
// objects not yet constructed.
class RedDotTest : public ::testing::Test {
protected:
    FakePointerSource pointer;
    ManualClock clock;
    ManualScheduler scheduler{clock};
    QColor color = Qt::red;
    // Size factor returned by the dot's second callback; at 1.5 the window is 45 pixels square, as
    // the first test's table shows.
    double largeNum = 1.5;
    MVRedDotViewShow dot{pointer, scheduler, clock, {[this] { return color; }, [this] { return largeNum; }}};

    QWidget *window() { return dot.speechWindow(); }
    // Global centre, from the top-left plus half the width and height. With a 45-pixel side that
    // is topLeft + (22, 22), so the dot must place odd sizes so that this rounding lands on the
    // pointer.
    QPoint centre() {
        return window()->geometry().topLeft() + QPoint(window()->width() / 2, window()->height() / 2);
    }
    // The shown colour is read from the palette's Window role, so the dot must set its background
    // there for these checks to see it.
    QColor shownColor() { return window()->palette().color(QPalette::Window); }
};

// A QtMessageHandler is a plain function pointer and can't capture, so captured text goes to
// file-scope lists that each test clears before installing its handler.
QStringList g_warnings;
void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtWarningMsg)
        g_warnings << message;
}

QStringList g_messages;
// Keeps messages of every type, since the Wayland note is matched by text whatever its level.
void captureMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    g_messages << message;
}

} // namespace

TEST_F(RedDotTest, SizeAndShapeFollowTheFactor) {
    struct Case {
        double largeNum;
        int side;
    };
    // The side is 30 times the factor, so 1 gives 30 and 2 gives 60. Zero, negative and NaN
    // factors fall back to 45, the side at 1.5, and 1000 is held to 300.
    const Case cases[] = {
        {1, 30}, // a circle
        {1.5, 45},
        {2, 60},
        // Factors no pop-up offers, from a damaged preferences file.
        {0, 45},
        {-2, 45},
        {std::numeric_limits<double>::quiet_NaN(), 45},
        {1000, 300},
    };
    // The pointer stays at one spot for every case, so each show must centre the window on it
    // whatever the side.
    pointer.moveTo({500, 400});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.largeNum);
        largeNum = c.largeNum;
        // Shown again after each dismiss, so size and mask are worked out per show, not only at
        // construction.
        dot.showView();
        EXPECT_EQ(window()->size(), QSize(c.side, c.side));
        EXPECT_EQ(centre(), QPoint(500, 400));
        const QRegion mask = window()->mask();
        EXPECT_EQ(mask.boundingRect(), QRect(0, 0, c.side, c.side));
        // The left edge's midpoint is inside the mask and a point 2 pixels in from the corner is
        // not. At factor 1 the side is 30, so the 15-pixel rounding makes a full circle.
        EXPECT_TRUE(mask.contains(QPoint(2, c.side / 2)));
        EXPECT_FALSE(mask.contains(QPoint(2, 2))); // corners rounded by 15 at every size
        dot.dismissView();
    }
}

TEST_F(RedDotTest, ShowsAboveEverythingWithoutTakingFocusOrClicks) {
    dot.showView();
    const Qt::WindowFlags flags = window()->windowFlags();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Override-redirect on X11 (all workspaces, over full screen), as every passive window.
    EXPECT_EQ(flags & ~Qt::WindowTransparentForInput, PassiveWindow::flags(QGuiApplication::platformName()));
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTransparentForInput));
    // Not becoming active means showing the dot did not take keyboard focus from the window in
    // use.
    EXPECT_FALSE(window()->isActiveWindow());
}

// Motion is throttled. A move that comes at least one interval after the last applied move is
// applied at once. Later moves inside the interval collapse into one scheduled move to the latest
// position.
TEST_F(RedDotTest, FollowsThePointerAcrossScreensAtTheDisplaysPace) {
    pointer.moveTo({100, 100});
    dot.showView();
    // The interval is only bounded here, above 0 and at most 16 ms, so the rest of the test works
    // from whatever value the dot returns.
    const qint64 interval = dot.followIntervalMs();
    ASSERT_GT(interval, 0);
    ASSERT_LE(interval, 16);
    EXPECT_EQ(centre(), QPoint(100, 100));

    // Rested for a while: the first move is followed at once.
    clock.advance(interval);
    pointer.moveTo({1275, 300});
    EXPECT_EQ(centre(), QPoint(1275, 300));
    // A burst within the interval: one move at its end, to where the pointer is then, on the
    // screen to the right.
    pointer.moveTo({1290, 310});
    pointer.moveTo({1500, 320});
    EXPECT_EQ(centre(), QPoint(1275, 300));
    // The burst leaves one pending timer, not one per move.
    EXPECT_EQ(scheduler.pending(), 1u);
    // One millisecond short of the interval, the scheduled move has not run yet.
    scheduler.advance(interval - 1);
    EXPECT_EQ(centre(), QPoint(1275, 300));
    // At the full interval the window jumps to the last position, (1500, 320), never stopping at
    // (1290, 310).
    scheduler.advance(1);
    EXPECT_EQ(centre(), QPoint(1500, 320));
    EXPECT_EQ(scheduler.pending(), 1u); // only the next look at the pointer
    // And back across to the left screen, above and left of its origin too.
    scheduler.advance(interval);
    pointer.moveTo({-40, -10});
    // Negative coordinates must be kept as they are, for screens above or left of the origin.
    EXPECT_EQ(centre(), QPoint(-40, -10));
}

// A warp reports no motion, so only the poll can notice it. Each poll period must bring the window
// to the pointer, and nothing may look once the dot is dismissed.
TEST_F(RedDotTest, FollowsAPointerWarpedWithoutMotionWithinAFrame) {
    pointer.moveTo({100, 100});
    dot.showView();
    // The poll period is a separate bound, at most 34 ms, checked independently of the follow
    // interval.
    const qint64 frame = dot.pollIntervalMs();
    ASSERT_GT(frame, 0);
    ASSERT_LE(frame, 34);

    // A window manager puts the pointer elsewhere; no device moved, so no motion is reported.
    pointer.warpTo({900, 600});
    // One poll period is enough for a warp to be picked up.
    scheduler.advance(frame);
    EXPECT_EQ(centre(), QPoint(900, 600));
    pointer.warpTo({-300, 20});
    scheduler.advance(frame);
    EXPECT_EQ(centre(), QPoint(-300, 20));
    // Device motion still moves it between two looks.
    clock.advance(dot.followIntervalMs());
    pointer.moveTo({50, 60});
    EXPECT_EQ(centre(), QPoint(50, 60));

    // Hidden, nothing looks at the pointer any more.
    dot.dismissView();
    // Dismissing cancels the repeating poll as well as any due move.
    EXPECT_EQ(scheduler.pending(), 0u);
    const QRect hiddenAt = window()->geometry();
    pointer.warpTo({400, 400});
    scheduler.advance(10 * frame);
    EXPECT_EQ(window()->geometry(), hiddenAt);
    EXPECT_EQ(scheduler.pending(), 0u);

    // Shown again, it looks again, once a frame, however often it was shown.
    dot.showView();
    dot.showView();
    // Two shows in a row must not start a second poll.
    EXPECT_EQ(scheduler.pending(), 1u);
    pointer.warpTo({410, 420});
    scheduler.advance(frame);
    EXPECT_EQ(centre(), QPoint(410, 420));
    // After firing, the poll schedules its next look, so exactly one stays pending.
    EXPECT_EQ(scheduler.pending(), 1u);
}

// Colour is read once per show, so a change while shown waits for the next show. The size factor
// is read on every move, so the window becomes 60 pixels at once.
TEST_F(RedDotTest, ColourIsReadWhenShownAndSizeAtEveryMove) {
    color = Qt::green;
    dot.showView();
    EXPECT_EQ(shownColor(), QColor(Qt::green));

    color = Qt::blue;
    largeNum = 2;
    // 100 ms is past the throttle interval, so the move applies immediately.
    clock.advance(100);
    pointer.moveTo({300, 300});
    EXPECT_EQ(shownColor(), QColor(Qt::green));
    EXPECT_EQ(window()->size(), QSize(60, 60));

    dot.dismissView();
    dot.showView();
    EXPECT_EQ(shownColor(), QColor(Qt::blue));
}

// A second show without a dismiss must not start watching twice (starts() stays 1). Dismiss must
// stop watching, cancel the due move and freeze the hidden window.
TEST_F(RedDotTest, ShowAndDismissLeaveNothingRunning) {
    dot.showView();
    dot.showView(); // no dismiss in between
    EXPECT_TRUE(pointer.isWatching());
    EXPECT_EQ(pointer.starts(), 1);
    pointer.moveTo({10, 10});
    pointer.moveTo({20, 20}); // leaves a move due
    EXPECT_EQ(scheduler.pending(), 1u);

    dot.dismissView();
    EXPECT_FALSE(window()->isVisible());
    EXPECT_FALSE(pointer.isWatching());
    EXPECT_EQ(scheduler.pending(), 0u);
    const QRect hiddenAt = window()->geometry();
    pointer.moveTo({700, 700});
    scheduler.advance(1000);
    // Later motion and a long scheduler advance leave the hidden window where it was.
    EXPECT_EQ(window()->geometry(), hiddenAt);

    // Dismissing again, or before ever showing, does nothing more.
    dot.dismissView();
    // A dot that was never shown can be dismissed. It shares the pointer with the first dot, so
    // isWatching must stay false.
    MVRedDotViewShow fresh(pointer, scheduler, clock, {[] { return QColor(Qt::red); }, [] { return 1.0; }});
    fresh.dismissView();
    EXPECT_FALSE(fresh.speechWindow()->isVisible());
    EXPECT_FALSE(pointer.isWatching());
}

// Constructed with false, the pointer source reports it cannot be used. Two shows must log exactly
// one warning, start no watching, and leave every top-level widget hidden.
TEST(RedDot, WithoutAPointerToFollowSaysWhyOnceAndShowsNothing) {
    FakePointerSource pointer(false);
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MVRedDotViewShow dot(pointer, scheduler, clock, {[] { return QColor(Qt::red); }, [] { return 1.5; }});

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    dot.showView();
    dot.dismissView();
    dot.showView();
    // The previous handler is restored before any ASSERT, so a failing assertion can't leave the
    // capture installed for later tests.
    qInstallMessageHandler(previous);

    ASSERT_EQ(g_warnings.size(), 1);
    EXPECT_TRUE(g_warnings.first().contains("no X11 display")) << g_warnings.first().toStdString();
    EXPECT_FALSE(pointer.isWatching());
    EXPECT_FALSE(dot.isShown());
    for (QWidget *widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << widget->objectName().toStdString();
}

// followLimitation takes the environment as a parameter, so its cases need no process changes. A
// nonempty WAYLAND_DISPLAY yields a message, while an empty or unset one does not, even with
// DISPLAY set.
TEST(RedDot, OnAWaylandDesktopSaysOnceWhereItCannotFollow) {
    struct Case {
        const char *waylandDisplay;
        bool limited;
    };
    const Case cases[] = {
        {"wayland-0", true}, {"/run/user/1000/wayland-1", true}, {"", false}, {nullptr, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.waylandDisplay ? c.waylandDisplay : "(unset)");
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":1"));
        if (c.waylandDisplay)
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(c.waylandDisplay));
        EXPECT_EQ(MVRedDotViewShow::followLimitation(environment).isEmpty(), !c.limited);
    }

    // The real variable is set for the constructed dot and then restored. isNull tells an unset
    // variable from an empty one, so unset stays unset.
    const QByteArray previousDisplay = qgetenv("WAYLAND_DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-1");
    FakePointerSource pointer;
    ManualClock clock;
    ManualScheduler scheduler(clock);
    MVRedDotViewShow dot(pointer, scheduler, clock, {[] { return QColor(Qt::red); }, [] { return 1.5; }});
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureMessage);
    dot.showView();
    dot.dismissView();
    dot.showView();
    dot.dismissView();
    qInstallMessageHandler(previous);
    if (previousDisplay.isNull())
        qunsetenv("WAYLAND_DISPLAY");
    else
        qputenv("WAYLAND_DISPLAY", previousDisplay);

    // The note must appear once over two show and dismiss cycles.
    EXPECT_EQ(g_messages.filter(QStringLiteral("native Wayland windows")).size(), 1)
        << g_messages.join('\n').toStdString();
}
