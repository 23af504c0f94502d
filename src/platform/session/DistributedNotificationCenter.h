#pragma once

#include <QDBusConnection>
#include <QString>

// Notifications to other programs of the session: a D-Bus signal named as the notification,
// on interface org.tarvo.DistributedNotification at /org/tarvo/Tarvo, whose one argument is
// the notification's object.
class DistributedNotificationCenter {
public:
    static constexpr const char *kInterface = "org.tarvo.DistributedNotification";
    static constexpr const char *kPath = "/org/tarvo/Tarvo";

    explicit DistributedNotificationCenter(QDBusConnection bus = QDBusConnection::sessionBus());

    // Without a bus nothing is posted; returns whether it was sent.
    bool post(const QString &name, const QString &object);

private:
    QDBusConnection m_bus;
};
