/*
 * Starts and runs the application shell. applicationDidFinishLaunching runs these steps in order:
 * it sets the starting recognition language, installs the usage reporter, and builds the
 * dark-themed main window around the home page. It then adds the tray icon with its open and exit
 * actions, runs the reachability hook, redirects logging to a file, and posts the
 * helper-termination notification on the environment's bus. Last, it writes the autostart entry
 * and logs the accessibility note. Every optional hook comes from the Environment given at
 * construction, and an empty hook skips its step.
 */
#include "app/AppDelegate.h"

#include "app/AppIcon.h"
#include "app/MVLanguageManager.h"
#include "app/MVUserInfoData.h"
#include "app/XLTLocalizedString.h"
#include "platform/Platform.h"
#include "platform/session/AutostartEntry.h"
#include "platform/session/DistributedNotificationCenter.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMenu>
#include <QPalette>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidget>

Q_LOGGING_CATEGORY(lcAppDelegate, "tarvo.app")

namespace {
// Set by each constructor, and cleared only by the destructor of the delegate it points to, so
// instance() returns the latest delegate while it lives.
AppDelegate *g_instance = nullptr;

const QString kTerminateAppHelperNotificationName = QStringLiteral("TerminateAppHelperNotificationName");
// Recognition-language type the application starts with.
constexpr int kStartAsrLanguageType = 3;
} // namespace

AppDelegate *AppDelegate::instance() {
    return g_instance;
}

void AppDelegate::applyDarkAppearance() {
    // The application keeps its own dark look whatever the desktop theme is.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    const QColor window(45, 45, 48);
    const QColor base(30, 30, 32);
    const QColor text(230, 230, 230);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(64, 156, 255));
    palette.setColor(QPalette::Highlight, QColor(38, 110, 210));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::PlaceholderText, QColor(140, 140, 140));
    // Disabled text gets a mid grey so it stays distinct from enabled text on the dark background.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(120, 120, 120));
    QApplication::setPalette(palette);
}

AppDelegate::AppDelegate(Environment environment, QObject *parent)
    : QObject(parent), m_environment(std::move(environment)) {
    g_instance = this;
}

AppDelegate::~AppDelegate() {
    if (g_instance == this)
        g_instance = nullptr;
    // The reporter may reach what this application owned.
    if (m_environment.reportUsageEvent)
        MVUserInfoData::sharedMVUserInfoData()->setUsageEventReporter({});
    // m_window has no parent, so it is deleted here; the tray menu is its child and goes with it.
    delete m_window;
}

QWidget *AppDelegate::window() const {
    return m_window;
}

void AppDelegate::applicationDidFinishLaunching() {
    MVLanguageManager::sharedMVLanguageManager().setAsrLanguageType(kStartAsrLanguageType);
    if (m_environment.reportUsageEvent)
        MVUserInfoData::sharedMVUserInfoData()->setUsageEventReporter(m_environment.reportUsageEvent);
    initUI();
    addStatusItem();
    if (m_environment.networkReachabilityManager)
        m_environment.networkReachabilityManager();
    redirectNSlogToDocumentFolder();
    DistributedNotificationCenter(m_environment.bus)
        .post(kTerminateAppHelperNotificationName, QString::fromLatin1(kApplicationId));
    // A first start turns the login item on; later starts follow the user's switch.
    MVUserInfoData *prefs = MVUserInfoData::sharedMVUserInfoData();
    selfStartUponStartup(!prefs->hasBootUpSwitch() || prefs->bootUpSwitch());
    openAuxiliaryAuthorize();
}

void AppDelegate::initUI() {
    applyDarkAppearance();
    m_window = new QWidget;
    m_window->setWindowTitle(QStringLiteral("Tarvo"));
    m_window->setWindowIcon(AppIcon::icon());
    // Without a page factory the home page is an empty widget, so the layout always holds a page.
    m_homeVC = m_environment.makeHomePage ? m_environment.makeHomePage(m_window) : new QWidget(m_window);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_homeVC);
    m_window->resize(m_window->sizeHint());
    // Runs once the page is in the window and sized, just before the window is shown.
    if (m_environment.homePageDidLoad)
        m_environment.homePageDidLoad();
    openApp();
}

void AppDelegate::addStatusItem() {
    // Rebuilt when the interface language changes.
    if (m_statusItem)
        delete m_statusItem->contextMenu();
    // The menu's parent is the main window, not the tray icon, so it is deleted explicitly above;
    // otherwise every rebuild would leave an old menu under the window.
    delete m_statusItem;
    m_statusItem = new QSystemTrayIcon(AppIcon::icon(), this);
    m_statusItem->setToolTip(QStringLiteral("Tarvo"));
    auto *menu = new QMenu(m_window);
    menu->addAction(XLTLocalizedString::xltAppLocalizedString("打开Tarvo"), this, &AppDelegate::openApp);
    menu->addAction(XLTLocalizedString::xltAppLocalizedString("退出Tarvo"), this, &AppDelegate::exitApp);
    m_statusItem->setContextMenu(menu);
    connect(m_statusItem, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // A single or double click opens the window; the context menu takes the other
                // clicks.
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    openApp();
            });
    // Qt shows the icon as soon as a tray host appears; until then the main window is the way in.
    m_statusItem->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        qCInfo(lcAppDelegate) << "no system tray yet; the main window stays the way in";
    }
}

void AppDelegate::openApp() {
    if (!m_window)
        return;
    // showNormal restores a minimised window, which show alone would leave minimised; raise and
    // activate then bring it to the front.
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void AppDelegate::exitApp() {
    // Ends the event loop; what is destroyed afterwards is up to whoever runs it.
    QCoreApplication::quit();
}

void AppDelegate::redirectNSlogToDocumentFolder() {
    // The path LaunchLog returns is stored in the preferences as the log file path and written as
    // the first log line.
    const LaunchLog log(m_environment.logDirectory, Platform::clock(), m_environment.outputIsTerminal);
    const QString path = log.redirect();
    MVUserInfoData::sharedMVUserInfoData()->setLogFilepath(path);
    qCInfo(lcAppDelegate).noquote() << "Tarvo" << QCoreApplication::applicationVersion()
                                    << "started; log file" << path;
}

bool AppDelegate::selfStartUponStartup(bool enable) {
    // Without an autostart location or an executable, no entry is read or written and both
    // functions report false.
    if (m_environment.autostartPath.isEmpty() || m_environment.executable.isEmpty())
        return false;
    return AutostartEntry(m_environment.autostartPath, m_environment.executable).setEnabled(enable);
}

bool AppDelegate::selfStartEnabled() const {
    if (m_environment.autostartPath.isEmpty() || m_environment.executable.isEmpty())
        return false;
    return AutostartEntry(m_environment.autostartPath, m_environment.executable).isEnabled();
}

void AppDelegate::openAuxiliaryAuthorize() {
    // The desktop has no permission prompt to trigger; keystroke access is checked where
    // keystrokes are sent.
    qCInfo(lcAppDelegate) << "no accessibility prompt to trigger on this desktop";
}
