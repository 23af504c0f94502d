/*
 * Keeps the Bluetooth link to the mouse as a chain of one-shot scheduler tasks. A power-on pause
 * starts a search that retries each second: it takes the first system-connected peripheral
 * offering the service, connects, and keeps it only if its characteristics include the data
 * characteristic; otherwise it remembers it as not a mouse and drops it. Confirming a connection
 * stops the search and arms the periodic information request and two delayed start-up writes. A
 * disconnection cancels those and restarts the search. Each timer lives in its own TaskId slot,
 * where zero means idle, and schedule() and cancel() keep at most one task per slot.
 */
#include "bluetooth/BLEModel.h"

#include "app/NotificationCenter.h"
#include "bluetooth/BluetoothLog.h"
#include "platform/Platform.h"
#include "platform/bluetooth/BluetoothUuid.h"
#include "receiver/MVHidHelper.h"

namespace {
// Set by install() and cleared by the installed model's own destructor; sharedManager() prefers it
// over the fallback.
BLEModel *g_installed = nullptr;
const QString kDpiInfo = QStringLiteral("HadUSBDpiInfoNotification");
// The argument of the URL-state command sent shortly after each connection.
constexpr qint64 kURLStateOn = 1;
} // namespace

// Without an installed model this builds one with a null central once and keeps it for the
// process, so every write on it returns early.
BLEModel *BLEModel::sharedManager() {
    if (g_installed)
        return g_installed;
    static BLEModel *fallback = new BLEModel(
        Collaborators{nullptr, Platform::scheduler(), NotificationCenter::defaultCenter(), {}, {}, {}});
    return fallback;
}

void BLEModel::install(BLEModel *model) {
    g_installed = model;
}

// Without a central no signal is connected and the model never searches; every slot below ignores
// events for any peripheral but m_discoveredPeripheral.
BLEModel::BLEModel(Collaborators collaborators, QObject *parent)
    : QObject(parent), m_c(std::move(collaborators)) {
    if (!m_c.central)
        return;
    connect(m_c.central, &BluetoothCentral::stateChanged, this, &BLEModel::radioStateChanged);
    connect(m_c.central, &BluetoothCentral::peripheralConnected, this, &BLEModel::characteristicsDiscovered);
    connect(m_c.central, &BluetoothCentral::peripheralDisconnected, this, &BLEModel::peripheralDisconnected);
    connect(m_c.central, &BluetoothCentral::valueUpdated, this, &BLEModel::valueUpdated);
    connect(m_c.central, &BluetoothCentral::writeFailed, this,
            [this](BluetoothCentral::PeripheralId id, const QString &uuid, const QString &error) {
                // Write failures of other peripherals, such as a rejected non-mouse, are not
                // reported.
                if (m_discoveredPeripheral == id)
                    emit writeFailed(BluetoothUuid::normalized(uuid), error);
            });
}

// Cancels every task it owns so that no scheduled lambda can run on a destroyed this.
BLEModel::~BLEModel() {
    stopSearch();
    cancel(m_powerOnPause);
    cancelConnectionTimers();
    if (g_installed == this)
        g_installed = nullptr;
}

void BLEModel::start() {
    if (!m_c.central)
        return;
    m_c.central->start();
    // Replays the power-on path by hand when the radio already reports PoweredOn at start, unless
    // a pause or a search is already running.
    if (m_c.central->state() == BluetoothCentral::RadioState::PoweredOn && !m_powerOnPause && !isSearching())
        radioStateChanged(BluetoothCentral::RadioState::PoweredOn);
}

void BLEModel::radioStateChanged(BluetoothCentral::RadioState state) {
    switch (state) {
    case BluetoothCentral::RadioState::PoweredOn:
        qCInfo(lcBluetooth) << "Bluetooth is on; looking for the mouse";
        // The radio needs a moment before the system lists its connections; a timer, not a
        // sleep, so nothing else waits meanwhile.
        schedule(m_powerOnPause, kPowerOnPauseMs, [this] {
            m_powerOnPause = 0;
            waitingForConnectMouse();
        });
        break;
    case BluetoothCentral::RadioState::PoweredOff:
        qCInfo(lcBluetooth) << "Bluetooth is off";
        // Only the pending pause and the search are stopped; the connection state is left to
        // peripheralDisconnected.
        cancel(m_powerOnPause);
        stopSearch();
        break;
    case BluetoothCentral::RadioState::Unknown:
        break;
    }
}

void BLEModel::waitingForConnectMouse() {
    // Connected, there is nothing to look for (the radio may come back on while connected).
    if (isSearching() || m_connected)
        return;
    // Each search tick is a one-shot task that arms the next, and isSearching() is true while this
    // slot is non-zero.
    schedule(m_waitForConnectTimer, kSearchIntervalMs, [this] { searchTick(); });
}

void BLEModel::searchTick() {
    // Cleared first so that waitingForConnectMouse sees no search running and arms the next tick.
    m_waitForConnectTimer = 0;
    waitingForConnectMouse(); // re-armed first: the step below may stop the search
    retrievePeripheralWithUUIDString(kServiceID);
}

void BLEModel::retrievePeripheralWithUUIDString(const QString &serviceUuid) {
    // One connection attempt at a time; it ends in characteristics or a disconnection.
    if (!m_c.central || m_discoveredPeripheral)
        return;
    // Looks only at peripherals the system already holds connected that offer the service; none
    // found leaves the tick without effect.
    const QList<BluetoothCentral::Peripheral> found = m_c.central->retrieveConnectedPeripherals(serviceUuid);
    // One that left the system may come back as something else.
    QSet<BluetoothCentral::PeripheralId> stillThere;
    for (const BluetoothCentral::Peripheral &peripheral : found)
        stillThere.insert(peripheral.id);
    // With m_notMice {A, B} and found listing B and C, m_notMice becomes {B} and C is tried.
    m_notMice.intersect(stillThere);
    for (const BluetoothCentral::Peripheral &peripheral : found) {
        if (m_notMice.contains(peripheral.id))
            continue;
        // Set before connecting, so later ticks return early until characteristics or a
        // disconnection arrive; m_pending keeps the name and alias for the confirmation.
        m_discoveredPeripheral = peripheral.id;
        m_pending = peripheral;
        qCInfo(lcBluetooth) << "found the mouse" << peripheral.name << "; connecting";
        m_c.central->connectPeripheral(peripheral.id);
        return;
    }
}

// Wired to peripheralConnected: the connection counts only once the characteristics are known.
void BLEModel::characteristicsDiscovered(BluetoothCentral::PeripheralId id,
                                         const QList<BluetoothCentral::Characteristic> &characteristics) {
    if (m_discoveredPeripheral != id)
        return;
    // Stored before the check so that writes and hasCharacteristic can see the list as soon as the
    // data characteristic is found.
    m_characteristics = characteristics;
    bool hasData = false;
    for (const BluetoothCentral::Characteristic &characteristic : characteristics) {
        const QString uuid = BluetoothUuid::normalized(characteristic.uuid);
        if (uuid == kDataCharacteristicID) {
            m_c.central->setNotifyValue(id, uuid, true);
            hasData = true;
        } else if (uuid == kOTAReadID && m_isOTAWorking) {
            m_c.central->setNotifyValue(id, uuid, true);
        }
    }
    if (!hasData) {
        // Service FFF0 is a common default of other gadgets: let it go and try the next one.
        qCInfo(lcBluetooth) << m_pending.name << "offers no mouse data characteristic; skipped";
        // The search timer keeps running, so the next tick moves on to the next listed peripheral.
        m_notMice.insert(id);
        m_characteristics.clear();
        m_discoveredPeripheral.reset();
        m_c.central->cancelPeripheralConnection(id);
        return;
    }
    // A repeated discovery during a firmware update must not start a second connection.
    if (!m_isOTAWorking && !m_connected)
        peripheralHasbeenConnected();
}

// Timeline from t = 0: information request now, URL state at 500 ms, a second information request
// and event monitoring at 1000 ms, then an information request every 60000 ms.
void BLEModel::peripheralHasbeenConnected() {
    stopSearch();
    m_connected = true;
    m_BLEName = m_pending.name;
    // An empty alias falls back to the advertised name.
    m_displayName = m_pending.alias.isEmpty() ? m_pending.name : m_pending.alias;
    qCInfo(lcBluetooth) << "connected to" << m_BLEName;
    if (m_c.connectionModeUpdate)
        m_c.connectionModeUpdate();
    // The device page shows the new link at once, before the mouse describes itself.
    m_c.center.post(kDpiInfo);
    requestInfoEveryMinute();
    schedule(m_urlStateTimer, kURLStateDelayMs, [this] {
        m_urlStateTimer = 0;
        sendData(MVHidHelper::sharedManager().sendSetURLState(kURLStateOn));
    });
    schedule(m_monitorTimer, kMonitorDelayMs, [this] {
        m_monitorTimer = 0;
        sendData(MVHidHelper::sharedManager().sendGetBleInfo());
        if (m_c.beginEventMonitoring)
            m_c.beginEventMonitoring();
    });
    emit peripheralHasbeenConnectedSignal();
}

// Sends at once and then re-arms itself; the slot is zeroed first, so schedule() has no spent task
// to cancel.
void BLEModel::requestInfoEveryMinute() {
    sendData(MVHidHelper::sharedManager().sendGetBleInfo());
    schedule(m_timerId, kInfoRequestIntervalMs, [this] {
        m_timerId = 0;
        requestInfoEveryMinute();
    });
}

// The central's connection is cancelled as well before the local state is cleared.
void BLEModel::peripheralDisconnected(BluetoothCentral::PeripheralId id) {
    if (m_discoveredPeripheral != id)
        return;
    m_c.central->cancelPeripheralConnection(id);
    peripheralHasbeenDisconnected();
}

// Also runs when the link drops before characteristics arrived, so m_connected may already be
// false; m_notMice is kept.
void BLEModel::peripheralHasbeenDisconnected() {
    qCInfo(lcBluetooth) << "the mouse disconnected";
    cancelConnectionTimers();
    m_discoveredPeripheral.reset();
    m_characteristics.clear();
    m_connected = false;
    m_BLEName = kNotConnectedName;
    m_displayName = kNotConnectedName;
    if (m_c.connectionModeUpdate)
        m_c.connectionModeUpdate();
    m_c.center.post(kDpiInfo);
    emit disconnected();
    waitingForConnectMouse();
}

// Update-response notifications never reach handleNotification, even when no response callback is
// set.
void BLEModel::valueUpdated(BluetoothCentral::PeripheralId id, const QString &uuid, const QByteArray &value) {
    if (m_discoveredPeripheral != id)
        return;
    const QString key = BluetoothUuid::normalized(uuid);
    if (key == kOTAReadID) {
        // Update answers would mostly classify as no event; the update needs each of them.
        if (m_otaResponse) {
            // Copied before the call so that the callback can replace itself while it runs.
            const OTAResponseCallBack callback = m_otaResponse;
            callback(value);
        }
        return;
    }
    if (m_c.handleNotification)
        m_c.handleNotification(value);
}

// Frames are dropped silently until discovery has listed the data characteristic.
void BLEModel::sendData(const QByteArray &data) {
    if (!m_c.central || !m_discoveredPeripheral || !hasCharacteristic(kDataCharacteristicID))
        return;
    m_c.central->writeValue(*m_discoveredPeripheral, kDataCharacteristicID, data,
                            BluetoothCentral::WriteType::WithoutResponse);
}

bool BLEModel::writeValue(const QString &uuid, const QByteArray &data) {
    const std::optional<BluetoothCentral::Characteristic> found = characteristic(uuid);
    if (!found)
        return false;
    return writeValue(uuid, data,
                      found->hasProperty(QStringLiteral("write"))
                          ? BluetoothCentral::WriteType::WithResponse
                          : BluetoothCentral::WriteType::WithoutResponse);
}

bool BLEModel::writeValue(const QString &uuid, const QByteArray &data, BluetoothCentral::WriteType type) {
    if (!m_c.central || !m_discoveredPeripheral || !hasCharacteristic(uuid))
        return false;
    // Hands the central the normalized UUID, whatever spelling the caller used.
    m_c.central->writeValue(*m_discoveredPeripheral, BluetoothUuid::normalized(uuid), data, type);
    return true;
}

// Before a connection only the flag is set, and characteristicsDiscovered then subscribes the
// update responses.
void BLEModel::TestMethodWithState(bool on) {
    m_isOTAWorking = on;
    if (m_c.central && m_discoveredPeripheral && hasCharacteristic(kOTAReadID))
        m_c.central->setNotifyValue(*m_discoveredPeripheral, kOTAReadID, on);
}

bool BLEModel::hasCharacteristic(const QString &uuid) const {
    return characteristic(uuid).has_value();
}

// Compares both sides after normalization and returns the first match of a linear scan over the
// discovered list.
std::optional<BluetoothCentral::Characteristic> BLEModel::characteristic(const QString &uuid) const {
    const QString key = BluetoothUuid::normalized(uuid);
    for (const BluetoothCentral::Characteristic &c : m_characteristics)
        if (BluetoothUuid::normalized(c.uuid) == key)
            return c;
    return std::nullopt;
}

// Stops only the search tick; a connection attempt already under way goes on.
void BLEModel::stopSearch() {
    cancel(m_waitForConnectTimer);
}

// The three tasks that exist only while connected.
void BLEModel::cancelConnectionTimers() {
    cancel(m_timerId);
    cancel(m_urlStateTimer);
    cancel(m_monitorTimer);
}

// Cancelling first keeps each slot to a single task.
void BLEModel::schedule(Scheduler::TaskId &slot, qint64 delayMs, std::function<void()> task) {
    cancel(slot);
    slot = m_c.scheduler.schedule(delayMs, std::move(task));
}

// Zero stands for an empty slot; the slot is zero afterwards in every case.
void BLEModel::cancel(Scheduler::TaskId &slot) {
    if (slot)
        m_c.scheduler.cancel(slot);
    slot = 0;
}
