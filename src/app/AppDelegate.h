#pragma once

#include "app/LaunchLog.h"
#include "platform/session/AutostartEntry.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QObject>
#include <QPointer>
#include <functional>

class QSystemTrayIcon;
class QWidget;

// Start-up of the application, its main window and its status (tray) icon.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    using UsageEventReporter =
        std::function<void(const QString &typeId, const QString &name, const QString &info)>;

    // The application's id, as the desktop and the session bus know it.
    static constexpr const char *kApplicationId = "org.tarvo.Tarvo";

    // Where start-up puts things and whom it tells; main.cpp passes the real ones.
    struct Environment {
        QString logDirectory = LaunchLog::defaultDirectory();
        LaunchLog::IsTerminal outputIsTerminal = &LaunchLog::stdoutIsTerminal;
        QString autostartPath = AutostartEntry::defaultPath();
        QString executable = QCoreApplication::applicationFilePath();
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Starts the network monitor of the HTTP request manager.
        std::function<void()> networkReachabilityManager;
        // Hands a usage event to the statistics service.
        UsageEventReporter reportUsageEvent;
        // Builds the home page inside the window and runs its start sequence; without one the
        // window stays empty.
        std::function<QWidget *(QWidget *window)> makeHomePage;
        // Creates what the home page's loading creates beyond the application core: the
        // session controllers.
        std::function<void()> homePageDidLoad;
    };

    // The delegate of the running application, if any.
    static AppDelegate *instance();

    explicit AppDelegate(Environment environment, QObject *parent = nullptr);
    ~AppDelegate() override;

    // Dark look for the whole application.
    static void applyDarkAppearance();

    void applicationDidFinishLaunching();
    void initUI();
    void addStatusItem();
    void openApp();
    void exitApp();
    void redirectNSlogToDocumentFolder();
    // Adds or removes the login item; whether it is now as asked.
    bool selfStartUponStartup(bool enable);
    // Whether the login item is there (it may have been removed by hand).
    bool selfStartEnabled() const;
    void openAuxiliaryAuthorize();

    QWidget *window() const;
    QWidget *homeVC() const { return m_homeVC; }
    QSystemTrayIcon *statusItem() const { return m_statusItem; }

private:
    Environment m_environment;
    QWidget *m_window = nullptr;
    QWidget *m_homeVC = nullptr;
    QSystemTrayIcon *m_statusItem = nullptr;
};
