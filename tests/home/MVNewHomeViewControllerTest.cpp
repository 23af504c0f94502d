#include "HomeFixture.h"
#include "app/MVLanguageManager.h"
#include "app/XLTLocalizedString.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryFile>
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
    EXPECT_EQ(f.prefs->netIPAddress(), QStringLiteral("中国"));
    EXPECT_EQ(f.find<QListWidget>("leftMenuTableView")->count(), 7);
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
        if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QComboBox *>(widget) &&
            !qobject_cast<QLineEdit *>(widget) && !qobject_cast<QPlainTextEdit *>(widget))
            continue;
        // Qt's own parts (the table's corner button) have no name of ours.
        if (widget->objectName().isEmpty() && !widget->property("tag").isValid())
            continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
    }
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
    ASSERT_TRUE(QTest::qWaitFor([&] { return store->size() == window.size(); }, 5000));

    window.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->size().width() * store->size().height() <= 1; }, 5000))
        << store->size().width() << "x" << store->size().height();

    // Every control is painted again, not only the ones that changed meanwhile.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override {
            paints += event->type() == QEvent::Paint;
            return false;
        }
    } counter;
    QWidget *control = f.find("languageSetVoiceInputBtn");
    control->installEventFilter(&counter);
    window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return store->size() == window.size() && counter.paints > 0; }, 5000));
}

TEST(MVNewHomeViewController, PopUpsStoreTheirSettingAndReportTheirEvent) {
    HomeFixture f;
    f.load();
    struct Case {
        const char *popUp;
        int index;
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
            EXPECT_EQ(f.events[0].info, f.find<QComboBox>(c.popUp)->currentText());
        } else {
            EXPECT_TRUE(f.events.isEmpty());
        }
    }
    // The DPI pop-up sets the DPI through the receiver.
    f.events.clear();
    f.prefs->mouseInfoItem()->setDeviceConnectionMode(1);
    f.choose("baseSetDPISetBtn", 2);
    EXPECT_EQ(f.receiverDpiWrites, QList<qint64>{f.prefs->getDpiNumWithIndex(2)});
    ASSERT_EQ(f.events.size(), 1);
    EXPECT_EQ(f.events[0].typeId, QStringLiteral("17"));
}

TEST(MVNewHomeViewController, RecognitionIndexBeyondTheListIsResetWhenFilled) {
    languages().setAudioLanguageIndex(25);
    HomeFixture f;
    f.load();
    EXPECT_EQ(languages().audioLanguageIndex(), 0u);
    EXPECT_EQ(f.find<QComboBox>("languageSetVoiceInputBtn")->currentIndex(), 0);
}

TEST(MVNewHomeViewController, InterfaceLanguageSwitchRetitlesEveryPageAndPostsOnce) {
    languages().setUiLanguageIndex(0);
    HomeFixture f;
    f.load();
    int posted = 0;
    QObject owner;
    f.center.addObserver(&owner, QStringLiteral("HadUILanguageChangeNotifation"), [&] { ++posted; });
    const int english = 2;
    f.choose("baseSetUILanguageBtn", english);
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(languages().uiLanguageIndex(), uint(english));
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
    EXPECT_EQ(f.autostartCalls, QList<bool>{false});
    EXPECT_FALSE(f.prefs->bootUpSwitch());
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_nor"));

    // A login item that cannot be written leaves the switch as it was and says so.
    f.autostartSucceeds = false;
    f.click("bootUpSwitchBtn");
    EXPECT_FALSE(f.prefs->bootUpSwitch());
    EXPECT_EQ(f.imageOf("bootUpSwitchBtn"), QStringLiteral("check_nor"));
    EXPECT_EQ(f.alerts.size(), 1);

    const bool wordInput = f.prefs->wordInputSwitch();
    f.click("wordInputSwitchBtn");
    EXPECT_EQ(f.prefs->wordInputSwitch(), !wordInput);
    EXPECT_EQ(f.selectionTranslation.last(), !wordInput);

    const bool punctuation = f.prefs->sprtPuncSwitch();
    f.click("sprtPuncBtn");
    EXPECT_EQ(f.prefs->sprtPuncSwitch(), !punctuation);

    int magnifierPosts = 0;
    QObject owner;
    f.center.addObserver(&owner, QStringLiteral("HadMagnifierSwitchChangeNotifation"),
                         [&] { ++magnifierPosts; });
    f.click("magnifierSwitch");
    EXPECT_TRUE(f.prefs->MagnifyingSwitch());
    EXPECT_EQ(magnifierPosts, 1);
    // The magnifier's own hint changes it too; the button reads it back.
    f.prefs->setMagnifyingSwitch(false);
    f.center.post(QStringLiteral("HadMagnifierSwitchChangeNotifation"));
    EXPECT_EQ(f.imageOf("magnifierSwitch"), QStringLiteral("check_nor"));
}

TEST(MVNewHomeViewController, CreatingACommandChecksTheFieldsAndReportsTheOutcome) {
    HomeFixture f;
    f.load();
    f.click("commandCreateBtn");
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_EQ(f.alerts[0].message, XLTLocalizedString::xltAppLocalizedString("信息不能为空"));
    EXPECT_EQ(f.alerts[0].informative, XLTLocalizedString::xltAppLocalizedString("请填写完整后再创建"));

    f.find<QLineEdit>("commandWordField")->setText(QStringLiteral("打开文档"));
    f.chosenPath = QStringLiteral("/home/user/文档");
    f.click("commandPathBtn");
    EXPECT_EQ(f.find<QLineEdit>("commandPathField")->text(), f.chosenPath);
    f.choose("commandTypeBtn", 0);
    f.click("commandCreateBtn");
    EXPECT_EQ(f.alerts.size(), 1);
    auto *table = f.find<QTableWidget>("commandTableView");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("打开文档"));
    EXPECT_EQ(table->item(0, 1)->text(), XLTLocalizedString::xltAppLocalizedString("文件夹"));
    EXPECT_EQ(table->item(0, 2)->text(), f.chosenPath);
    EXPECT_TRUE(f.find<QLineEdit>("commandWordField")->text().isEmpty());
    EXPECT_EQ(f.recordedPaths.last(), f.chosenPath);
    EXPECT_EQ(f.events.last().typeId, QStringLiteral("5"));

    f.serverSucceeds = false;
    f.find<QLineEdit>("commandWordField")->setText(QStringLiteral("新闻"));
    f.find<QLineEdit>("commandPathField")->setText(QStringLiteral("news.example.org"));
    f.choose("commandTypeBtn", 2);
    f.click("commandCreateBtn");
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].message, XLTLocalizedString::xltAppLocalizedString("创建失败"));
    EXPECT_EQ(f.alerts[1].informative, XLTLocalizedString::xltAppLocalizedString("网络请求失败"));
    EXPECT_EQ(table->rowCount(), 1);
}

TEST(MVNewHomeViewController, DeletingACommandAsksFirstAndRunningOneReportsFailure) {
    HomeFixture f;
    MVVoiceCommandItem command;
    command.setCustomCmd(QStringLiteral("打开文档"));
    command.setCmdType(QStringLiteral("file"));
    command.setCustomName(QStringLiteral("/tmp/a.txt"));
    f.load();
    f.model->requestCreateCustomizeCmd(command, {});
    f.home->refreshUIData();
    auto *table = f.find<QTableWidget>("commandTableView");
    ASSERT_EQ(table->rowCount(), 1);

    f.openSucceeds = false;
    emit table->cellClicked(0, 0);
    ASSERT_EQ(f.opened.size(), 1);
    EXPECT_EQ(f.opened[0], qMakePair(QStringLiteral("/tmp/a.txt"), QStringLiteral("file")));
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_TRUE(f.alerts[0].message.isEmpty());
    EXPECT_EQ(f.alerts[0].informative, XLTLocalizedString::xltAppLocalizedString("打开失败"));

    auto *remove = qobject_cast<QPushButton *>(table->cellWidget(0, 3));
    ASSERT_NE(remove, nullptr);
    f.serverSucceeds = false;
    remove->click();
    ASSERT_EQ(f.confirmations.size(), 1);
    EXPECT_EQ(f.confirmations[0].message, XLTLocalizedString::xltAppLocalizedString("确定要删除语音指令") +
                                              QStringLiteral("‘打开文档’？"));
    f.pendingConfirm();
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].message, XLTLocalizedString::xltAppLocalizedString("删除失败"));
    EXPECT_EQ(table->rowCount(), 1);

    f.serverSucceeds = true;
    qobject_cast<QPushButton *>(table->cellWidget(0, 3))->click();
    f.pendingConfirm();
    EXPECT_EQ(table->rowCount(), 0);
}

TEST(MVNewHomeViewController, FeedbackNeedsPhoneAndContent) {
    HomeFixture f;
    f.load();
    f.find<QLineEdit>("feedbackTelField")->setText(QStringLiteral("123"));
    f.click("feedbackSubmitBtn");
    ASSERT_EQ(f.alerts.size(), 1);
    EXPECT_TRUE(f.feedback.isEmpty());

    f.find<QPlainTextEdit>("feedbackContentView")->setPlainText(QStringLiteral("很好用"));
    f.find<QLineEdit>("feedbackNameField")->setText(QStringLiteral("李"));
    f.click("femaleRadioBtn");
    f.choose("typePopUpBtn", 1);
    f.click("feedbackSubmitBtn");
    ASSERT_EQ(f.feedback.size(), 1);
    EXPECT_EQ(f.feedback[0].value(QStringLiteral("content")), QStringLiteral("很好用"));
    EXPECT_TRUE(f.feedback[0].values().contains(QStringLiteral("Laser pen")));
    EXPECT_TRUE(f.feedback[0].values().contains(QStringLiteral("Female")));
    ASSERT_EQ(f.alerts.size(), 2);
    EXPECT_EQ(f.alerts[1].message, XLTLocalizedString::xltAppLocalizedString("请求成功"));
    EXPECT_TRUE(f.find<QPlainTextEdit>("feedbackContentView")->toPlainText().isEmpty());
    EXPECT_EQ(f.events.last().typeId, QStringLiteral("25"));
}

TEST(MVNewHomeViewController, MyAppsNameRule) {
    struct Case {
        const char *name;
        int records;
    };
    const Case cases[] = {
        {"Firefox", 0}, {"计算器", 1}, {"App Store", 1}, {"Telegram Desktop", 1}, {"应用商店 App Store", 2},
        {"Café", 0},    {"", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<MVVoiceCommandItem> records =
            MVVoiceControlView::myAppsCommandsFor(QString::fromUtf8(c.name), QStringLiteral("/a/b.desktop"));
        ASSERT_EQ(records.size(), c.records);
        for (const MVVoiceCommandItem &record : records) {
            EXPECT_EQ(record.customCmd(), QStringLiteral("打开") + QString::fromUtf8(c.name));
            EXPECT_EQ(record.cmdType(), QStringLiteral("file"));
            EXPECT_EQ(record.customName(), QStringLiteral("file:///a/b.desktop"));
        }
    }
}
