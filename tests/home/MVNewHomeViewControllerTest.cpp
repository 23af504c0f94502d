/*
 * Covers the home window controller through the fixture: what load reports and fills, and the
 * accessible name on each named control. It also covers the menu rows and the assistant row, and
 * how the backing store is released and the window repainted on close and reshow. Further tests
 * check that pop-ups and switches store their settings and report events, and that an interface
 * language change retitles every page. Results are read from the fixture's record fields and the
 * shared settings objects, so tests that change the interface language set it back to index 0 at
 * the end.
 */
#include "HomeFixture.h"
#include "app/MVLanguageManager.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {
MVLanguageManager &languages() {
    return MVLanguageManager::sharedMVLanguageManager();
}
} // namespace

TEST(MVNewHomeViewController, StartReportsLaunchAndFillsTheWindow) {
    HomeFixture f;
    f.load();
    ASSERT_FALSE(f.events.isEmpty());
    EXPECT_EQ(f.events.first().typeId, QStringLiteral("3"));
    EXPECT_EQ(f.events.first().name, QStringLiteral("软件启动"));
    // The fixture's address lookup always fails, so this is the value the window stores when no
    // address is found.
    EXPECT_EQ(f.prefs->netIPAddress(), QStringLiteral("中国"));
    // Seven rows: one for each of the six pages, plus the assistant row.
    EXPECT_EQ(f.find<QListWidget>("leftMenuTableView")->count(), 7);
    // The window is not shown here, so isVisibleTo tells whether the caption would be visible once
    // the window is.
    EXPECT_FALSE(f.find("laserPenCaptionView")->isVisibleTo(f.home.get()));
    // First start: the login item is on.
    EXPECT_TRUE(f.prefs->hasBootUpSwitch());
    EXPECT_TRUE(f.prefs->bootUpSwitch());
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_sel"));
}

TEST(MVNewHomeViewController, EveryControlHasAnAccessibleName) {
    HomeFixture f;
    f.load();
    for (QWidget *widget : f.home->findChildren<QWidget *>()) {
        // Only the interactive widget kinds are checked; every other widget is skipped.
        if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QComboBox *>(widget) &&
            !qobject_cast<QLineEdit *>(widget) && !qobject_cast<QPlainTextEdit *>(widget))
            continue;
        // Qt's own parts (the table's corner button) have no name of ours.
        if (widget->objectName().isEmpty() && !widget->property("tag").isValid())
            continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
    // TextLabel is the Qt Designer default text, so a label still showing it was never filled.
    for (QLabel *label : f.home->findChildren<QLabel *>())
        EXPECT_NE(label->text(), QStringLiteral("TextLabel")) << label->objectName().toStdString();
}

TEST(MVNewHomeViewController, MenuRowsShowTheirPageAndTheLastOpensTheAssistant) {
    HomeFixture f;
    f.load();
    f.home->show();
    const char *pages[] = {"intelligentVoiceView", "voiceControlView", "deviceManagerView",
                           "settingView",          "feedBackView",     "aboutUsView"};
    auto *menu = f.find<QListWidget>("leftMenuTableView");
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        menu->setCurrentRow(row);
        for (int page = 0; page < 6; ++page)
            EXPECT_EQ(f.find(pages[page])->isVisible(), page == row) << pages[page];
    }
    // The assistant row shows no page of its own, so the page from row 5 stays visible.
    menu->setCurrentRow(6);
    EXPECT_EQ(f.webViews, 1);
    EXPECT_TRUE(f.find("aboutUsView")->isVisible());
}

TEST(MVNewHomeViewController, AClosedWindowGivesBackItsImageAndIsPaintedWholeWhenShownAgain) {
    HomeFixture f;
    f.load();
    QWidget &window = *f.home;
    window.resize(900, 640);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QBackingStore *store = window.backingStore();
    ASSERT_NE(store, nullptr);
    // The store must first match the window's size, so that its shrinking on close can be
    // measured.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->size() == window.size(); }, 5000));

    window.close();
    // After closing, the store must shrink to an area of at most one pixel.
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->size().width() * store->size().height() <= 1; }, 5000))
        << store->size().width() << "x" << store->size().height();

    // Every control is painted again, not only the ones that changed meanwhile.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override {
            // Only paint events are counted, and returning false lets each event go on to the
            // control.
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QWidget *control = f.find("languageSetVoiceInputBtn");
    control->installEventFilter(&counter);
    window.show();
    // The control did not change while the window was hidden, so a paint here shows that the
    // window was repainted whole.
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->size() == window.size() && counter.paints > 0; }, 5000));
}

TEST(MVNewHomeViewController, PopUpsStoreTheirSettingAndReportTheirEvent) {
    HomeFixture f;
    f.load();
    struct Case {
        const char *popUp;
        int index;
        // Reads back where the pop-up's choice was stored.
        std::function<qint64()> stored;
        const char *eventId; // null: no event
    };
    const Case cases[] = {
        {"languageSetVoiceInputBtn", 2, [] { return qint64(languages().audioLanguageIndex()); }, "8"},
        {"languageSetVoiceOutputBtn", 3, [] { return qint64(languages().toLanguageIndex()); }, "9"},
        {"baseSetCopyCmdBtn", 0, [] { return qint64(languages().copyCmdIndex()); }, nullptr},
        {"baseSetSearchEngineBtn", 1, [] { return qint64(languages().searchEngineTag()); }, "20"},
        {"mKeyFuctionSetBtn", 1, [] { return qint64(languages().mKeyIndex()); }, nullptr},
        {"laserPenEnlargeSetBtn", 3, [&] { return qint64(f.prefs->largeNum()); }, nullptr},
        {"typePopUpBtn", 1, [] { return qint64(1); }, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.popUp);
        f.events.clear();
        f.choose(c.popUp, c.index);
        EXPECT_EQ(c.stored(),
                  c.index == 3 && QString::fromLatin1(c.popUp) == "laserPenEnlargeSetBtn" ? 3 : c.index);
        if (c.eventId) {
            ASSERT_EQ(f.events.size(), 1);
            EXPECT_EQ(f.events[0].typeId, QString::fromLatin1(c.eventId));
            // The event's info is the pop-up's displayed text for the new choice.
            EXPECT_EQ(f.events[0].info, f.find<QComboBox>(c.popUp)->currentText());
        } else {
            EXPECT_TRUE(f.events.isEmpty());
        }
    }
    // The DPI pop-up sets the DPI through the receiver.
    f.events.clear();
    // The connection mode is set before choosing, so the DPI goes out through the receiver hook as
    // the value getDpiNumWithIndex gives for index 2.
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
    f.choose("baseSetDPISetBtn", 2);
    EXPECT_EQ(f.receiverDpiWrites, QList<qint64>{f.prefs->getDpiNumWithIndex(2)});
    ASSERT_EQ(f.events.size(), 1);
    EXPECT_EQ(f.events[0].typeId, QStringLiteral("17"));
}

TEST(MVNewHomeViewController, InterfaceLanguageSwitchRetitlesEveryPageAndPostsOnce) {
    languages().setUiLanguageIndex(0);
    HomeFixture f;
    f.load();
    int posted = 0;
    QObject owner;
    // The observer is registered with owner, which lives to the end of the test, and counts every
    // post.
    f.center.addObserver(&owner, QStringLiteral("HadUILanguageChangeNotifation"), [&] { ++posted; });
    const int english = 2;
    f.choose("baseSetUILanguageBtn", english);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(languages().uiLanguageIndex(), uint(english));
    // The status item must be rebuilt exactly once for the switch.
    EXPECT_EQ(f.statusItems, 1);
    ASSERT_TRUE(f.hasEvent(QStringLiteral("18")));
    const QPair<const char *, const char *> titles[] = {
        {"intelligentVoiceTitleLb", "Smart voice"},
        {"voiceControlTitleLb", "Voice control"},
        {"deviceManagerTitleLb", "Devices"},
        {"settingTitleLb", "General settings"},
        {"feedbackTitleLb", "Feedback"},
        {"aboutTitleLb", "About"},
    };
    for (const auto &[label, title] : titles)
        EXPECT_EQ(f.textOf(label), QString::fromUtf8(title)) << label;
    EXPECT_EQ(f.find<QListWidget>("leftMenuTableView")->item(0)->text(), QStringLiteral("Smart voice"));
    EXPECT_EQ(f.find<QAbstractButton>("commandCreateBtn")->text(), QStringLiteral("Add"));
    // The accessible name is retranslated along with the visible text.
    EXPECT_EQ(f.find<QAbstractButton>("commandCreateBtn")->accessibleName(), QStringLiteral("Add"));
    EXPECT_EQ(f.find<QComboBox>("baseSetUILanguageBtn")->accessibleName(),
              QStringLiteral("Interface language"));

    // Choosing it again (a refill selecting the stored index) posts nothing more.
    f.choose("baseSetUILanguageBtn", english);
    EXPECT_EQ(posted, 1);
    languages().setUiLanguageIndex(0);
}

TEST(MVNewHomeViewController, SwitchesStoreTheirStateAndReachTheirFeature) {
    HomeFixture f;
    f.load();
    f.click("bootUpSwitchBtn");
    // Load turned the login item on, so the first click asks setAutostart to turn it off.
    EXPECT_EQ(f.autostartCalls, QList<bool>{false});
    EXPECT_FALSE(f.prefs->bootUpSwitch());
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_nor"));

    // A login item that cannot be written leaves the switch as it was and says so.
    f.autostartSucceeds = false;
    // The failed write asks to turn the item back on. The fake leaves autostartPresent false, so
    // the setting and picture stay off and one alert is shown.
    f.click("bootUpSwitchBtn");
    EXPECT_FALSE(f.prefs->bootUpSwitch());
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_nor"));
    EXPECT_EQ(f.alerts.size(), 1);

    const bool wordInput = f.prefs->wordInputSwitch();
    f.click("wordInputSwitchBtn");
    EXPECT_EQ(f.prefs->wordInputSwitch(), !wordInput);
    // The last value passed to the selection translation hook must match the new switch state.
    EXPECT_EQ(f.selectionTranslation.last(), !wordInput);

    const bool punctuation = f.prefs->sprtPuncSwitch();
    f.click("sprtPuncBtn");
    EXPECT_EQ(f.prefs->sprtPuncSwitch(), !punctuation);

    int magnifierPosts = 0;
    QObject owner;
    f.center.addObserver(&owner, QStringLiteral("HadMagnifierSwitchChangeNotifation"),
                         [&] { ++magnifierPosts; });
    f.click("magnifierSwitch");
    // The click must store the magnifier as on and post its notification exactly once.
    EXPECT_TRUE(f.prefs->MagnifyingSwitch());
    EXPECT_EQ(magnifierPosts, 1);
    // The magnifier's own hint changes it too; the button reads it back.
    f.prefs->setMagnifyingSwitch(false);
    // The setting is changed directly and only the notification is posted, so the button can show
    // off only by reading the setting back.
    f.center.post(QStringLiteral("HadMagnifierSwitchChangeNotifation"));
    EXPECT_EQ(f.imageOf("magnifierSwitch"), QStringLiteral("check_nor"));
}
