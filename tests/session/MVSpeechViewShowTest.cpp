/*
 * Tests the listening indicator MVSpeechViewShow over a manual scheduler, so a timed dismissal
 * runs only when a test advances the clock. The cases cover the image lookup, the volume level
 * images, the prompt image chosen from a type or a Bluetooth event, the window's size and place,
 * delayed and cancelled closing, calls from another thread, and how long prompts fit the window.
 * The view reads the fixture's assistantModel flag through a lambda, so a test can change it
 * between calls.
 */
#include "session/MVSpeechViewShow.h"
#include "ManualScheduler.h"
#include "Wait.h"
#include "session/SpeechViewImages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

namespace {
struct SpeechViewTest : ::testing::Test {
    ManualClock clock;
    ManualScheduler scheduler{clock};
    bool assistantModel = false;
    MVSpeechViewShow view{scheduler, [this] { return assistantModel; }};
};
} // namespace

// The three prompt images are 40 by 40 and the nine level images 12 by 40; level_9 is past the
// last one, so the lookup returns a null image.
TEST(SpeechViewImages, EveryImageIsPaintedAtItsSize) {
    for (const char *name : {"SpeechLeft", "SpeechLeft1", "SpeechLeft2"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SpeechViewImages::image(QString::fromLatin1(name)).size(), QSize(40, 40));
    }
    for (int level = 0; level <= 8; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(SpeechViewImages::image(QStringLiteral("level_%1").arg(level)).size(), QSize(12, 40));
    }
    EXPECT_TRUE(SpeechViewImages::image(QStringLiteral("level_9")).isNull());
}

TEST_F(SpeechViewTest, LevelStepsFollowTheLevel) {
    struct Case {
        qint64 level;
        const char *image;
    };
    // The table expects 50 and below to give level_0 and higher volumes their tens digit capped at
    // 8: 51 and 59 give level_5, 87 gives level_8, 500 is capped to level_8, and the qint64
    // minimum falls to level_0.
    const Case cases[] = {
        {std::numeric_limits<qint64>::min(), "level_0"},
        {0, "level_0"},
        {50, "level_0"},
        {51, "level_5"},
        {59, "level_5"},
        {60, "level_6"},
        {87, "level_8"},
        {500, "level_8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        view.changeVolumeLevel(c.level);
        EXPECT_EQ(view.levelImageName(), QString::fromLatin1(c.image));
    }
}

TEST_F(SpeechViewTest, ImageFollowsTypeOrBluetoothEvent) {
    struct Case {
        qint64 type, bleEvent;
        bool assistantModel;
        const char *image;
    };
    // Each row gives either a type or a Bluetooth event, the other being 0. Type 35 gives
    // SpeechLeft1 unless the assistant model flag is set, when it gives SpeechLeft. Types 36 and
    // 24 match nothing, so SpeechLeft from the row before them is still expected.
    const Case cases[] = {
        {37, 0, false, "SpeechLeft2"},
        {33, 0, false, "SpeechLeft"},
        {31, 0, false, "SpeechLeft2"},
        {30, 0, false, "SpeechLeft"},
        {81, 0, false, "SpeechLeft"},
        {35, 0, false, "SpeechLeft1"},
        {35, 0, true, "SpeechLeft"},
        {0, 25, false, "SpeechLeft2"},
        {0, 23, false, "SpeechLeft1"},
        {0, 51, false, "SpeechLeft"},
        // No row: the image stays as it was.
        {36, 0, false, "SpeechLeft"},
        {24, 0, false, "SpeechLeft"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.bleEvent);
        assistantModel = c.assistantModel;
        view.showSpeechView(QStringLiteral("请说话······"), c.type, c.bleEvent);
        EXPECT_EQ(view.imageName(), QString::fromLatin1(c.image));
    }
    view.changePromptImgByType(31);
    EXPECT_EQ(view.imageName(), QStringLiteral("SpeechLeft2"));
    view.changePromptImgByType(36);
    EXPECT_EQ(view.imageName(), QStringLiteral("SpeechLeft2"));
}

TEST_F(SpeechViewTest, ShowsWithoutTakingTheFocusAtTheBottomRight) {
    view.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    EXPECT_TRUE(view.isShow());
    QWidget *window = view.speechWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(view.text(), QStringLiteral("请说话······"));
    EXPECT_EQ(window->size(), QSize(190, 40));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    const QRect screen = window->screen()->geometry();
    // The window is 190 by 40, with its top-left 200 px left of the screen's right edge and 120 px
    // above its bottom edge: an 80 px margin plus the 40 px height. That leaves 10 px between the
    // window and the right edge.
    EXPECT_EQ(window->pos(), QPoint(screen.right() + 1 - 200, screen.bottom() + 1 - 80 - 40));
}

TEST_F(SpeechViewTest, FinishTextStaysForItsDelayThenTheWindowCloses) {
    view.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    view.dismissWithFinishString(QStringLiteral("处理中..."));
    EXPECT_EQ(view.text(), QStringLiteral("处理中..."));
    // The finish text's default delay is 500 ms: at 499 ms the view is still shown and the next
    // millisecond closes it.
    scheduler.advance(499);
    EXPECT_TRUE(view.isShow());
    scheduler.advance(1);
    EXPECT_FALSE(view.isShow());
    EXPECT_FALSE(view.speechWindow()->isVisible());

    // An empty text closes at once.
    view.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    // With an empty text the 3.0 delay is ignored, the view closes at once and nothing is left in
    // the scheduler.
    view.dismissWithFinishString(QString(), 3.0);
    EXPECT_FALSE(view.isShow());
    EXPECT_EQ(scheduler.pending(), 0u);
}

TEST_F(SpeechViewTest, ShowingAgainCancelsThePendingDismissal) {
    view.showSpeechView(QStringLiteral("请说话······"), 33, 0);
    view.dismissWithFinishString(QStringLiteral("处理中..."));
    scheduler.advance(300);
    // A new show 300 ms into the 500 ms delay cancels that dismissal, so the view is still up 5000
    // ms later.
    view.showSpeechView(QStringLiteral("请说话······"), 35, 0);
    scheduler.advance(5000);
    EXPECT_TRUE(view.isShow());
    EXPECT_TRUE(view.speechWindow()->isVisible());

    // A later delay replaces an earlier one.
    view.dismissSpeechView(0.5);
    // Delays are in seconds, and the 2.0 one replaces the 0.5 one, so the view is still shown at
    // 1000 ms and closed at 2000 ms.
    view.dismissSpeechView(2.0);
    scheduler.advance(1000);
    EXPECT_TRUE(view.isShow());
    scheduler.advance(1000);
    EXPECT_FALSE(view.isShow());
}

// The test expects nothing to be shown right after the worker has finished. The calls must
// therefore be posted to the main thread and not run on the worker. Once handled, type 37 gives
// SpeechLeft2 and volume 72 gives level_7.
TEST_F(SpeechViewTest, CallsFromAnotherThreadRunOnTheMainThread) {
    QThread *worker = QThread::create([this] {
        view.showSpeechView(QStringLiteral("请说话······"), 37, 0);
        view.changeVolumeLevel(72);
    });
    worker->start();
    ASSERT_TRUE(worker->wait(5000));
    delete worker;
    // The shown flag is the main thread's and follows the window, not the caller.
    EXPECT_FALSE(view.isShow());
    EXPECT_FALSE(view.speechWindow()->isVisible());
    ASSERT_TRUE(
        waitUntil([&] { return view.speechWindow()->isVisible() && view.levelImageName() == "level_7"; }));
    EXPECT_TRUE(view.isShow());
    EXPECT_EQ(view.imageName(), QStringLiteral("SpeechLeft2"));
}

TEST_F(SpeechViewTest, LongTextsShrinkToFitTheWindow) {
    view.showSpeechView(QStringLiteral("Spracherkennung nicht eingerichtet"), 33, 0);
    const QLabel *label = nullptr;
    // The last child label with non-empty text is taken as the prompt label.
    for (const QLabel *candidate : view.speechWindow()->findChildren<QLabel *>()) {
        if (!candidate->text().isEmpty())
            label = candidate;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->x() + label->width(), view.speechWindow()->width());
    // On one line or, when that would be too small, on two.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, label->width(), 1000),
                                           label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
    // The text is measured within the label's width and a 1000 px height, wrapped only if the
    // label wraps. Its width must fit the label, so no line runs past the label's edge.
    EXPECT_LE(needed.width(), label->width());
    EXPECT_LE(label->y() + label->height(), view.speechWindow()->height());
    EXPECT_EQ(view.text(), QStringLiteral("Spracherkennung nicht eingerichtet"));
}

// The key word of a long prompt is what the user needs; the text wraps before it is cut.
TEST_F(SpeechViewTest, LongPromptsKeepEveryWord) {
    const QString texts[] = {
        QStringLiteral("Spracherkennung nicht eingerichtet"),
        QStringLiteral("Speech not set up"),
        QStringLiteral("识别未设置"),
        QStringLiteral("Reconocimiento de voz no configurado"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        view.showSpeechView(text, 33, 0);
        const QLabel *label = nullptr;
        for (const QLabel *candidate : view.speechWindow()->findChildren<QLabel *>()) {
            if (!candidate->text().isEmpty())
                label = candidate;
        }
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), text);
        // The label must lie inside the window and the measured text must fit its width and
        // height, while the text itself stays whole.
        EXPECT_TRUE(view.speechWindow()->rect().contains(label->geometry()));
        const QRect needed = QFontMetrics(label->font())
                                 .boundingRect(QRect(0, 0, label->width(), 1000),
                                               label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        EXPECT_LE(needed.width(), label->width());
        EXPECT_LE(needed.height(), label->height());
        // The font may shrink to fit, but not below a 10 px pixel size.
        EXPECT_GE(label->font().pixelSize(), 10);
    }
}
