/*
 * Drives the translate panel through PanelFixture: requests, retries, placement on screen, sizing
 * of the result area, pin and fold, the language menus, the keyboard, reading the primary
 * selection, the clipboard, the service link, logging and appearance. Requests reach FakeTranslate
 * and stay open until a test answers or fails them, so each test controls the order in which
 * results arrive. Placement tests call the static helpers clampedTopLeft, screenContaining and
 * keptOnScreen with worked coordinates, then check the same rule on the live window. The last test
 * builds its own controller so it can pass an appearance source that it switches.
 */
#include "PanelFixture.h"
#include "Wait.h"
#include "app/DarkModeManager.h"
#include "app/XLTLocalizedString.h"
#include "platform/appearance/AppearanceSource.h"
#include "translation/BaiduTranslate.h"

#include <QTest>

namespace {
using Area = TranslateViewController::ScreenArea;
} // namespace

using TranslatePanel = PanelFixture;

// Two requests are in flight at once. Whichever answers first, only the one for the newest text
// may be shown and stay current.
TEST_F(TranslatePanel, OnlyTheNewestOfTwoSelectionsIsShown) {
    for (const bool newestAnswersFirst : {true, false}) {
        SCOPED_TRACE(newestAnswersFirst);
        // Both rounds share the fixture, so clearing the list keeps the new requests at indices 0
        // and 1.
        translate->requests.clear();
        content().translateText(QStringLiteral("第一"));
        content().translateText(QStringLiteral("第二"));
        ASSERT_EQ(translate->requests.size(), 2);
        EXPECT_EQ(stateText(), XLTLocalizedString::xltAppLocalizedString("翻译中..."));

        // Each answer is chosen by the request's text, so the order of answering changes nothing
        // but which one arrives first.
        for (const int index : newestAnswersFirst ? QList<int>{1, 0} : QList<int>{0, 1})
            translate->answer(index,
                              translate->requests[index].text == QStringLiteral("第一") ? "first" : "second");

        EXPECT_EQ(shownTranslation(), QStringLiteral("second"));
        ASSERT_TRUE(content().currentResult().has_value());
        EXPECT_EQ(content().currentResult()->text, QStringLiteral("第二"));
        EXPECT_FALSE(content().isTranslating());
    }
}

TEST_F(TranslatePanel, RetryTranslatesTheCurrentResultElseTheInputAndNeverTwiceAtOnce) {
    auto *input = child<QPlainTextEdit>("queryTextView");

    content().translateText(QStringLiteral("原文"));
    // A retry while request 0 is outstanding must not send a second request.
    content().retry();
    EXPECT_EQ(translate->requests.size(), 1) << "a request is outstanding";

    translate->answer(0, QStringLiteral("source text"));
    input->setPlainText(QStringLiteral("改过的"));
    // After a success, retry resends the text of the current result, "原文", not the edited input.
    content().retry();
    ASSERT_EQ(translate->requests.size(), 2);
    EXPECT_EQ(translate->requests[1].text, QStringLiteral("原文"));

    // A failure ends the request, so retrying works again, now with the input's text.
    translate->fail(1, QStringLiteral("timed out"));
    EXPECT_FALSE(content().isTranslating());
    EXPECT_EQ(stateText(),
              XLTLocalizedString::xltAppLocalizedString("网络请求失败") + QStringLiteral(": timed out"));
    // The input is set again before the retry, so the retry can be checked against that exact
    // text.
    input->setPlainText(QStringLiteral("改过的"));
    content().retry();
    ASSERT_EQ(translate->requests.size(), 3);
    EXPECT_EQ(translate->requests[2].text, QStringLiteral("改过的"));

    translate->fail(2, QStringLiteral("down"));
    input->clear();
    // After a failure, with an empty input a retry has nothing to send.
    content().retry();
    EXPECT_EQ(translate->requests.size(), 3) << "nothing to translate";
}

TEST_F(TranslatePanel, ThePanelLandsInsideTheVisibleFrameNearEveryEdge) {
    const QSize panel(380, 400);
    struct Case {
        const char *name;
        QPoint pointer;
        QPoint topLeft;
    };
    // The panel is 380 by 400 and keeps 10 points from the visible frame. At the right edge x
    // becomes 1280 - 380 - 10 = 890, at the bottom y becomes 800 - 400 - 10 = 390, and near the
    // top y becomes the bar's 30 plus 10, which is 40. A pointer that fits is used unchanged.
    const Case cases[] = {
        {"middle", {400, 300}, {400, 300}},
        {"left edge", {2, 300}, {10, 300}},
        {"top edge, under the bar", {400, 5}, {400, 40}},
        {"right edge", {1279, 300}, {1280 - 380 - 10, 300}},
        {"bottom edge", {400, 799}, {400, 800 - 400 - 10}},
        {"bottom-right corner", {1279, 799}, {890, 390}},
        {"top-left corner", {0, 0}, {10, 40}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TranslateWindowController::clampedTopLeft(c.pointer, panel, kVisible), c.topLeft);
    }
    // Taller than the screen: the top edge stays visible.
    EXPECT_EQ(TranslateWindowController::clampedTopLeft({400, 700}, QSize(380, 900), kVisible).y(), 40);
}

TEST_F(TranslatePanel, TheScreenUnderThePointerIsFoundWithItsEdges) {
    const QList<Area> twoScreens{{{0, 0, 1280, 800}, kVisible},
                                 {{1280, 0, 1920, 1080}, {1280, 0, 1920, 1040}}};
    struct Case {
        QPoint point;
        std::optional<int> screenX;
    };
    // The first screen covers x 0 to 1279 and the second starts at 1280, so (1280, 500) belongs to
    // the second screen. (3200, 1080), one past the second screen's far corner, still counts as on
    // it. A point below the first screen, or left of x 0, has no screen.
    const Case cases[] = {
        {{100, 100}, 0},          {{1279, 799}, 0},     {{1280, 500}, 1280},
        {{3199, 1079}, 1280},     {{3200, 1080}, 1280}, {{1000, 900}, std::nullopt},
        {{-1, 10}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << "," << c.point.y());
        const std::optional<Area> found = TranslateViewController::screenContaining(twoScreens, c.point);
        EXPECT_EQ(found ? std::optional<int>(found->frame.x()) : std::nullopt, c.screenX);
    }

    // Off every screen the panel is shown where it was.
    screens = twoScreens;
    window().move(50, 60);
    pointer = {1000, 900};
    // No screen holds (1000, 900), so showing at the pointer keeps the position set just before.
    controller->showAtMouseLocation();
    EXPECT_EQ(window().pos(), QPoint(50, 60));
}

TEST_F(TranslatePanel, AResultKeepsThePanelsBottomAndRightEdgesOnScreen) {
    struct Case {
        QRect frame;
        QPoint topLeft;
    };
    // In these cases a frame moves only up or left. {1000, 100} would reach x 1380, past 1270, so
    // x becomes 890; {100, 700} would reach y 1100, past 790, so y becomes 390.
    const Case cases[] = {
        {{100, 100, 380, 400}, {100, 100}},
        {{1000, 100, 380, 400}, {890, 100}},
        {{100, 700, 380, 400}, {100, 390}},
        {{1000, 700, 380, 400}, {890, 390}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TranslateViewController::keptOnScreen(c.frame, kVisible), c.topLeft);

    pointer = {1279, 799};
    selection.selected = QStringLiteral("文本");
    controller->selectionTranslate();
    // Forty line breaks make the result tall enough to grow the panel, placed from the corner at
    // 890, 390, past the bottom of the visible frame.
    translate->answer(0, QString(40, QLatin1Char('\n')) + QStringLiteral("长长的译文"));
    const QRect frame = window().geometry();
    // The event loop is spun until the window has moved and its bottom ends at least 10 points
    // above 800, because the move is only seen there.
    ASSERT_TRUE(waitUntil([&] {
        return window().geometry().bottom() + 1 <= 790 && window().pos() != frame.topLeft();
    })) << window().geometry().bottom();
    EXPECT_LE(window().geometry().right() + 1, 1270);
}

TEST_F(TranslatePanel, TheResultAreaFitsItsTextBetween84And500) {
    // Heights depend on how the text wraps, so the width is fixed first.
    window().resize(380, window().height());
    const int short_ = content().resultHeightForText(QStringLiteral("Hi"));
    const int lines = content().resultHeightForText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    const int endless = content().resultHeightForText(QString(200, QLatin1Char('\n')));
    EXPECT_EQ(short_, TranslateViewController::kMinResultHeight);
    EXPECT_GT(lines, TranslateViewController::kMinResultHeight);
    EXPECT_LT(lines, TranslateViewController::kMaxResultHeight);
    EXPECT_EQ(endless, TranslateViewController::kMaxResultHeight);

    content().translateText(QStringLiteral("多行"));
    translate->answer(0, QStringLiteral("1\n2\n3\n4\n5\n6"));
    // The live result view takes exactly the height computed for the same text.
    EXPECT_EQ(child<QTextEdit>("resultTextView")->height(), lines);
}

TEST_F(TranslatePanel, PinAndFoldSurviveARestart) {
    auto *pin = child<QToolButton>("pinButton");
    auto *fold = child<QToolButton>("foldButton");
    EXPECT_EQ(pin->toolTip(), XLTLocalizedString::xltAppLocalizedString("钉住"));
    EXPECT_EQ(fold->toolTip(), XLTLocalizedString::xltAppLocalizedString("折叠"));
    pin->click();
    fold->click();
    // Folding hides the input part at once.
    EXPECT_FALSE(child<QWidget>("inputPart")->isVisibleTo(&window()));

    // Both states come back from the file, together with the tooltips and the folded layout that
    // go with them.
    relaunch();

    EXPECT_TRUE(configuration->isPin());
    EXPECT_TRUE(configuration->isFold());
    EXPECT_EQ(child<QToolButton>("pinButton")->toolTip(),
              XLTLocalizedString::xltAppLocalizedString("取消钉住"));
    EXPECT_EQ(child<QToolButton>("foldButton")->toolTip(), XLTLocalizedString::xltAppLocalizedString("展开"));
    EXPECT_FALSE(child<QWidget>("inputPart")->isVisibleTo(&window()));
    const int foldedHeight = window().height();

    child<QToolButton>("foldButton")->click();
    EXPECT_TRUE(child<QWidget>("inputPart")->isVisibleTo(&window()));
    // Unfolding grows the window by at least the minimum query height.
    EXPECT_GE(window().height(), foldedHeight + TranslateViewController::kMinQueryHeight);
}

TEST_F(TranslatePanel, LanguageMenusReportAndRetryOnlyARealChange) {
    // Only usage events with type id "10", the language-menu reports, are counted.
    const auto menuEvents = [this] {
        QList<TranslateViewController::UsageEvent> found;
        for (const TranslateViewController::UsageEvent &event : events)
            if (event.eventTypeId == QLatin1String("10"))
                found.append(event);
        return found;
    };
    auto *from = child<QComboBox>("fromLanguageButton");
    auto *to = child<QComboBox>("toLanguageButton");
    // The menus list the fake service's six languages; index 2 of the target menu maps to language
    // 5.
    ASSERT_EQ(from->count(), 6);
    EXPECT_EQ(from->itemText(0), XLTLocalizedString::xltAppLocalizedString("自动检测"));
    EXPECT_EQ(to->itemText(0), XLTLocalizedString::xltAppLocalizedString("自动选择"));
    EXPECT_EQ(to->itemText(2), XLTLocalizedString::xltAppLocalizedString("英语"));
    child<QPlainTextEdit>("queryTextView")->setPlainText(QStringLiteral("你好"));

    // Choosing the entry that is already selected is no change, so nothing is reported or
    // translated.
    emit from->activated(0);
    emit to->activated(0);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(translate->requests.isEmpty());

    // A real change is stored, reported once and retried on the input text.
    emit to->activated(2);
    EXPECT_EQ(configuration->to(), TranslateLanguage(5));
    ASSERT_EQ(translate->requests.size(), 1);
    EXPECT_EQ(translate->requests[0].to, TranslateLanguage(5));
    ASSERT_EQ(menuEvents().size(), 1);
    EXPECT_EQ(menuEvents()[0].eventTypeName, QStringLiteral("切换划词翻译的翻译语言"));
    EXPECT_EQ(menuEvents()[0].translationLang, QStringLiteral("英语"));
    EXPECT_TRUE(menuEvents()[0].identifyLang.isEmpty());

    // While a request is outstanding a change is stored and reported but not retried.
    emit from->activated(1);
    EXPECT_EQ(configuration->from(), TranslateLanguage(1));
    EXPECT_EQ(translate->requests.size(), 1);
    ASSERT_EQ(menuEvents().size(), 2);
    EXPECT_EQ(menuEvents()[1].eventTypeName, QStringLiteral("切换划词翻译的识别语言"));
    EXPECT_EQ(menuEvents()[1].identifyLang, QStringLiteral("中文简体"));

    // Swapping exchanges both and shows it.
    translate->answer(0, QStringLiteral("Hello"));
    // The answer has ended the outstanding request, so the swap's retry is sent. The menus then
    // show index 2 for language 5 and index 1 for language 1.
    child<QToolButton>("transformButton")->click();
    EXPECT_EQ(configuration->from(), TranslateLanguage(5));
    EXPECT_EQ(configuration->to(), TranslateLanguage(1));
    EXPECT_EQ(from->currentIndex(), 2);
    EXPECT_EQ(to->currentIndex(), 1);
    ASSERT_EQ(translate->requests.size(), 2);
    EXPECT_EQ(translate->requests[1].text, QStringLiteral("你好"));
}

TEST_F(TranslatePanel, ReturnTranslatesAndShiftReturnBreaksTheLine) {
    auto *input = child<QPlainTextEdit>("queryTextView");
    // Return on an empty input sends nothing.
    QTest::keyClick(input, Qt::Key_Return);
    EXPECT_TRUE(translate->requests.isEmpty()) << "empty input";

    QTest::keyClicks(input, QStringLiteral("ab"));
    // Shift+Return inserts a line break instead of translating.
    QTest::keyClick(input, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(input, QStringLiteral("cd"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("ab\ncd"));
    EXPECT_TRUE(translate->requests.isEmpty());

    // The keypad Enter also translates, and the input keeps its text.
    QTest::keyClick(input, Qt::Key_Enter);
    ASSERT_EQ(translate->requests.size(), 1);
    EXPECT_EQ(translate->requests[0].text, QStringLiteral("ab\ncd"));
    EXPECT_EQ(input->toPlainText(), QStringLiteral("ab\ncd"));
}

TEST_F(TranslatePanel, ASelectionOpensThePanelAtThePointerAndReportsTheEvent) {
    configuration->setFrom(1);
    // Text that is only whitespace counts as no selection: the panel stays hidden and nothing is
    // sent.
    selection.selected = QStringLiteral("  \n\t ");
    controller->selectionTranslate();
    EXPECT_FALSE(window().isVisible()) << "whitespace is no selection";
    EXPECT_TRUE(translate->requests.isEmpty());

    selection.selected = QStringLiteral("选中的文字");
    controller->selectionTranslate();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(controller->hadShow());
    // The pointer at (400, 300) fits inside the visible frame, so the panel opens exactly there.
    EXPECT_EQ(window().pos(), QPoint(400, 300));
    EXPECT_EQ(child<QPlainTextEdit>("queryTextView")->toPlainText(), QStringLiteral("选中的文字"));
    ASSERT_EQ(translate->requests.size(), 1);
    EXPECT_EQ(translate->requests[0].from, TranslateLanguage(1));
    // One usage event of type "31" carries the selected text and the source language set above;
    // the target is the default language 0.
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events[0].eventTypeId, QStringLiteral("31"));
    EXPECT_EQ(events[0].eventTypeName, QStringLiteral("划词翻译事件"));
    EXPECT_EQ(events[0].eventInfo, QStringLiteral("选中的文字"));
    EXPECT_EQ(events[0].identifyLang, QStringLiteral("中文简体"));
    EXPECT_EQ(events[0].translationLang, QStringLiteral("自动"));

    // Unpinned, a visible panel follows the pointer; pinned, it stays.
    pointer = {600, 350};
    controller->selectionTranslate();
    EXPECT_EQ(window().pos(), QPoint(600, 350));
    // Once pinned, a new selection no longer moves the panel to the pointer.
    child<QToolButton>("pinButton")->click();
    pointer = {200, 200};
    controller->selectionTranslate();
    EXPECT_EQ(window().pos(), QPoint(600, 350));
    EXPECT_TRUE(pasteboard.changes().isEmpty()) << "the clipboard is not used to read the selection";
}

TEST_F(TranslatePanel, ASelectionIsTranslatedWhenItsOwnerAnswers) {
    // Held answers let the test act while the owner of the selection has not replied yet.
    selection.holdAnswers = true;
    selection.selected = QStringLiteral("第一段");
    controller->selectionTranslate();
    EXPECT_TRUE(selection.waiting());
    EXPECT_FALSE(window().isVisible()) << "nothing to show before the owner answers";
    selection.answer();
    EXPECT_TRUE(window().isVisible());
    ASSERT_EQ(translate->requests.size(), 1);
    EXPECT_EQ(translate->requests[0].text, QStringLiteral("第一段"));

    // An owner that never answers is overtaken by the next selection.
    controller->selectionTranslate();
    selection.selected = QStringLiteral("第二段");
    controller->selectionTranslate();
    selection.answer();
    ASSERT_EQ(translate->requests.size(), 2);
    EXPECT_EQ(translate->requests[1].text, QStringLiteral("第二段"));

    // The panel may be gone by the time the answer comes.
    controller->selectionTranslate();
    // The panel is destroyed while a read is waiting. The late answer must then do nothing, and
    // the test passes by not crashing.
    controller.reset();
    selection.answer();
}

TEST_F(TranslatePanel, AHugeSelectionIsReadOnlyPastWhatTheServiceTakes) {
    const struct {
        const char *name;
        QString text;
    } cases[] = {
        {"ASCII", QString(20000, QLatin1Char('a'))},
        {"three-byte characters cut in the middle", QString(7000, QChar(0x6587))},
        {"four-byte characters",
         QString::fromUtf8(QByteArray(2000, 'x') + QByteArray("\xF0\x9F\x98\x80").repeated(2000))},
    };
    // Each text is longer than the service limit in bytes, with one, three or four bytes per
    // character, so for the wider ones the cut lands inside a character.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        translate->requests.clear();
        selection.selected = c.text;
        controller->selectionTranslate();
        // The selection is read with one byte more than the service accepts, enough to tell that
        // the text is too long without reading all of it.
        EXPECT_EQ(selection.requestedBytes, BaiduTranslate::kMaxTextBytes + 1);
        ASSERT_EQ(translate->requests.size(), 1);
        // Still too long for the service, which refuses it as such, but never read whole.
        const qsizetype bytes = translate->requests[0].text.toUtf8().size();
        // A character cut by the limit is decoded as a replacement character, so the text may come
        // out a few bytes over what was read.
        EXPECT_GT(bytes, BaiduTranslate::kMaxTextBytes);
        EXPECT_LE(bytes, BaiduTranslate::kMaxTextBytes + 3);
    }
}

TEST_F(TranslatePanel, AnUnpinnedPanelClosesWhenAnotherWindowIsActivated) {
    window().show();
    // An unpinned panel that is shown watches for deactivation; pinning stops this and unpinning
    // starts it again.
    EXPECT_TRUE(content().isMonitoring());
    emit window().deactivated();
    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(content().isMonitoring());

    window().show();
    child<QToolButton>("pinButton")->click();
    EXPECT_FALSE(content().isMonitoring());
    emit window().deactivated();
    EXPECT_TRUE(window().isVisible());

    child<QToolButton>("pinButton")->click();
    EXPECT_TRUE(content().isMonitoring());
}

TEST_F(TranslatePanel, CopyButtonsAndAutomaticCopyWriteTheClipboard) {
    content().translateText(QStringLiteral("你好"));
    child<QToolButton>("resultCopyButton")->click();
    EXPECT_TRUE(pasteboard.changes().isEmpty()) << "no result yet";
    translate->answer(0, QStringLiteral("Hello"));
    EXPECT_TRUE(pasteboard.changes().isEmpty()) << "automatic copy is off";

    child<QToolButton>("resultCopyButton")->click();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("Hello"));
    child<QToolButton>("queryCopyButton")->click();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("你好"));

    // With automatic copy on, the next answer goes to the clipboard without a click.
    configuration->setAutoCopyTranslateResult(true);
    content().translateText(QStringLiteral("世界"));
    translate->answer(1, QStringLiteral("World"));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("World"));
}

TEST_F(TranslatePanel, TheLinkOpensTheServicePageAndClosesAnUnpinnedPanel) {
    window().show();
    child<QToolButton>("linkButton")->click();
    // The link opens the fake service's page. An unpinned panel then closes, while a pinned one
    // stays.
    EXPECT_EQ(opener.opened(), QList<QUrl>{QUrl(QStringLiteral("https://translate.example/"))});
    EXPECT_FALSE(window().isVisible());

    configuration->setIsPin(true);
    window().show();
    child<QToolButton>("linkButton")->click();
    EXPECT_TRUE(window().isVisible());
}

namespace {
// A plain message handler has no context to hold state, so messages are collected in this global.
QStringList g_logged;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message) {
    g_logged.append(message);
}
} // namespace

TEST_F(TranslatePanel, TheSelectionAndItsTranslationStayOutOfTheLog) {
    g_logged.clear();
    // The handler is swapped in only around the selection and its answer, and the old one is
    // restored before any check.
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    selection.selected = QStringLiteral("机密的文字");
    controller->selectionTranslate();
    translate->answer(0, QStringLiteral("secret words"));
    qInstallMessageHandler(previous);

    EXPECT_EQ(shownTranslation(), QStringLiteral("secret words"));
    // Something must have been logged, so the checks below do not pass on an empty log.
    ASSERT_FALSE(g_logged.isEmpty());
    for (const QString &line : std::as_const(g_logged)) {
        EXPECT_FALSE(line.contains(QStringLiteral("机密"))) << line.toStdString();
        EXPECT_FALSE(line.contains(QStringLiteral("secret"))) << line.toStdString();
    }
}

namespace {
// An appearance the test switches.
class SwitchedAppearance final : public AppearanceSource {
public:
    // read reports the current value. subscribe has nothing to do, since change emits directly.
    void read() override { emit darkModeRead(dark); }
    void subscribe() override {}
    void change(bool value) {
        dark = value;
        emit darkModeRead(value);
    }
    bool dark = false;
};

// Samples the window's rendering 3 points below the widget's top edge, at its middle, mapped into
// window coordinates.
QColor backgroundOf(QWidget *widget) {
    QWidget *window = widget->window();
    const QPoint inside = widget->mapTo(window, QPoint(widget->width() / 2, 3));
    return window->grab().toImage().pixelColor(inside);
}
} // namespace

TEST_F(TranslatePanel, ThePanelFollowsTheAppearanceWhileItIsShown) {
    SwitchedAppearance source;
    DarkModeManager appearance(&source);
    // Rebuilt as build() does, but with an appearance manager passed in and usage events thrown
    // away.
    controller.reset();
    configuration = std::make_unique<Configuration>(store.get());
    auto service = std::make_unique<FakeTranslate>();
    translate = service.get();
    std::vector<std::unique_ptr<Translate>> services;
    services.push_back(std::move(service));
    controller = std::make_unique<TranslateWindowController>(TranslateWindowController::Collaborators{
        TranslateViewController::Collaborators{std::move(services), *configuration, pasteboard, opener,
                                               [](const TranslateViewController::UsageEvent &) {},
                                               [this] { return screens; }},
        Selection(selection),
        [this] { return pointer; },
        &appearance,
    });
    appearance.fetch();
    selection.selected = QStringLiteral("你好");
    controller->selectionTranslate();
    translate->answer(0, QStringLiteral("Hello"));
    ASSERT_TRUE(window().isVisible());
    // The colours are polled through the event loop. White is expected on the light background and
    // 26292C on the dark one.
    EXPECT_TRUE(
        waitUntil([&] { return backgroundOf(window().contentView()) == QColor(0xFF, 0xFF, 0xFF); }, 5000))
        << backgroundOf(window().contentView()).name().toStdString();

    // Switching while the panel is shown must repaint it and flip isDarkAppearance, and switching
    // back must undo both.
    source.change(true);
    EXPECT_TRUE(
        waitUntil([&] { return backgroundOf(window().contentView()) == QColor(0x26, 0x29, 0x2C); }, 5000))
        << backgroundOf(window().contentView()).name().toStdString();
    EXPECT_TRUE(window().isDarkAppearance());
    source.change(false);
    EXPECT_TRUE(
        waitUntil([&] { return backgroundOf(window().contentView()) == QColor(0xFF, 0xFF, 0xFF); }, 5000))
        << backgroundOf(window().contentView()).name().toStdString();
    EXPECT_FALSE(window().isDarkAppearance());
}
