#pragma once

#include "platform/bluetooth/BluetoothCentral.h"

#include <QDBusConnection>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QVariantMap>

class QDBusMessage;
class QDBusServiceWatcher;

// BluetoothCentral over BlueZ on D-Bus. Keeps a copy of BlueZ's object tree, filled once from
// the object manager and then kept current by its signals, so a search step asks no one. BlueZ
// starting later is noticed through the bus, not by polling; failed calls are logged and leave
// the link to the disconnection BlueZ reports.
class BluezBluetoothCentral : public BluetoothCentral {
    Q_OBJECT
public:
    static constexpr QLatin1StringView kService{"org.bluez"};
    static constexpr QLatin1StringView kBusVariable{"TARVO_BLUEZ_BUS"};
    static constexpr int kCallTimeoutMs = 10000;

    // The system bus, or the bus at TARVO_BLUEZ_BUS.
    static QDBusConnection defaultConnection();

    explicit BluezBluetoothCentral(QDBusConnection connection, QObject *parent = nullptr);

    void start() override;
    RadioState state() const override { return m_state; }
    QList<Peripheral> retrieveConnectedPeripherals(const QString &serviceUuid) override;
    void connectPeripheral(PeripheralId id) override;
    void cancelPeripheralConnection(PeripheralId id) override;
    void setNotifyValue(PeripheralId id, const QString &uuid, bool enabled) override;
    void writeValue(PeripheralId id, const QString &uuid, QByteArrayView value, WriteType type) override;

private slots:
    void interfacesAdded(const QDBusMessage &message);
    void interfacesRemoved(const QDBusMessage &message);
    void propertiesChanged(const QDBusMessage &message);

private:
    using Interfaces = QMap<QString, QVariantMap>;

    void serviceAppeared();
    void serviceVanished();
    void loadObjects();
    void updateState();
    void deviceChanged(const QString &path);
    void finishConnecting(PeripheralId id);
    void dropPeripheral(PeripheralId id);
    QString devicePath(PeripheralId id) const;
    PeripheralId idOf(const QString &devicePath);
    QString characteristicPath(const QString &devicePath, const QString &uuid) const;
    QList<Characteristic> characteristicsOf(const QString &devicePath) const;
    void call(const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, const QString &what);
    void sendWrites(const QString &path);
    void forgetWrites(const QString &devicePath);

    struct PendingWrite {
        PeripheralId id;
        QString uuid;
        QByteArray value;
        WriteType type;
    };

    QDBusConnection m_connection;
    QDBusServiceWatcher *m_watcher = nullptr;
    bool m_started = false;
    bool m_toldUnavailable = false;
    RadioState m_state = RadioState::Unknown;
    QHash<QString, Interfaces> m_objects; // BlueZ's tree by object path
    QHash<QString, PeripheralId> m_ids;   // device path -> id, stable for the run
    PeripheralId m_nextId = 1;
    QSet<PeripheralId> m_connecting;
    QSet<PeripheralId> m_connected;
    QSet<QString> m_subscribed; // characteristic paths with notifications on
    // BlueZ refuses a write while a request write to the same characteristic awaits its reply,
    // so writes wait here per characteristic path until it has come.
    QHash<QString, QList<PendingWrite>> m_writeQueues;
    QHash<QString, quint64> m_requestsInFlight; // path -> the write's ticket
    quint64 m_nextTicket = 1;
};
