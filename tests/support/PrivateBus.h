#pragma once

#include "Wait.h"

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A dbus-daemon of the test's own, so D-Bus peers never meet the desktop's session bus.
class PrivateBus {
public:
    PrivateBus() {
        m_daemon.start(
            QStringLiteral("dbus-daemon"),
            {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        waitUntil([this] {
            m_output += m_daemon.readAllStandardOutput();
            return m_output.contains('\n') || m_daemon.state() == QProcess::NotRunning;
        });
        m_address = QString::fromUtf8(m_output.left(m_output.indexOf('\n')).trimmed());
    }
    ~PrivateBus() {
        for (const QString &name : m_connections)
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    bool isValid() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }

    // A new connection to the bus under a name of its own.
    QDBusConnection connect(const QString &name) {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QByteArray m_output;
    QString m_address;
    QStringList m_connections;
};
