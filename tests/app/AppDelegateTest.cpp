/*
 * Checks application start-up through AppDelegate with each outside dependency injected through
 * Environment: log directory, terminal detection, autostart path, executable, a bus connection,
 * the reachability monitor, usage reporting and the home-page factory.
 * applicationDidFinishLaunching is called after construction. The tests then inspect the window,
 * the tray menu, the log file and the autostart entry, and check how preference changes and alerts
 * are routed. MVUserInfoData is a shared instance, so the second test sets its switch explicitly
 * before starting.
 */
#include "app/AppDelegate.h"
#include "Wait.h"
#include "app/MVAlertViewManager.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/XLTLocalizedString.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Holds one usage event's three arguments; the defaulted == lets lists of these be compared.
struct Reported {
    QString typeId, name, info;
    bool operator==(const Reported &) const = default;
};

// Returns empty bytes when the file cannot be opened, so a missing file shows up as a failed
// comparison.
QByteArray readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(AppDelegate, StartUpBuildsWindowTrayLogAndLoginItem) {
    QTemporaryDir dir;
    QList<Reported> reported;
    int monitorStarts = 0;
    AppDelegate::Environment environment;
    environment.logDirectory = dir.filePath(QStringLiteral("Documents/Log"));
    environment.outputIsTerminal = [] { return true; }; // keep the test's own output
    environment.autostartPath = dir.filePath(QStringLiteral("autostart/tarvo.desktop"));
    environment.executable = QStringLiteral("/opt/tarvo/bin/tarvo");
    // The named connection was never opened, so the delegate receives a bus that is not connected.
    environment.bus = QDBusConnection(QStringLiteral("tarvo-no-such-connection"));
    environment.networkReachabilityManager = [&] { ++monitorStarts; };
    environment.reportUsageEvent = [&](const QString &typeId, const QString &name, const QString &info) {
        reported.append({typeId, name, info});
    };
    QWidget *homePage = nullptr;
    // The factory remembers the widget it creates so the test can check that it became homeVC and
    // sits inside the main window.
    environment.makeHomePage = [&](QWidget *window) { return homePage = new QWidget(window); };
    AppDelegate delegate(std::move(environment));
    delegate.applicationDidFinishLaunching();

    EXPECT_EQ(AppDelegate::instance(), &delegate);
    EXPECT_EQ(MVLanguageManager::sharedMVLanguageManager().asrLanguageType(), 3);
    ASSERT_NE(delegate.window(), nullptr);
    EXPECT_TRUE(delegate.window()->isVisible());
    EXPECT_LT(delegate.window()->palette().color(QPalette::Window).lightness(), 100) << "dark appearance";
    ASSERT_NE(homePage, nullptr);
    EXPECT_EQ(delegate.homeVC(), homePage);
    EXPECT_EQ(homePage->window(), delegate.window());
    EXPECT_EQ(monitorStarts, 1);

    // Tray icon and its menu.
    QSystemTrayIcon *tray = delegate.statusItem();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(tray->toolTip(), QStringLiteral("Tarvo"));
    ASSERT_NE(tray->contextMenu(), nullptr);
    const QList<QAction *> actions = tray->contextMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), XLTLocalizedString::xltAppLocalizedString("打开Tarvo"));
    EXPECT_EQ(actions[1]->text(), XLTLocalizedString::xltAppLocalizedString("退出Tarvo"));
    // Hiding the window before each trigger proves that both the first menu action and a tray
    // click bring the window back.
    delegate.window()->hide();
    actions[0]->trigger();
    EXPECT_TRUE(delegate.window()->isVisible());
    delegate.window()->hide();
    emit tray->activated(QSystemTrayIcon::Trigger);
    EXPECT_TRUE(delegate.window()->isVisible());

    // Log file with its header, known to the preferences.
    const QString logPath = MVUserInfoData::sharedMVUserInfoData()->logFilepath();
    EXPECT_TRUE(logPath.startsWith(dir.filePath(QStringLiteral("Documents/Log/")))) << logPath.toStdString();
    // The log file starts with a header line followed by a blank line.
    EXPECT_EQ(readAll(logPath), QStringLiteral("Linux 日志\n\n").toUtf8());

    // The Exec line of the autostart entry quotes the executable path.
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("autostart/tarvo.desktop")))
                    .contains("\nExec=\"/opt/tarvo/bin/tarvo\"\n"));

    // Switch changes in the preferences reach the statistics hand-off.
    MVUserInfoData *prefs = MVUserInfoData::sharedMVUserInfoData();
    // Flipping whatever value the switch holds guarantees a change, which must produce exactly one
    // usage report with type id 19.
    prefs->setBootUpSwitch(!prefs->bootUpSwitch());
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.last().typeId, QStringLiteral("19"));

    // Alerts are window-modal on the main window.
    MVAlertViewManager::showSingleBtnAlertViewWithTitle(QStringLiteral("提示"), QString(),
                                                        QStringLiteral("好的"), {});
    QMessageBox *alert = nullptr;
    // The test polls until a visible QMessageBox child of the main window appears.
    ASSERT_TRUE(waitUntil([&] {
        alert = delegate.window()->findChild<QMessageBox *>();
        return alert && alert->isVisible();
    }));
    EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
    // Clicking the alert's button closes it so that it does not outlive the test.
    alert->buttons().first()->click();
}

// Setting the switch to true and then false forces a change and leaves it off, whatever an earlier
// test left behind.
TEST(AppDelegate, StartUpRemovesTheLoginItemWhileTheSwitchIsOff) {
    QTemporaryDir dir;
    MVUserInfoData *prefs = MVUserInfoData::sharedMVUserInfoData();
    prefs->setBootUpSwitch(true);
    prefs->setBootUpSwitch(false);
    const QString entry = dir.filePath(QStringLiteral("autostart/tarvo.desktop"));
    AppDelegate::Environment environment;
    environment.logDirectory = dir.filePath(QStringLiteral("Log"));
    environment.outputIsTerminal = [] { return true; };
    environment.autostartPath = entry;
    environment.executable = QStringLiteral("/opt/tarvo/bin/tarvo");
    environment.bus = QDBusConnection(QStringLiteral("tarvo-no-such-connection"));
    // An entry is written first so that start-up has something to remove.
    ASSERT_TRUE(AutostartEntry(entry, environment.executable).setEnabled(true));
    AppDelegate delegate(std::move(environment));
    delegate.applicationDidFinishLaunching();
    EXPECT_FALSE(QFile::exists(entry));
}
