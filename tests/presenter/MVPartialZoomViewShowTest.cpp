/*
 * Tests the magnifier presenter with a zoom that records its toggles and can be built unable to
 * zoom, preferences kept in an ini file in a temporary directory, and a notification center. Each
 * showView and dismissView toggles the zoom once. The instructions window is made on first need
 * and shown on a press unless MagnifyingSwitch is set. The switch and language notifications
 * update its checkbox and texts. The language manager is a shared instance, so tests that change
 * it set index 0 back.
 */
#include "presenter/MVPartialZoomViewShow.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "app/UserDefaults.h"
#include "platform/zoom/RecordingDesktopZoom.h"
#include "presenter/MVMagnifierInstructionsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so store exists before prefs and both before the
// magnifier that uses them.
class MagnifierTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UserDefaults store{dir.filePath(QStringLiteral("Tarvo.ini"))};
    MVUserInfoData prefs{&store};
    NotificationCenter center;
    RecordingDesktopZoom zoom;
    MVPartialZoomViewShow magnifier{zoom, prefs, center};
};

// Global, because qInstallMessageHandler takes a plain function pointer, which cannot capture.
QStringList g_warnings;
void captureWarning(QtMsgType type, const QMessageLogContext &, const QString &message) {
    if (type == QtWarningMsg)
        g_warnings << message;
}

} // namespace

// The switch is set so no window comes up. The pairs hold the call made and the zoom state after
// it: a second press in a row turns zoom off, so the magnifier toggles on every call without
// tracking a held key.
TEST_F(MagnifierTest, EveryCallTogglesTheZoomOnce) {
    prefs.setMagnifyingSwitch(true);
    const struct {
        bool press;
        bool zoomed;
    } steps[] = {{true, true}, {false, false}, {true, true}, {true, false}, {false, true}};
    int calls = 0;
    for (const auto &step : steps) {
        SCOPED_TRACE(calls);
        step.press ? magnifier.showView() : magnifier.dismissView();
        ++calls;
        EXPECT_EQ(zoom.toggles(), calls);
        EXPECT_EQ(zoom.isEnabled(), step.zoomed);
    }
}

// The switch starts unset, so the first press shows the window. OK hides it, and after the switch
// is set a press toggles zoom a third time with the window still hidden.
TEST_F(MagnifierTest, InstructionsComeUpOnPressUnlessSwitchedOff) {
    magnifier.showView();
    ASSERT_TRUE(magnifier.hasModeWindow());
    MVMagnifierInstructionsWindow *window = magnifier.modeWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(zoom.toggles(), 1);

    window->okButton()->click();
    EXPECT_FALSE(window->isVisible());
    magnifier.dismissView(); // a release never brings them up
    EXPECT_FALSE(window->isVisible());

    prefs.setMagnifyingSwitch(true);
    magnifier.showView();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(zoom.toggles(), 3);
}

TEST_F(MagnifierTest, SwitchedOffFromTheStartNeverLoadsTheWindow) {
    prefs.setMagnifyingSwitch(true);
    magnifier.showView();
    magnifier.dismissView();
    EXPECT_FALSE(magnifier.hasModeWindow());
    EXPECT_EQ(zoom.toggles(), 2);
}

// Clicking the box must write the preference and post the notification so the observer reads true.
// Posting after an outside write must uncheck the box.
TEST_F(MagnifierTest, BothCheckboxesStayInStepThroughTheNotification) {
    // Stands in for the device page's "不弹出放大镜说明", which reads the preference back.
    QObject devicePage;
    bool devicePageBox = prefs.MagnifyingSwitch();
    center.addObserver(&devicePage, QStringLiteral("HadMagnifierSwitchChangeNotifation"),
                       [&] { devicePageBox = prefs.MagnifyingSwitch(); });

    QCheckBox *box = magnifier.modeWindow()->noMoreBtn();
    EXPECT_FALSE(box->isChecked());
    box->click();
    EXPECT_TRUE(prefs.MagnifyingSwitch());
    EXPECT_TRUE(devicePageBox);

    // The device page writes the preference and posts.
    prefs.setMagnifyingSwitch(false);
    center.post(QStringLiteral("HadMagnifierSwitchChangeNotifation"));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(devicePageBox);
}

// The switch notification alone creates the window, with the box checked and the window not shown.
TEST_F(MagnifierTest, ASwitchChangeBeforeTheWindowExistsIsShownWhenItComes) {
    prefs.setMagnifyingSwitch(true);
    center.post(QStringLiteral("HadMagnifierSwitchChangeNotifation"));
    ASSERT_TRUE(magnifier.hasModeWindow());
    EXPECT_TRUE(magnifier.modeWindow()->noMoreBtn()->isChecked());
    EXPECT_FALSE(magnifier.modeWindow()->isVisible());
}

TEST_F(MagnifierTest, TextsFollowTheInterfaceLanguage) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    languages.setUiLanguageIndex(0); // 简体中文
    MVMagnifierInstructionsWindow *window = magnifier.modeWindow();
    EXPECT_EQ(window->okButton()->text(), QStringLiteral("知道了"));
    EXPECT_EQ(window->noMoreBtn()->text(), QStringLiteral("不再弹出"));
    EXPECT_TRUE(window->titleLabel()->text().startsWith(QStringLiteral("使用放大镜功能")));

    languages.setUiLanguageIndex(2);                                 // 英语
    EXPECT_EQ(window->okButton()->text(), QStringLiteral("知道了")); // not before the notification
    center.post(QStringLiteral("HadUILanguageChangeNotifation"));
    EXPECT_EQ(window->okButton()->text(), QStringLiteral("Got it"));
    EXPECT_EQ(window->noMoreBtn()->text(), QStringLiteral("Don't show again"));
    EXPECT_TRUE(window->titleLabel()->text().contains(QStringLiteral("Accessibility")));
}

TEST_F(MagnifierTest, LanguageChangeBeforeTheWindowExistsLoadsNothing) {
    center.post(QStringLiteral("HadUILanguageChangeNotifation"));
    EXPECT_FALSE(magnifier.hasModeWindow());
}

// Built with false, the zoom cannot toggle. The handler collects warnings over three calls and is
// restored before the checks, which expect one "magnifier unavailable" warning and no toggles.
TEST(Magnifier, WithoutAWayToZoomSaysWhyOnceAndTellsTheUser) {
    QTemporaryDir dir;
    UserDefaults store(dir.filePath(QStringLiteral("Tarvo.ini")));
    MVUserInfoData prefs(&store);
    NotificationCenter center;
    RecordingDesktopZoom zoom(false);
    MVPartialZoomViewShow magnifier(zoom, prefs, center);
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    languages.setUiLanguageIndex(6); // 德语

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarning);
    magnifier.showView();
    magnifier.dismissView();
    magnifier.showView();
    qInstallMessageHandler(previous);

    // The window may bring the platform's own warnings; the reason is given once.
    EXPECT_EQ(g_warnings.filter(QStringLiteral("magnifier unavailable")).size(), 1)
        << g_warnings.join('\n').toStdString();
    EXPECT_EQ(zoom.toggles(), 0);
    // The key was heard: the window says, in the interface language, that there is no zoom.
    ASSERT_TRUE(magnifier.hasModeWindow());
    MVMagnifierInstructionsWindow *window = magnifier.modeWindow();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->titleLabel()->text(),
              QStringLiteral("Dieser Desktop bietet keinen Bildschirmzoom, den Tarvo schalten kann"));
    // All of it within the label.
    const QLabel *title = window->titleLabel();
    // The text is wrapped at the label's width inside a 1000-pixel-tall rectangle. Its height must
    // fit the label, so the German sentence is not cut off.
    EXPECT_LE(title->fontMetrics()
                  .boundingRect(QRect(0, 0, title->width(), 1000), Qt::TextWordWrap, title->text())
                  .height(),
              title->height());
    languages.setUiLanguageIndex(2); // 英语
    center.post(QStringLiteral("HadUILanguageChangeNotifation"));
    EXPECT_EQ(window->titleLabel()->text(),
              QStringLiteral("This desktop offers no screen zoom that Tarvo can switch"));
    // The shared manager keeps its index across tests, so it goes back to 0.
    languages.setUiLanguageIndex(0);

    // Opted out: nothing comes up.
    window->hide();
    // Hidden first, so the check below shows that the opt-out press brings nothing up.
    prefs.setMagnifyingSwitch(true);
    magnifier.showView();
    EXPECT_FALSE(window->isVisible());
}

// Every language names the desktop's own settings, not those of another system.
TEST_F(MagnifierTest, InstructionsNameThisDesktopsSettings) {
    MVLanguageManager &languages = MVLanguageManager::sharedMVLanguageManager();
    MVMagnifierInstructionsWindow *window = magnifier.modeWindow();
    const QList<QVariantMap> rows = languages.getUILanguageDicList();
    // Walks every row of the language list, posting the language notification so the window's
    // title is rebuilt for each language.
    for (qsizetype index = 0; index < rows.size(); ++index) {
        SCOPED_TRACE(rows.at(index).value(QStringLiteral("code")).toString().toStdString());
        languages.setUiLanguageIndex(uint(index));
        center.post(QStringLiteral("HadUILanguageChangeNotifation"));
        const QString text = window->titleLabel()->text();
        for (const char *foreign :
             {"偏好", "系統偏好", "System Preferences", "손쉬운 사용", "Systemeinstellungen"})
            EXPECT_FALSE(text.contains(QString::fromUtf8(foreign))) << text.toStdString();
    }
    languages.setUiLanguageIndex(0);
}
