/*
 * Posts notifications as D-Bus signals on the stored connection, logging and refusing when it is
 * not connected.
 */
#include "platform/session/DistributedNotificationCenter.h"

#include <QDBusMessage>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDistributed, "tarvo.platform")

DistributedNotificationCenter::DistributedNotificationCenter(QDBusConnection bus) : m_bus(std::move(bus)) {}

bool DistributedNotificationCenter::post(const QString &name, const QString &object) {
    if (!m_bus.isConnected()) {
        qCInfo(lcDistributed) << "no session bus;" << name << "not posted";
        return false;
    }
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(kPath), QLatin1String(kInterface), name);
    signal << object;
    // True means the message was queued on the bus, not that any program received it.
    return m_bus.send(signal);
}
