/*
 * Stands in for the platform Bluetooth central. The overridden calls only record what the code
 * under test asked for, and the test raises the radio, connection, disconnection and value signals
 * by hand through setRadio, finishConnecting, drop and notify. Lists of writes and notify switches
 * let a test check the traffic afterwards.
 */
#pragma once

#include "platform/bluetooth/BluetoothCentral.h"

#include <QList>
#include <QMap>

// A BluetoothCentral that a test drives: it holds the peripherals the system is connected to,
// answers connections when the test says so and records notify switches and writes.
class FakeBluetoothCentral final : public BluetoothCentral {
public:
    struct Write {
        PeripheralId id;
        QString uuid;
        QByteArray value;
        WriteType type;
    };
    struct Notify {
        PeripheralId id;
        QString uuid;
        bool enabled;
    };

    // The mouse's four characteristics as it offers them.
    static QList<Characteristic> mouseCharacteristics() {
        return {
            {QStringLiteral("0783B03E-8535-B5A0-7140-A304D2495CB8"),
             {QStringLiteral("notify"), QStringLiteral("write-without-response")}},
            {QStringLiteral("02F00000-0000-0000-0000-00000000FF01"),
             {QStringLiteral("write"), QStringLiteral("write-without-response")}},
            {QStringLiteral("02F00000-0000-0000-0000-00000000FF02"), {QStringLiteral("notify")}},
        };
    }

    void start() override { ++startCalls; }
    RadioState state() const override { return radio; }
    // Only the "FFF0" service returns connectedToSystem; any other service finds nothing, and
    // every call is counted.
    QList<Peripheral> retrieveConnectedPeripherals(const QString &serviceUuid) override {
        ++retrieveCalls;
        return serviceUuid == QLatin1String("FFF0") ? connectedToSystem : QList<Peripheral>{};
    }
    void connectPeripheral(PeripheralId id) override { connectRequests.append(id); }
    void cancelPeripheralConnection(PeripheralId id) override { cancelled.append(id); }
    void setNotifyValue(PeripheralId id, const QString &uuid, bool enabled) override {
        notifies.append({id, uuid, enabled});
    }
    void writeValue(PeripheralId id, const QString &uuid, QByteArrayView value, WriteType type) override {
        // The view's bytes are copied into a QByteArray, so the record does not depend on the
        // caller's buffer after the call.
        writes.append({id, uuid, value.toByteArray(), type});
    }

    // The state is stored before the signal, so a slot that calls state() sees the new value.
    void setRadio(RadioState state) {
        radio = state;
        emit stateChanged(state);
    }
    // With no list given, the peripheral offers mouseCharacteristics().
    void finishConnecting(PeripheralId id, QList<Characteristic> characteristics = mouseCharacteristics()) {
        emit peripheralConnected(id, characteristics);
    }
    void drop(PeripheralId id) { emit peripheralDisconnected(id); }
    void notify(PeripheralId id, const QString &uuid, const QByteArray &value) {
        emit valueUpdated(id, uuid, value);
    }

    // The values written to uuid, in order.
    QList<QByteArray> writtenTo(const QString &uuid) const {
        // Keeps write order and skips other characteristics, so a test can check one command
        // stream.
        QList<QByteArray> values;
        for (const Write &write : writes)
            if (write.uuid == uuid)
                values.append(write.value);
        return values;
    }

    RadioState radio = RadioState::Unknown;
    QList<Peripheral> connectedToSystem;
    int startCalls = 0;
    int retrieveCalls = 0;
    QList<PeripheralId> connectRequests;
    QList<PeripheralId> cancelled;
    QList<Notify> notifies;
    QList<Write> writes;
};
