#pragma once

#include "platform/bluetooth/BluetoothCentral.h"
#include "platform/time/Scheduler.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

class NotificationCenter;

// The Bluetooth link to the mouse: finds the paired mouse among the peripherals the system is
// connected to (one search step a second), subscribes to its data characteristic, requests its
// device information every minute while connected and writes command frames and firmware
// images to it. Notifications of the data characteristic go to the event parser; those of the
// firmware-update response characteristic go, raw and in order, to the firmware update.
// Main thread only.
class BLEModel : public QObject {
    Q_OBJECT
public:
    struct Collaborators {
        BluetoothCentral *central = nullptr; // none: no Bluetooth on this run
        Scheduler &scheduler;
        NotificationCenter &center;
        std::function<void(const QByteArray &value)> handleNotification; // BLETool
        std::function<void()> connectionModeUpdate;                      // MVMyUtils
        std::function<void()> beginEventMonitoring;                      // the Bluetooth session controller
    };
    using OTAResponseCallBack = std::function<void(const QByteArray &value)>;

    static constexpr QLatin1StringView kServiceID{"FFF0"};
    static constexpr QLatin1StringView kDataCharacteristicID{"0783B03E-8535-B5A0-7140-A304D2495CB8"};
    static constexpr QLatin1StringView kOTAWriteID{"02F00000-0000-0000-0000-00000000FF01"};
    static constexpr QLatin1StringView kOTAReadID{"02F00000-0000-0000-0000-00000000FF02"};
    static constexpr QLatin1StringView kNotConnectedName{"Not connected"};

    static constexpr qint64 kSearchIntervalMs = 1000;
    static constexpr qint64 kPowerOnPauseMs = 1000;
    static constexpr qint64 kInfoRequestIntervalMs = 60000;
    static constexpr qint64 kURLStateDelayMs = 500;
    static constexpr qint64 kMonitorDelayMs = 1000;

    // The application's model; install() wires it at start-up. Without one, a model without a
    // central (nothing to write to).
    static BLEModel *sharedManager();
    static BLEModel *sharedBLEModel() { return sharedManager(); }
    static void install(BLEModel *model);

    explicit BLEModel(Collaborators collaborators, QObject *parent = nullptr);
    ~BLEModel() override;

    // Starts watching the radio; searching begins one second after it is powered on.
    void start();
    void waitingForConnectMouse();
    void retrievePeripheralWithUUIDString(const QString &serviceUuid);

    // Writes a command frame to the data characteristic without response; nothing when not
    // connected.
    void sendData(const QByteArray &data);
    // Writes to any characteristic of the mouse, with response when it has the "write"
    // property. False when the mouse or the characteristic is not there.
    bool writeValue(const QString &uuid, const QByteArray &data);
    // The same with the write type chosen by the caller.
    bool writeValue(const QString &uuid, const QByteArray &data, BluetoothCentral::WriteType type);
    // Receives every notification of the update-response characteristic; replaces the previous.
    void setOTAResponseCallBack(OTAResponseCallBack callback) { m_otaResponse = std::move(callback); }
    void TestMethodWithState(bool on);

    bool connected() const { return m_connected; }
    // The name the mouse advertises: every decision goes by it.
    QString BLEName() const { return m_BLEName; }
    // The name the user gave the mouse, for showing only; the advertised one without it.
    QString displayName() const { return m_displayName; }
    bool isOTAWorking() const { return m_isOTAWorking; }
    bool isSearching() const { return m_waitForConnectTimer != 0; }
    std::optional<BluetoothCentral::PeripheralId> discoveredPeripheral() const {
        return m_discoveredPeripheral;
    }
    bool hasCharacteristic(const QString &uuid) const;
    // The connected mouse's characteristic with this UUID, if it has one.
    std::optional<BluetoothCentral::Characteristic> characteristic(const QString &uuid) const;

signals:
    void peripheralHasbeenConnectedSignal();
    // The link dropped (also during a connection attempt).
    void disconnected();
    // The system refused a write to the mouse's characteristic.
    void writeFailed(const QString &uuid, const QString &error);

private:
    void radioStateChanged(BluetoothCentral::RadioState state);
    void characteristicsDiscovered(BluetoothCentral::PeripheralId id,
                                   const QList<BluetoothCentral::Characteristic> &characteristics);
    void peripheralDisconnected(BluetoothCentral::PeripheralId id);
    void valueUpdated(BluetoothCentral::PeripheralId id, const QString &uuid, const QByteArray &value);
    void peripheralHasbeenConnected();
    void peripheralHasbeenDisconnected();
    void searchTick();
    void requestInfoEveryMinute();
    void stopSearch();
    void cancelConnectionTimers();
    void schedule(Scheduler::TaskId &slot, qint64 delayMs, std::function<void()> task);
    void cancel(Scheduler::TaskId &slot);

    Collaborators m_c;
    std::optional<BluetoothCentral::PeripheralId> m_discoveredPeripheral;
    QList<BluetoothCentral::Characteristic> m_characteristics;
    BluetoothCentral::Peripheral m_pending;
    // Connected peripherals that offer the service but carry no mouse data; skipped while they
    // stay connected to the system.
    QSet<BluetoothCentral::PeripheralId> m_notMice;
    bool m_connected = false;
    QString m_BLEName;
    QString m_displayName;
    bool m_isOTAWorking = false;
    OTAResponseCallBack m_otaResponse;
    Scheduler::TaskId m_waitForConnectTimer = 0;
    Scheduler::TaskId m_powerOnPause = 0;
    Scheduler::TaskId m_timerId = 0; // the periodic information request
    Scheduler::TaskId m_urlStateTimer = 0;
    Scheduler::TaskId m_monitorTimer = 0;
};
