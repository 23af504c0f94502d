/*
 * Plays the desktop portal's RemoteDesktop interface on a bus that a test provides. It serves one
 * object path, and handleMessage logs each RemoteDesktop call before answering. A keycode
 * notification gets an empty reply. Every other call gets a Request object path built from the
 * caller's unique name and handle_token, followed by a Response signal on the next event-loop
 * turn. The outcome of Start comes from startResponse, grantedDevices and restoreToken as they
 * stand when the call arrives.
 */
#pragma once

// A stand-in for xdg-desktop-portal's RemoteDesktop on a test's own bus. It records every call
// with its arguments, answers each request with its Request object and then that request's
// Response signal, as the portal does once the user has answered its dialog.
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QList>
#include <QTimer>
#include <QVariantMap>

class RemoteDesktopPortalPeer final : public QDBusVirtualObject {
public:
    struct Call {
        QString method;
        QVariantList arguments;
    };

    static inline const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");

    // Takes the name org.freedesktop.portal.Desktop on the connection's bus.
    explicit RemoteDesktopPortalPeer(QDBusConnection connection) : m_connection(std::move(connection)) {
        // With SingleNode, only messages addressed exactly to kPath reach handleMessage.
        m_connection.registerVirtualObject(kPath, this, QDBusConnection::SingleNode);
        // This is false when the bus refuses the name, so tests should check isValid first.
        m_valid = m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~RemoteDesktopPortalPeer() override {
        m_connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        m_connection.unregisterObject(kPath);
    }
    bool isValid() const { return m_valid; }

    // The user's answer to the dialog Start shows: 0 granted, 1 cancelled, 2 other.
    uint startResponse = 0;
    // Sent as the devices result of a granted Start. It is read at each call, so a test can change
    // it between calls.
    uint grantedDevices = 1;
    QString restoreToken = QStringLiteral("restore-2");

    const QList<Call> &calls() const { return m_calls; }
    QList<Call> callsOf(const QString &method) const {
        QList<Call> found;
        for (const Call &call : m_calls) {
            if (call.method == method)
                found.append(call);
        }
        return found;
    }

    QString introspect(const QString &) const override {
        return QStringLiteral("<interface name=\"org.freedesktop.portal.RemoteDesktop\"/>");
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        // Other interfaces are left unhandled and are not recorded.
        if (message.interface() != QLatin1String("org.freedesktop.portal.RemoteDesktop"))
            return false;
        m_calls.append({message.member(), message.arguments()});
        const QString method = message.member();
        if (method == QLatin1String("NotifyKeyboardKeycode")) {
            connection.send(message.createReply());
            return true;
        }
        // The options are the last argument of the three requests.
        const QVariantMap options =
            qdbus_cast<QVariantMap>(message.arguments().value(message.arguments().size() - 1));
        // A unique name such as ":1.42" becomes "1_42", the sender part of the request and session
        // paths.
        QString sender = message.service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request =
            QStringLiteral("%1/request/%2/%3")
                .arg(kPath, sender, options.value(QStringLiteral("handle_token")).toString());
        // The Request path is replied to first, and the Response signal is sent afterwards.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        // Calls other than CreateSession and Start get response 0 with empty results.
        uint response = 0;
        QVariantMap results;
        if (method == QLatin1String("CreateSession")) {
            results.insert(
                QStringLiteral("session_handle"),
                QStringLiteral("%1/session/%2/%3")
                    .arg(kPath, sender, options.value(QStringLiteral("session_handle_token")).toString()));
        } else if (method == QLatin1String("Start")) {
            response = startResponse;
            if (response == 0) {
                results.insert(QStringLiteral("devices"), grantedDevices);
                results.insert(QStringLiteral("restore_token"), restoreToken);
            }
        }
        // A zero timer delays the signal until after the reply has been sent. The lambda captures
        // copies of the answer, so changing startResponse later does not alter a pending signal.
        QTimer::singleShot(0, [this, request, response, results] {
            QDBusMessage signal = QDBusMessage::createSignal(
                request, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            // Marshalled as a uint followed by an a{sv} map.
            signal << response << results;
            m_connection.send(signal);
        });
        return true;
    }

private:
    QDBusConnection m_connection;
    bool m_valid = false;
    QList<Call> m_calls;
};
