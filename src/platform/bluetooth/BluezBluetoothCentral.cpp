/*
 * Mirrors BlueZ's object tree from the bus in m_objects, which maps each path to its interfaces
 * and their properties. GetManagedObjects fills the mirror, and InterfacesAdded, InterfacesRemoved
 * and PropertiesChanged keep it current. The radio state, connected peripherals and characteristic
 * lists are all read from this mirror. retrieveConnectedPeripherals hands out one id per device
 * path. connectPeripheral only marks an id as connecting, and finishConnecting moves it to
 * connected once BlueZ reports the device connected with its services resolved. Writes wait in
 * queues per characteristic, with at most one with-response write in flight per path.
 * Notifications are forwarded only for subscribed characteristics of connected peripherals.
 */
#include "platform/bluetooth/BluezBluetoothCentral.h"

#include "platform/bluetooth/BluetoothLog.h"
#include "platform/bluetooth/BluetoothUuid.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

namespace Iface {
constexpr QLatin1StringView kObjectManager{"org.freedesktop.DBus.ObjectManager"};
constexpr QLatin1StringView kProperties{"org.freedesktop.DBus.Properties"};
constexpr QLatin1StringView kAdapter{"org.bluez.Adapter1"};
constexpr QLatin1StringView kDevice{"org.bluez.Device1"};
constexpr QLatin1StringView kCharacteristic{"org.bluez.GattCharacteristic1"};
} // namespace Iface

namespace Prop {
constexpr QLatin1StringView kPowered{"Powered"};
constexpr QLatin1StringView kConnected{"Connected"};
constexpr QLatin1StringView kServicesResolved{"ServicesResolved"};
constexpr QLatin1StringView kUuids{"UUIDs"};
constexpr QLatin1StringView kName{"Name"};
constexpr QLatin1StringView kAlias{"Alias"};
constexpr QLatin1StringView kUuid{"UUID"};
constexpr QLatin1StringView kFlags{"Flags"};
constexpr QLatin1StringView kValue{"Value"};
} // namespace Prop

// WriteValue's "type" option.
constexpr QLatin1StringView kWriteCommand{"command"};
constexpr QLatin1StringView kWriteRequest{"request"};

using Interfaces = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

// The static local is initialized once, however many centrals are built. Registering these types
// lets replies and signals carrying nested interface and property maps be demarshalled.
void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<Interfaces>();
        qDBusRegisterMetaType<ManagedObjects>();
        return true;
    }();
    (void)registered;
}

// Example: "/a/dev/char" is under "/a/dev", but "/a/dev2/char" is not, because the next character
// must be '/'. A path is not under itself. With an empty parent, any path starting with '/' counts
// as under it.
bool isUnder(const QString &path, const QString &parent) {
    return path.startsWith(parent) && path.size() > parent.size() &&
           path.at(parent.size()) == QLatin1Char('/');
}

} // namespace

QDBusConnection BluezBluetoothCentral::defaultConnection() {
    // Setting TARVO_BLUEZ_BUS picks another bus address. Under the fixed connection name, Qt
    // reuses an existing connection instead of opening a new one.
    const QString address = qEnvironmentVariable("TARVO_BLUEZ_BUS");
    if (!address.isEmpty())
        return QDBusConnection::connectToBus(address, QStringLiteral("tarvo-bluez"));
    return QDBusConnection::systemBus();
}

BluezBluetoothCentral::BluezBluetoothCentral(QDBusConnection connection, QObject *parent)
    : BluetoothCentral(parent), m_connection(std::move(connection)) {
    // Registration happens before start, so it is in place before any reply can arrive.
    registerTypes();
}

void BluezBluetoothCentral::start() {
    // Repeated starts do nothing. m_started also makes updateState report PoweredOff rather than
    // Unknown once started.
    if (m_started)
        return;
    m_started = true;
    // Without a bus there are no watchers, no matches and no load, so no stateChanged is ever
    // emitted from here.
    if (!m_connection.isConnected()) {
        qCWarning(lcBluetoothPlatform) << "no D-Bus system bus (" << m_connection.lastError().message()
                                       << "); Bluetooth mice cannot be used";
        return;
    }
    // BlueZ may start after us: the bus says when, no polling.
    m_watcher = new QDBusServiceWatcher(
        kService, m_connection,
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration, this);
    connect(m_watcher, &QDBusServiceWatcher::serviceRegistered, this,
            &BluezBluetoothCentral::serviceAppeared);
    connect(m_watcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &BluezBluetoothCentral::serviceVanished);
    // An empty path matches signals from every BlueZ object, so these three match rules cover all
    // adapters, devices and characteristics.
    m_connection.connect(kService, QString(), Iface::kObjectManager, QStringLiteral("InterfacesAdded"), this,
                         SLOT(interfacesAdded(QDBusMessage)));
    m_connection.connect(kService, QString(), Iface::kObjectManager, QStringLiteral("InterfacesRemoved"),
                         this, SLOT(interfacesRemoved(QDBusMessage)));
    m_connection.connect(kService, QString(), Iface::kProperties, QStringLiteral("PropertiesChanged"), this,
                         SLOT(propertiesChanged(QDBusMessage)));
    // If BlueZ is not running yet, this call fails and serviceAppeared loads the objects again
    // later.
    loadObjects();
}

void BluezBluetoothCentral::serviceAppeared() {
    qCInfo(lcBluetoothPlatform) << "BlueZ is on the bus";
    // Resetting the flag lets the next failure to answer be logged once more.
    m_toldUnavailable = false;
    loadObjects();
}

void BluezBluetoothCentral::serviceVanished() {
    qCInfo(lcBluetoothPlatform) << "BlueZ left the bus";
    // State is cleared before any signal goes out, so slots see an empty central. m_ids is kept,
    // so a device that returns under the same path keeps its id.
    m_objects.clear();
    m_subscribed.clear();
    m_writeQueues.clear();
    m_requestsInFlight.clear();
    const QList<PeripheralId> held = QList<PeripheralId>(m_connected.begin(), m_connected.end()) +
                                     QList<PeripheralId>(m_connecting.begin(), m_connecting.end());
    m_connecting.clear();
    m_connected.clear();
    for (const PeripheralId id : held)
        emit peripheralDisconnected(id);
    updateState();
}

void BluezBluetoothCentral::loadObjects() {
    QDBusMessage request = QDBusMessage::createMethodCall(
        kService, QStringLiteral("/"), Iface::kObjectManager, QStringLiteral("GetManagedObjects"));
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(request, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        const QDBusPendingReply<ManagedObjects> reply = *call;
        if (reply.isError()) {
            // Only the first failure since BlueZ last appeared is logged.
            if (!m_toldUnavailable)
                qCInfo(lcBluetoothPlatform) << "BlueZ does not answer (" << reply.error().name()
                                            << "); Bluetooth mice are looked for once it runs";
            m_toldUnavailable = true;
            return;
        }
        // A successful reply replaces the whole mirror. Connections that were waiting are then
        // retried, over a copy because finishConnecting changes m_connecting.
        m_objects.clear();
        const ManagedObjects objects = reply.value();
        for (auto it = objects.begin(); it != objects.end(); ++it)
            m_objects.insert(it.key().path(), it.value());
        updateState();
        for (const PeripheralId id : QSet<PeripheralId>(m_connecting))
            finishConnecting(id);
    });
}

void BluezBluetoothCentral::updateState() {
    bool anyAdapter = false;
    bool powered = false;
    for (const Interfaces &object : std::as_const(m_objects)) {
        const auto adapter = object.constFind(Iface::kAdapter);
        if (adapter == object.constEnd())
            continue;
        anyAdapter = true;
        powered = powered || adapter->value(Prop::kPowered).toBool();
    }
    // Without BlueZ or an adapter there is no radio to use: as good as off.
    const RadioState state = powered                   ? RadioState::PoweredOn
                             : anyAdapter || m_started ? RadioState::PoweredOff
                                                       : RadioState::Unknown;
    // stateChanged is emitted only when the derived state differs from the last one.
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

QList<BluetoothCentral::Peripheral>
BluezBluetoothCentral::retrieveConnectedPeripherals(const QString &serviceUuid) {
    // Both sides are compared in the full form, so "FFF0" matches
    // "0000fff0-0000-1000-8000-00805f9b34fb" in a device's UUID list.
    const QString wanted = BluetoothUuid::full(serviceUuid);
    // In path order, so that the same peripherals are tried in the same order every time.
    QStringList paths = m_objects.keys();
    paths.sort();
    QList<Peripheral> found;
    for (const QString &path : std::as_const(paths)) {
        const auto it = m_objects.constFind(path);
        const auto device = it->constFind(Iface::kDevice);
        if (device == it->constEnd() || !device->value(Prop::kConnected).toBool())
            continue;
        const QStringList uuids = device->value(Prop::kUuids).toStringList();
        const bool offers = std::any_of(uuids.begin(), uuids.end(), [&](const QString &uuid) {
            return BluetoothUuid::full(uuid) == wanted;
        });
        if (!offers)
            continue;
        // The advertised name decides (a "Kestro-" mouse), whatever the user renamed it to.
        found.append(
            {idOf(path), device->value(Prop::kName).toString(), device->value(Prop::kAlias).toString()});
    }
    return found;
}

void BluezBluetoothCentral::connectPeripheral(PeripheralId id) {
    // No D-Bus call is made, because the system already holds the link. Queuing means
    // peripheralConnected and peripheralDisconnected are never emitted inside the caller's own
    // call.
    m_connecting.insert(id);
    QMetaObject::invokeMethod(
        this, [this, id] { finishConnecting(id); }, Qt::QueuedConnection);
}

void BluezBluetoothCentral::finishConnecting(PeripheralId id) {
    // Returns at once unless the id is still waiting, so a cancelled or completed connection is
    // not reported twice.
    if (!m_connecting.contains(id))
        return;
    const QString path = devicePath(id);
    const Interfaces object = m_objects.value(path);
    const QVariantMap device = object.value(Iface::kDevice);
    if (device.isEmpty() || !device.value(Prop::kConnected).toBool()) {
        m_connecting.remove(id);
        emit peripheralDisconnected(id); // gone between the search and the connection
        return;
    }
    if (!device.value(Prop::kServicesResolved).toBool())
        return; // BlueZ says when its services are resolved
    m_connecting.remove(id);
    m_connected.insert(id);
    emit peripheralConnected(id, characteristicsOf(path));
}

void BluezBluetoothCentral::cancelPeripheralConnection(PeripheralId id) {
    // Unlike dropPeripheral, this emits no peripheralDisconnected. StopNotify is sent only for
    // characteristics still in the mirror.
    m_connecting.remove(id);
    m_connected.remove(id);
    const QString path = devicePath(id);
    if (!path.isEmpty())
        forgetWrites(path);
    for (const QString &characteristic : QSet<QString>(m_subscribed)) {
        if (!isUnder(characteristic, path))
            continue;
        m_subscribed.remove(characteristic);
        if (m_objects.contains(characteristic))
            call(characteristic, Iface::kCharacteristic, QStringLiteral("StopNotify"), {},
                 QStringLiteral("stopping notifications"));
    }
}

void BluezBluetoothCentral::setNotifyValue(PeripheralId id, const QString &uuid, bool enabled) {
    const QString path = characteristicPath(devicePath(id), uuid);
    // Both a known characteristic path and a completed connection are required.
    if (path.isEmpty() || !m_connected.contains(id)) {
        qCWarning(lcBluetoothPlatform) << "cannot switch notifications of" << uuid << ": not on the mouse";
        return;
    }
    // The set changes before BlueZ answers, so values are forwarded as soon as they arrive. A
    // refused StartNotify is only logged.
    if (enabled)
        m_subscribed.insert(path);
    else
        m_subscribed.remove(path);
    call(path, Iface::kCharacteristic, enabled ? QStringLiteral("StartNotify") : QStringLiteral("StopNotify"),
         {}, enabled ? QStringLiteral("starting notifications") : QStringLiteral("stopping notifications"));
}

void BluezBluetoothCentral::writeValue(PeripheralId id, const QString &uuid, QByteArrayView value,
                                       WriteType type) {
    const QString path = characteristicPath(devicePath(id), uuid);
    // Writes to an unconnected peripheral or an unknown characteristic are dropped without a
    // writeFailed.
    if (path.isEmpty() || !m_connected.contains(id))
        return;
    // The view is copied, because the queued write outlives the caller's buffer.
    m_writeQueues[path].append({id, BluetoothUuid::normalized(uuid), value.toByteArray(), type});
    sendWrites(path);
}

void BluezBluetoothCentral::sendWrites(const QString &path) {
    auto queue = m_writeQueues.find(path);
    // Commands go out back to back, while a request holds the queue until its reply. Example: with
    // [command A, request B, command C], A and B are sent and the loop stops. C waits until B's
    // reply calls sendWrites again.
    while (queue != m_writeQueues.end() && !queue->isEmpty() && !m_requestsInFlight.contains(path)) {
        const PendingWrite write = queue->takeFirst();
        const bool request = write.type == WriteType::WithResponse;
        const QVariantMap options{
            {QStringLiteral("type"), request ? QString(kWriteRequest) : QString(kWriteCommand)}};
        QDBusMessage message = QDBusMessage::createMethodCall(kService, path, Iface::kCharacteristic,
                                                              QStringLiteral("WriteValue"));
        message.setArguments({write.value, options});
        // The ticket tells the current request apart from one that was forgotten when its
        // peripheral dropped, even if the same path is busy again.
        const quint64 ticket = m_nextTicket++;
        if (request)
            m_requestsInFlight.insert(path, ticket);
        auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(message, kCallTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this, path, ticket, request, write](QDBusPendingCallWatcher *call) {
                    call->deleteLater();
                    // A reply for a link since dropped belongs to nobody.
                    const bool current =
                        request ? m_requestsInFlight.value(path) == ticket : m_connected.contains(write.id);
                    // A current request frees the path. A stale reply leaves the in-flight entry
                    // of a newer request untouched.
                    if (request && current)
                        m_requestsInFlight.remove(path);
                    if (current && call->isError()) {
                        qCWarning(lcBluetoothPlatform) << "BlueZ refused a write to" << write.uuid << ":"
                                                       << call->error().name() << call->error().message();
                        emit writeFailed(write.id, write.uuid, call->error().name());
                    }
                    if (request && current)
                        sendWrites(path);
                });
        queue = m_writeQueues.find(path); // a handler may have changed the table
    }
    // Empty queues are erased, so the table holds only paths that have writes waiting.
    if (queue != m_writeQueues.end() && queue->isEmpty())
        m_writeQueues.erase(queue);
}

// Removing the in-flight entries makes their late replies count as not current, so they neither
// report failures nor resume sending.
void BluezBluetoothCentral::forgetWrites(const QString &devicePath) {
    if (devicePath.isEmpty())
        return;
    // erase returns the next position, so removing entries does not skip or invalidate the loop.
    for (auto it = m_writeQueues.begin(); it != m_writeQueues.end();)
        it = isUnder(it.key(), devicePath) ? m_writeQueues.erase(it) : std::next(it);
    for (auto it = m_requestsInFlight.begin(); it != m_requestsInFlight.end();)
        it = isUnder(it.key(), devicePath) ? m_requestsInFlight.erase(it) : std::next(it);
}

void BluezBluetoothCentral::interfacesAdded(const QDBusMessage &message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const QString path = arguments[0].value<QDBusObjectPath>().path();
    const Interfaces added = qdbus_cast<Interfaces>(arguments[1]);
    // The entry is created if the path is new. New interfaces are merged into any the object
    // already has.
    Interfaces &object = m_objects[path];
    for (auto it = added.begin(); it != added.end(); ++it)
        object.insert(it.key(), it.value());
    if (added.contains(Iface::kAdapter))
        updateState();
    if (added.contains(Iface::kDevice))
        deviceChanged(path);
}

void BluezBluetoothCentral::interfacesRemoved(const QDBusMessage &message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    const QString path = arguments[0].value<QDBusObjectPath>().path();
    const QStringList removed = arguments[1].toStringList();
    auto found = m_objects.find(path);
    if (found == m_objects.end())
        return;
    for (const QString &interface : removed)
        found->remove(interface);
    // An object with no interfaces left is removed, so later lookups treat it as absent.
    if (found->isEmpty())
        m_objects.erase(found);
    if (removed.contains(Iface::kAdapter))
        updateState();
    if (removed.contains(Iface::kDevice))
        deviceChanged(path);
}

void BluezBluetoothCentral::propertiesChanged(const QDBusMessage &message) {
    const QList<QVariant> arguments = message.arguments();
    if (arguments.size() < 2)
        return;
    // The changed object is the sender's path, not an argument. Changes on objects not in the
    // mirror are ignored.
    const QString path = message.path();
    const QString interface = arguments[0].toString();
    const QVariantMap changed = qdbus_cast<QVariantMap>(arguments[1]);
    const auto found = m_objects.find(path);
    if (found == m_objects.end())
        return;
    QVariantMap &properties = (*found)[interface];
    for (auto it = changed.begin(); it != changed.end(); ++it)
        properties.insert(it.key(), it.value());
    // Invalidated properties are removed, so they do not keep stale values.
    if (arguments.size() > 2) {
        for (const QString &name : arguments[2].toStringList())
            properties.remove(name);
    }

    if (interface == Iface::kAdapter) {
        updateState();
    } else if (interface == Iface::kDevice) {
        deviceChanged(path);
    } else if (interface == Iface::kCharacteristic && changed.contains(Prop::kValue) &&
               m_subscribed.contains(path)) {
        // A value goes to the first connected peripheral whose device path contains the
        // characteristic, with its UUID in normalized form.
        for (const PeripheralId id : std::as_const(m_connected)) {
            if (isUnder(path, devicePath(id))) {
                emit valueUpdated(id, BluetoothUuid::normalized(properties.value(Prop::kUuid).toString()),
                                  changed.value(Prop::kValue).toByteArray());
                break;
            }
        }
    }
}

void BluezBluetoothCentral::deviceChanged(const QString &path) {
    const auto found = m_ids.constFind(path);
    // Devices that were never given an id are of no interest here.
    if (found == m_ids.constEnd())
        return;
    const PeripheralId id = *found;
    if (m_connecting.contains(id)) {
        finishConnecting(id);
        return;
    }
    const QVariantMap device = m_objects.value(path).value(Iface::kDevice);
    // A connected peripheral is dropped when its Device1 interface is gone or Connected turns
    // false.
    if (m_connected.contains(id) && (device.isEmpty() || !device.value(Prop::kConnected).toBool()))
        dropPeripheral(id);
}

void BluezBluetoothCentral::dropPeripheral(PeripheralId id) {
    // The link is already gone, so no StopNotify is sent. Only the local state is cleared before
    // the signal.
    m_connected.remove(id);
    const QString path = devicePath(id);
    forgetWrites(path);
    for (const QString &characteristic : QSet<QString>(m_subscribed))
        if (isUnder(characteristic, path))
            m_subscribed.remove(characteristic);
    emit peripheralDisconnected(id);
}

QString BluezBluetoothCentral::devicePath(PeripheralId id) const {
    // This is a reverse lookup over m_ids, returning an empty string for an unknown id.
    return m_ids.key(id);
}

BluetoothCentral::PeripheralId BluezBluetoothCentral::idOf(const QString &devicePath) {
    const auto found = m_ids.constFind(devicePath);
    if (found != m_ids.constEnd())
        return *found;
    const PeripheralId id = m_nextId++;
    m_ids.insert(devicePath, id);
    return id;
}

QString BluezBluetoothCentral::characteristicPath(const QString &devicePath, const QString &uuid) const {
    if (devicePath.isEmpty())
        return {};
    const QString wanted = BluetoothUuid::normalized(uuid);
    // Returns the first characteristic under the device whose normalized UUID matches, or an empty
    // string if there is none.
    for (auto it = m_objects.constBegin(); it != m_objects.constEnd(); ++it) {
        const auto characteristic = it->constFind(Iface::kCharacteristic);
        if (characteristic != it->constEnd() && isUnder(it.key(), devicePath) &&
            BluetoothUuid::normalized(characteristic->value(Prop::kUuid).toString()) == wanted)
            return it.key();
    }
    return {};
}

QList<BluetoothCentral::Characteristic>
BluezBluetoothCentral::characteristicsOf(const QString &devicePath) const {
    // In the mouse's own order: BlueZ names the objects by their GATT handles.
    QStringList paths;
    for (auto it = m_objects.constBegin(); it != m_objects.constEnd(); ++it) {
        if (it->contains(Iface::kCharacteristic) && isUnder(it.key(), devicePath))
            paths.append(it.key());
    }
    paths.sort();
    QList<Characteristic> characteristics;
    for (const QString &path : std::as_const(paths)) {
        const QVariantMap characteristic = m_objects.value(path).value(Iface::kCharacteristic);
        // The properties list is BlueZ's Flags, such as "notify" or "write".
        characteristics.append({BluetoothUuid::normalized(characteristic.value(Prop::kUuid).toString()),
                                characteristic.value(Prop::kFlags).toStringList()});
    }
    return characteristics;
}

// The call is sent without waiting. Its result never reaches a caller, and an error is only logged
// under the given description.
void BluezBluetoothCentral::call(const QString &path, const QString &interface, const QString &method,
                                 const QVariantList &arguments, const QString &what) {
    QDBusMessage request = QDBusMessage::createMethodCall(kService, path, interface, method);
    request.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(request, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [what](QDBusPendingCallWatcher *call) {
        call->deleteLater();
        if (call->isError())
            qCWarning(lcBluetoothPlatform)
                << "BlueZ refused" << what << ":" << call->error().name() << call->error().message();
    });
}
