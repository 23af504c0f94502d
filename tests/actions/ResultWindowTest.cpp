/*
 * Tests the speech result window and the translation path behind it. The placement table pins the
 * window's lower-left corner to the pointer, clamped inside the screen. The ResultWindow fixture
 * sets Simplified Chinese speech, the AIUI engine and English as the target, and its
 * recordingWindow keeps each translation callback so tests can answer them in any order. Other
 * tests cover size and title bar by mode, committed versus interim text, copying, localisation and
 * closing. Through TranslateRequest they also cover the form the translation service receives, the
 * source-language mapping, service errors, failures and a missing account.
 */
#include "ActionsFixture.h"
#include "Wait.h"
#include "actions/SpeechParsingManager.h"
#include "app/XLTLocalizedString.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

using Reply = MakerServerPeer::Reply;

// Indexes of the language tables.
constexpr uint kSimplifiedChinese = 0;
// Has the same value as kToEnglish, but indexes the speech-language table, not the target one.
constexpr uint kSichuanese = 2;
constexpr uint kToEnglish = 2;
constexpr int kAiuiEngine = 3;

TEST(ResultWindowPlacement, LowerLeftCornerAtThePointerInsideTheScreen) {
    struct Case {
        const char *name;
        QPoint pointer;
        int height;
        QRect screen;
        QPoint topLeft;
    };
    const QRect laptop(0, 0, 1440, 900);
    // With a 410-wide window, x stays at the pointer unless the window would reach the screen's
    // right edge; then it becomes right − 410 − 20 (1440 − 430 = 1010). At 1030 the window touches
    // 1440 and moves, while at 1029 it does not. y is pointer − height, raised to 20 on these
    // screens when that is at or above the top (100 − 360 and 110 − 110 both give 20). On the
    // second screen 3300 becomes 3360 − 430 = 2930, and below another screen 1200 − 110 = 1090
    // stays.
    const Case cases[] = {
        {"room everywhere", {100, 500}, 360, laptop, {100, 140}},
        {"right edge", {1439, 500}, 360, laptop, {1010, 140}},
        {"just touching the right edge", {1030, 500}, 360, laptop, {1010, 140}},
        {"one short of the right edge", {1029, 500}, 360, laptop, {1029, 140}},
        {"top edge", {100, 100}, 360, laptop, {100, 20}},
        {"exactly the window's height", {100, 110}, 110, laptop, {100, 20}},
        {"top right corner", {1439, 0}, 110, laptop, {1010, 20}},
        {"second screen to the right", {3300, 50}, 360, QRect(1440, 0, 1920, 1080), {2930, 20}},
        {"screen below another", {500, 1200}, 110, QRect(0, 900, 1440, 900), {500, 1090}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpeechParsingManager::getLightPointWithWidth(410, c.height, c.pointer, c.screen),
                  c.topLeft);
    }
}

class ResultWindow : public ActionsFixture {
protected:
    // Speech in Simplified Chinese on the AIUI engine, translated into English, for every test
    // built on this fixture.
    ResultWindow() {
        languages.setAudioLanguageIndex(kSimplifiedChinese);
        languages.setAsrLanguageType(kAiuiEngine);
        languages.setToLanguageIndex(kToEnglish);
    }

    // A window that records what it is asked to translate and copy.
    SpeechParsingManager recordingWindow() {
        // Each translation request is recorded, and its callback is held for the test to answer.
        // Copies go to the recording pasteboard. The pointer is read from the member on every
        // show, so a test can move it, and every point maps to one 1440×900 screen.
        return SpeechParsingManager({
            languages,
            [this](const QString &text, SpeechParsingManager::TranslationDone done) {
                translated.append(text);
                pendingTranslations.append(std::move(done));
            },
            [this](const QString &text) { pasteboard.wq_generalPasteboardSetString(text); },
            [this] { return pointer; },
            [](const QPoint &) { return QRect(0, 0, 1440, 900); },
        });
    }

    // Starts at the right edge, so the first show lands at x 1010.
    QPoint pointer{1439, 500};
    QStringList translated;
    QList<SpeechParsingManager::TranslationDone> pendingTranslations;
};

TEST_F(ResultWindow, ModeChoosesSizeAndTitleBarAndPlacesTheWindowNearThePointer) {
    SpeechParsingManager window = recordingWindow();
    window.showWithType(true);
    EXPECT_TRUE(window.window()->isVisible());
    EXPECT_TRUE(window.isTrannslate());
    // Pointer (1439, 500) and height 360 give (1010, 140), as in the placement table.
    EXPECT_EQ(window.window()->geometry(), QRect(1010, 140, 410, 360));
    EXPECT_EQ(window.titleBarHeight(), 40);
    QStringList titles;
    for (const QPushButton *button : window.window()->findChildren<QPushButton *>())
        titles.append(button->text());
    // The window's buttons include the names of the speech and target languages.
    EXPECT_TRUE(titles.contains(QStringLiteral("简体中文")) && titles.contains(QStringLiteral("英语")))
        << titles.join(',').toStdString();

    pointer = {200, 50};
    window.showWithType(false);
    EXPECT_FALSE(window.isTrannslate());
    // Typing mode is 110 high; 50 − 110 is above the screen, so y becomes 20.
    EXPECT_EQ(window.window()->geometry(), QRect(200, 20, 410, 110));
    EXPECT_EQ(window.titleBarHeight(), 0);

    window.hiden();
    EXPECT_FALSE(window.window()->isVisible());
}

TEST_F(ResultWindow, InterimTextFollowsTheCommittedTextAndEachConfirmTranslatesEverything) {
    SpeechParsingManager window = recordingWindow();
    EXPECT_EQ(window.getOrResultStr(), QString());
    window.showWithType(true);
    // Each call replaces the interim text instead of appending to it.
    window.setContinueStr(QStringLiteral("你好"));
    window.setContinueStr(QStringLiteral("你好世界"));
    EXPECT_EQ(window.getOrResultStr(), QStringLiteral("你好世界"));
    window.confirm();
    // Confirm commits the text, and the next interim text starts after its 4 UTF-16 units.
    EXPECT_EQ(window.startIndex(), 4);
    window.setContinueStr(QStringLiteral("😀再见"));
    window.setContinueStr(QStringLiteral("😀再见吧"));
    EXPECT_EQ(window.getOrResultStr(), QStringLiteral("你好世界😀再见吧"));
    EXPECT_EQ(window.continueStr(), QStringLiteral("😀再见吧"));
    window.confirm();
    // Each confirm sends everything committed so far, not only the new part.
    EXPECT_EQ(translated, (QStringList{QStringLiteral("你好世界"), QStringLiteral("你好世界😀再见吧")}));

    // Answers land in arrival order, even when the older one comes last.
    pendingTranslations[1](QStringLiteral("Hello world, bye"));
    pendingTranslations[0](QStringLiteral("Hello world"));
    // The answer delivered last wins, even though it belongs to the first request.
    EXPECT_EQ(window.getReResultStr(), QStringLiteral("Hello world"));

    // A new session starts empty and ignores what the previous one still had coming.
    window.showWithType(true);
    EXPECT_EQ(window.getOrResultStr(), QString());
    // A new show clears both the committed text and the start index.
    EXPECT_EQ(window.startIndex(), 0);
    // Index 1 belongs to the previous session, so its answer is dropped.
    pendingTranslations[1](QStringLiteral("late"));
    EXPECT_EQ(window.getReResultStr(), QString());
}

TEST_F(ResultWindow, TypingSessionTranslatesNothing) {
    SpeechParsingManager window = recordingWindow();
    window.showWithType(false);
    window.setContinueStr(QStringLiteral("打字"));
    window.confirm();
    // In typing mode, confirm commits the text without calling the translator.
    EXPECT_TRUE(translated.isEmpty());
    EXPECT_EQ(window.getOrResultStr(), QStringLiteral("打字"));
    EXPECT_EQ(window.getReResultStr(), QString());
}

TEST_F(ResultWindow, CopyButtonsPutTheirTextOnThePasteboardWithoutAPaste) {
    // With a receiver attached, the empty frame list at the end shows that copying sent nothing to
    // it.
    attachReceiver(1);
    SpeechParsingManager window = recordingWindow();
    window.showWithType(true);
    window.setContinueStr(QStringLiteral("原文 it's"));
    window.confirm();
    pendingTranslations[0](QStringLiteral("translation"));

    window.orCopyBtnClick();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("原文 it's"));
    window.reCopyBtnClick();
    EXPECT_EQ(pasteboard.string(), QStringLiteral("translation"));
    EXPECT_TRUE(bus.sent().isEmpty());
}

// Runs the real requestTranslateText against the peer, which answers with two result lines.
TEST_F(ResultWindow, TranslationThroughTheServiceFillsTheWindow) {
    peer.script(kTranslatePath, Reply::with(200, "application/json",
                                            R"({"trans_result":[{"dst":"Hello"},{"dst":"World"}]})"));
    SpeechParsingManager window({languages,
                                 MVActionManager::requestTranslateText,
                                 {},
                                 [] { return QPoint(); },
                                 [](const QPoint &) { return QRect(0, 0, 1440, 900); }});
    window.showWithType(true);
    // Nothing said yet: nothing to translate.
    window.confirm();
    window.setContinueStr(QStringLiteral("你好\n世界"));
    window.confirm();
    EXPECT_TRUE(waitUntil([&] { return !window.getReResultStr().isEmpty(); }));
    // The result lines are joined with a newline.
    EXPECT_EQ(window.getReResultStr(), QStringLiteral("Hello\nWorld"));
    // Only one request: the earlier empty confirm sent none.
    ASSERT_EQ(peer.requests().size(), 1);
    // The q field carries the text as percent-encoded UTF-8, with the newline as %0A.
    EXPECT_TRUE(peer.requests().first().body.contains("q=%E4%BD%A0%E5%A5%BD%0A%E4%B8%96%E7%95%8C"));
}

QString accessibleName(QWidget *widget) {
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(widget);
    // Without an accessibility interface, the name is empty.
    return interface ? interface->text(QAccessible::Name) : QString();
}

TEST_F(ResultWindow, TheUserClosesItAndAnEmptyWindowSaysNothingWasRecognised) {
    // The interface language is shared process-wide; it is set here because the Chinese texts
    // below are expected.
    MVLanguageManager::sharedMVLanguageManager().setUiLanguageIndex(kSimplifiedChinese);
    SpeechParsingManager window({languages,
                                 {},
                                 {},
                                 [] { return QPoint(); },
                                 [](const QPoint &) { return QRect(0, 0, 1440, 900); },
                                 &center});
    window.showWithType(true);
    auto *text = window.window()->findChild<QTextEdit *>(QStringLiteral("orTextView"));
    auto *close = window.window()->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    ASSERT_TRUE(text && close);
    EXPECT_EQ(text->placeholderText(), QStringLiteral("尚未识别到任何内容"));
    EXPECT_EQ(accessibleName(close), QStringLiteral("关闭"));

    // Clicking the close button hides the window.
    close->click();
    EXPECT_FALSE(window.window()->isVisible());

    // Escape from wherever the keyboard is in the window, the text included.
    for (QWidget *target : {window.window(), static_cast<QWidget *>(text)}) {
        // Each round reopens the window in typing mode after it was closed.
        window.showWithType(false);
        window.setContinueStr(QStringLiteral("你好"));
        ASSERT_TRUE(window.window()->isVisible());
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_FALSE(window.window()->isVisible()) << target->objectName().toStdString();
        // What was said stays for the session to deliver.
        EXPECT_EQ(window.getOrResultStr(), QStringLiteral("你好"));
    }
}

TEST_F(ResultWindow, TextsFollowTheInterfaceLanguage) {
    MVLanguageManager &shared = MVLanguageManager::sharedMVLanguageManager();
    shared.setUiLanguageIndex(kSimplifiedChinese);
    SpeechParsingManager window({languages,
                                 {},
                                 {},
                                 [] { return QPoint(); },
                                 [](const QPoint &) { return QRect(0, 0, 1440, 900); },
                                 &center});
    window.showWithType(true);
    // The widgets are found by object name.
    auto *copy = window.window()->findChild<QPushButton *>(QStringLiteral("orCopyBtn"));
    auto *reCopy = window.window()->findChild<QPushButton *>(QStringLiteral("reCopyBtn"));
    auto *close = window.window()->findChild<QPushButton *>(QStringLiteral("closeBtn"));
    auto *text = window.window()->findChild<QTextEdit *>(QStringLiteral("orTextView"));
    ASSERT_TRUE(copy && reCopy && close && text);
    EXPECT_EQ(copy->text(), QStringLiteral("复制"));

    shared.setUiLanguageIndex(kToEnglish); // the interface table: 英语 is index 2 there too
    center.post(QStringLiteral("HadUILanguageChangeNotifation"));
    // Relabelled on the notification alone, with no new show.
    EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
    EXPECT_EQ(reCopy->text(), QStringLiteral("Copy"));
    EXPECT_EQ(accessibleName(close), QStringLiteral("Close"));
    EXPECT_EQ(text->placeholderText(), QStringLiteral("Nothing recognised yet"));
    // Restored for later tests, since the setting is shared.
    shared.setUiLanguageIndex(kSimplifiedChinese);
}

// Translation through the shared action manager; lastForm() is the form the service received last.
class TranslateRequest : public ResultWindow {
protected:
    // Splits the last request body on '&' and each pair at its first '='. Values are
    // percent-decoded; names are not.
    QMap<QString, QString> lastForm() const {
        QMap<QString, QString> fields;
        for (const QByteArray &pair : peer.requests().last().body.split('&')) {
            const qsizetype equals = pair.indexOf('=');
            fields.insert(QString::fromUtf8(pair.left(equals)),
                          QUrl::fromPercentEncoding(pair.mid(equals + 1)));
        }
        return fields;
    }
    // The translation, or nullopt when none came.
    std::optional<QString> translate(const QString &text) {
        // Stays nullopt when no answer arrives before waitUntil stops waiting.
        std::optional<QString> result;
        MVActionManager::requestTranslateText(text,
                                              [&](const QString &translation) { result = translation; });
        waitUntil([&] { return result.has_value(); });
        return result;
    }
};

TEST_F(TranslateRequest, SourceCodeComesFromTheRecognitionLanguage) {
    peer.script(kTranslatePath, Reply::with(200, "application/json", R"({"trans_result":[{"dst":"ok"}]})"));
    struct Case {
        uint audioLanguage;
        int asrLanguageType;
        const char *from;
    };
    // The Sichuanese dialect maps to zh, and Simplified Chinese gives zh on both the AIUI and the
    // offline recogniser.
    const Case cases[] = {
        {kSichuanese, kAiuiEngine, "zh"},
        {kSimplifiedChinese, kAiuiEngine, "zh"},
        {kSimplifiedChinese, 0, "zh"},
        {4, kAiuiEngine, "en"}, // 英语
        {5, 0, "jp"},           // 日语 on the offline recogniser
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        languages.setAudioLanguageIndex(c.audioLanguage);
        languages.setAsrLanguageType(c.asrLanguageType);
        EXPECT_EQ(translate(QStringLiteral("话")), QStringLiteral("ok"));
        EXPECT_EQ(lastForm().value("from"), QLatin1String(c.from));
        // The target comes from the fixture's English setting in every case.
        EXPECT_EQ(lastForm().value("to"), QStringLiteral("en"));
    }
}

TEST_F(TranslateRequest, ServiceErrorIsTheResultAndAFailureLeavesTheCallerAlone) {
    peer.script(kTranslatePath, Reply::with(200, "application/json", R"({"error_code":"58001"})"));
    // A service error code becomes the result text itself.
    EXPECT_EQ(translate(QStringLiteral("话")), QStringLiteral("Error: 58001"));

    int calls = 0;
    peer.script(kTranslatePath, Reply::with(500, "text/html", "<html>down</html>"));
    MVActionManager::requestTranslateText(QStringLiteral("不通"), [&](const QString &) { ++calls; });
    MVActionManager::requestTranslateText(QString(), [&](const QString &) { ++calls; });
    // Two requests so far: the first translation and the one answered with 500.
    ASSERT_TRUE(waitUntil([&] { return peer.requests().size() == 2; }));
    peer.script(kTranslatePath,
                Reply::with(200, "application/json", R"({"trans_result":[{"dst":"after"}]})"));
    // A failed request does not block the next one.
    EXPECT_EQ(translate(QStringLiteral("再来")), QStringLiteral("after"));
    // Neither the 500 reply nor the empty text led to a callback.
    EXPECT_EQ(calls, 0);
    // Three requests in all, so the empty text never reached the service.
    EXPECT_EQ(peer.requests().size(), 3);
}

TEST(TranslationSourceCode, RecognitionCodesBecomeTheServiceCodes) {
    // Regional forms such as en-US and ja-JP use their language part, and an empty code becomes
    // auto.
    const std::pair<const char *, const char *> cases[] = {
        {"minnanhua", "zh"}, {"shanghaihua", "zh"}, {"sichuanhua", "zh"}, {"yueyu", "yue"},
        {"main", "zh"},      {"english", "en"},     {"zh-Hans", "zh"},    {"en-US", "en"},
        {"ja-JP", "jp"},     {"ko-KR", "kor"},      {"es", "spa"},        {"tl-PH", "fil"},
        {"zh_cn", "zh"},     {"fil", "fil"},        {"de-DE", "de"},      {"", "auto"},
    };
    for (const auto &[recognition, translation] : cases) {
        SCOPED_TRACE(recognition);
        EXPECT_EQ(MVActionManager::translationSourceCode(QString::fromLatin1(recognition)),
                  QLatin1String(translation));
    }
}

} // namespace

TEST_F(TranslateRequest, WithoutAnAccountNothingIsSentAndTheIndicatorSaysSo) {
    // An empty id and key mean no account.
    http.setTranslateService({peer.baseUrl(), QString(), QString(), 2000});
    int calls = 0;
    MVActionManager::requestTranslateText(QStringLiteral("私密的话"), [&](const QString &) { ++calls; });
    // Instead of a request going out, the indicator shows the localised not-set message at once.
    EXPECT_TRUE(indicator.isShow());
    EXPECT_EQ(indicator.text(), XLTLocalizedString::xltAppLocalizedString("翻译未设置"));
    QCoreApplication::processEvents();
    // The manual clock decides when the message goes away; advancing it by the dismiss delay hides
    // it.
    scheduler.advance(MVActionManager::kNotSetUpDismissMs);
    EXPECT_FALSE(indicator.isShow());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(peer.requests().isEmpty());
}
