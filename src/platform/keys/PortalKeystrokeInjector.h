#pragma once

#include "platform/keys/KeystrokeInjector.h"

#include <QDBusConnection>
#include <QObject>
#include <QVariantMap>
#include <functional>

class QDBusMessage;

// Keystrokes through the RemoteDesktop portal of xdg-desktop-portal (the GNOME and KDE back-ends
// offer it): the user grants a keyboard once, and the restore token the portal hands back lets
// later starts skip the question. The session is set up in the background from construction;
// keystrokes before the grant are not typed. Counts as available until the portal says no.
class PortalKeystrokeInjector final : public QObject, public KeystrokeInjector {
    Q_OBJECT
public:
    // Where the restore token is kept between starts.
    struct TokenStore {
        std::function<QString()> load;
        std::function<void(const QString &)> save;
    };

    PortalKeystrokeInjector(QDBusConnection bus, TokenStore store, QObject *parent = nullptr);
    // The session bus, the token in $XDG_CONFIG_HOME/Tarvo/portal.ini.
    PortalKeystrokeInjector();

    bool isAvailable() const override { return m_state != State::Failed; }
    bool isGranted() const { return m_state == State::Started; }
    QString backendName() const override { return QStringLiteral("the RemoteDesktop portal"); }
    QString unavailableReason() const override { return m_unavailableReason; }

signals:
    // The keyboard was granted, or the portal said no (isAvailable() is then false).
    void settled();

protected:
    bool typeChord(const KeyChord &chord) override;

private slots:
    void onResponse(const QDBusMessage &message);

private:
    enum class State { CreatingSession, SelectingDevices, Starting, Started, Failed };

    void begin();
    void call(const QString &method, const QVariantList &arguments);
    void fail(const QString &reason);
    QString nextToken();
    QString requestPath(const QString &token) const;
    void notifyKey(quint16 evdevKey, bool pressed);

    QDBusConnection m_bus;
    TokenStore m_store;
    State m_state = State::CreatingSession;
    QString m_session;
    QString m_request; // the Request whose Response is awaited
    int m_tokens = 0;
    QString m_unavailableReason;
};
