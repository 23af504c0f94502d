#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class AppearanceSource;

// Tracks whether the desktop appearance is dark, for windows that follow it.
class DarkModeManager : public QObject {
    Q_OBJECT
public:
    using AppearanceCallback = std::function<void(QObject *owner)>;

    // The application's instance over the settings portal, created once on first use; it
    // fetches the appearance and starts monitoring it.
    static DarkModeManager *shared();
    static DarkModeManager *manager() { return shared(); }

    // source: the appearance to follow (not owned; must outlive this manager).
    explicit DarkModeManager(AppearanceSource *source, QObject *parent = nullptr);

    void fetch();
    void monitor();
    void updateDarkMode();

    bool systemDarkMode() const { return m_systemDarkMode; }
    void setSystemDarkMode(bool dark);

    // Calls dark (when the appearance is dark) or light with owner on the main thread: once for
    // the current appearance, then once per change. Ends when owner is destroyed. Either
    // callback may be empty.
    void excuteLight(QObject *owner, AppearanceCallback light, AppearanceCallback dark);

signals:
    void systemDarkModeChanged(bool dark);

private:
    struct Registration {
        QPointer<QObject> owner;
        bool hadOwner;
        AppearanceCallback light;
        AppearanceCallback dark;
        std::optional<bool> delivered;
        quint64 id;
    };
    void deliver(quint64 id);
    void deliverAll();

    AppearanceSource *m_source;
    bool m_systemDarkMode = false;
    QList<Registration> m_registrations;
    quint64 m_nextId = 1;
};

// On the shared manager.
void excuteLight(QObject *owner, DarkModeManager::AppearanceCallback light,
                 DarkModeManager::AppearanceCallback dark);
