#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// What the Bluetooth link needs from the operating system: the radio's state, the peripherals
// the system is already connected to, and GATT notifications and writes on them. UUIDs are in
// the upper-case text form, 16-bit ones short ("FFF0"); see BluetoothUuid.
class BluetoothCentral : public QObject {
    Q_OBJECT
public:
    using PeripheralId = quint64;
    enum class RadioState { Unknown, PoweredOff, PoweredOn };
    enum class WriteType { WithResponse, WithoutResponse };

    struct Characteristic {
        QString uuid;
        QStringList properties; // "notify", "write", "write-without-response", ...
        bool hasProperty(const QString &name) const { return properties.contains(name); }
    };
    struct Peripheral {
        PeripheralId id = 0;
        QString name;  // as the peripheral advertises it: what decisions go by
        QString alias; // as the user may have renamed it: only for showing
    };

    using QObject::QObject;

    // Begins watching the radio; the current state follows as stateChanged.
    virtual void start() = 0;
    virtual RadioState state() const = 0;
    // Peripherals the system is connected to that offer the service.
    virtual QList<Peripheral> retrieveConnectedPeripherals(const QString &serviceUuid) = 0;
    // Opens the application's use of a peripheral: its characteristics follow as
    // peripheralConnected, or the attempt ends in peripheralDisconnected.
    virtual void connectPeripheral(PeripheralId id) = 0;
    // Stops notifications and forgets the peripheral; the system's own connection stays.
    virtual void cancelPeripheralConnection(PeripheralId id) = 0;
    virtual void setNotifyValue(PeripheralId id, const QString &uuid, bool enabled) = 0;
    // Writes to one characteristic go out in order; a refused one is reported as writeFailed.
    virtual void writeValue(PeripheralId id, const QString &uuid, QByteArrayView value, WriteType type) = 0;

signals:
    void stateChanged(BluetoothCentral::RadioState state);
    void peripheralConnected(BluetoothCentral::PeripheralId id,
                             const QList<BluetoothCentral::Characteristic> &characteristics);
    void peripheralDisconnected(BluetoothCentral::PeripheralId id);
    void valueUpdated(BluetoothCentral::PeripheralId id, const QString &uuid, const QByteArray &value);
    void writeFailed(BluetoothCentral::PeripheralId id, const QString &uuid, const QString &error);
};
