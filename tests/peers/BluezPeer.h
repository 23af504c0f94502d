/*
 * Keeps every exported object in m_objects, keyed by path, and serves the whole tree from one
 * virtual object on "/" registered with SubPath, so each call under that root reaches
 * handleMessage. Test-side setters change the map and emit the ObjectManager or Properties signal
 * that matches the change. handleMessage answers GetManagedObjects and GetAll from the map,
 * records each characteristic call, and routes WriteValue to write(). There, request writes wait
 * in m_pendingWrites until a timer or releaseWrites() answers them. Every answer passes through
 * reply(), so a failWith() entry overrides any method it names.
 */
#pragma once

// A stand-in for BlueZ on a test's own bus: the object manager, one adapter, and a mouse the
// system is connected to with service FFF0 and the mouse's characteristics. It records what
// the application calls, answers with the errors a test asks for, and notifies values the way
// BlueZ does (PropertiesChanged of "Value"). Like BlueZ it refuses a write ("InProgress") to a
// characteristic whose previous request write has not been answered yet.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <functional>

class BluezPeer final : public QDBusVirtualObject {
public:
    using Interfaces = QMap<QString, QVariantMap>;
    using ManagedObjects = QMap<QDBusObjectPath, Interfaces>;

    // One WriteValue as received: its bytes and the "type" entry of its options, empty when the
    // options have none.
    struct Write {
        QString uuid;
        QByteArray value;
        QString type;
    };

    static inline const QString kAdapter = QStringLiteral("/org/bluez/hci0");
    static inline const QString kMouse = QStringLiteral("/org/bluez/hci0/dev_C0_FF_EE_00_00_01");
    static inline const QString kData = QStringLiteral("0783b03e-8535-b5a0-7140-a304d2495cb8");
    static inline const QString kUpdateWrite = QStringLiteral("02f00000-0000-0000-0000-00000000ff01");
    static inline const QString kUpdateResponse = QStringLiteral("02f00000-0000-0000-0000-00000000ff02");
    static inline const QString kService = QStringLiteral("0000fff0-0000-1000-8000-00805f9b34fb");

    // Takes the name org.bluez on the connection's bus.
    explicit BluezPeer(QDBusConnection connection) : m_connection(std::move(connection)) {
        // The map types must be known to Qt D-Bus before GetManagedObjects replies and
        // InterfacesAdded signals can carry them.
        qDBusRegisterMetaType<Interfaces>();
        qDBusRegisterMetaType<ManagedObjects>();
        // The tree is registered before the name is taken; m_valid reports only whether the name
        // was obtained, which fails when another connection already owns it.
        m_connection.registerVirtualObject(QStringLiteral("/"), this, QDBusConnection::SubPath);
        m_valid = m_connection.registerService(QStringLiteral("org.bluez"));
    }
    ~BluezPeer() override {
        m_connection.unregisterService(QStringLiteral("org.bluez"));
        m_connection.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    }
    bool isValid() const { return m_valid; }

    void addAdapter(bool powered) {
        add(kAdapter, {{QStringLiteral("org.bluez.Adapter1"), {{QStringLiteral("Powered"), powered}}}});
    }
    // The mouse, connected to the system, with its GATT objects.
    void addMouse(const QString &name = QStringLiteral("Voice Mouse"), bool servicesResolved = true) {
        // The service and characteristics are added before the device, so their InterfacesAdded
        // signals go out before the device's own.
        const QString service = kMouse + QStringLiteral("/service000a");
        add(service, {{QStringLiteral("org.bluez.GattService1"),
                       {{QStringLiteral("UUID"), kService},
                        {QStringLiteral("Device"), QVariant::fromValue(QDBusObjectPath(kMouse))}}}});
        addCharacteristic(service + QStringLiteral("/char000b"), kData, {"notify", "write-without-response"});
        addCharacteristic(service + QStringLiteral("/char000e"), kUpdateWrite,
                          {"write", "write-without-response"});
        addCharacteristic(service + QStringLiteral("/char0010"), kUpdateResponse, {"notify"});
        add(kMouse, {{QStringLiteral("org.bluez.Device1"),
                      {{QStringLiteral("Name"), name},
                       {QStringLiteral("Alias"), name},
                       {QStringLiteral("Connected"), true},
                       {QStringLiteral("ServicesResolved"), servicesResolved},
                       {QStringLiteral("UUIDs"),
                        QStringList{QStringLiteral("00001812-0000-1000-8000-00805f9b34fb"), kService}},
                       {QStringLiteral("Adapter"), QVariant::fromValue(QDBusObjectPath(kAdapter))}}}});
    }
    void removeMouse() {
        // keys() is a copy, so removing entries inside the loop is allowed. The prefix takes the
        // device and each GATT object under it, and each one is announced by its own
        // InterfacesRemoved naming all its interfaces.
        for (const QString &path : m_objects.keys()) {
            if (path.startsWith(kMouse)) {
                const QStringList interfaces = m_objects.value(path).keys();
                m_objects.remove(path);
                emitSignal(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                           QStringLiteral("InterfacesRemoved"),
                           {QVariant::fromValue(QDBusObjectPath(path)), interfaces});
            }
        }
    }

    void setProperty(const QString &path, const QString &interface, const QString &name,
                     const QVariant &value) {
        // Unknown paths or interfaces are created on the fly; the signal carries just the one
        // changed property and an empty invalidated list.
        m_objects[path][interface].insert(name, value);
        emitSignal(path, QStringLiteral("org.freedesktop.DBus.Properties"),
                   QStringLiteral("PropertiesChanged"),
                   {interface, QVariantMap{{name, value}}, QStringList()});
    }
    void setPowered(bool powered) {
        setProperty(kAdapter, QStringLiteral("org.bluez.Adapter1"), QStringLiteral("Powered"), powered);
    }
    void setConnected(bool connected) {
        setProperty(kMouse, QStringLiteral("org.bluez.Device1"), QStringLiteral("Connected"), connected);
    }

    // A notification of the characteristic, sent only while notifying, as BlueZ does.
    bool notify(const QString &uuid, const QByteArray &value) {
        // An unknown UUID gives an empty path, which is never notifying, so this returns false and
        // sends nothing.
        const QString path = pathOf(uuid);
        if (!m_notifying.contains(path))
            return false;
        setProperty(path, QStringLiteral("org.bluez.GattCharacteristic1"), QStringLiteral("Value"), value);
        return true;
    }
    bool isNotifying(const QString &uuid) const { return m_notifying.contains(pathOf(uuid)); }

    // The next calls of the method answer with this D-Bus error ("" answers nothing at all).
    void failWith(const QString &method, const QString &errorName) { m_failures.insert(method, errorName); }
    void succeed(const QString &method) { m_failures.remove(method); }

    // Answers to request writes: after this many milliseconds, or held until releaseWrites()
    // when negative. The mouse may notify its own answer meanwhile, as a fast one does.
    int writeReplyDelayMs = 0;
    // Called with every accepted write before its answer goes out.
    std::function<void(const Write &)> onWrite;
    // Answers every request write held so far.
    void releaseWrites() {
        // Iterates a copy of the keys because answerWrite erases from the hash.
        for (const QString &path : m_pendingWrites.keys())
            answerWrite(path);
    }
    bool writePending() const { return !m_pendingWrites.isEmpty(); }

    QList<Write> writes;
    QList<Write> refusedWrites; // refused with InProgress
    QStringList calls;          // "StartNotify <uuid>" and the like, in order

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        const QString member = message.member();
        const QString path = message.path();
        // Answered for any path. The keys are turned into QDBusObjectPath to match the registered
        // reply type.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.ObjectManager") &&
            member == "GetManagedObjects") {
            ManagedObjects objects;
            for (auto it = m_objects.begin(); it != m_objects.end(); ++it)
                objects.insert(QDBusObjectPath(it.key()), it.value());
            return reply(connection, message, member, {QVariant::fromValue(objects)});
        }
        // An unknown path or interface gives an empty property map.
        if (message.interface() == QLatin1String("org.freedesktop.DBus.Properties") && member == "GetAll")
            return reply(connection, message, member,
                         {m_objects.value(path).value(message.arguments().value(0).toString())});
        // Anything else, Get and Set on Properties included, is handled only as a characteristic
        // call on a known path; false marks the message unhandled.
        if (message.interface() != QLatin1String("org.bluez.GattCharacteristic1") ||
            !m_objects.contains(path))
            return false;
        const QString uuid = m_objects.value(path)
                                 .value(QStringLiteral("org.bluez.GattCharacteristic1"))
                                 .value("UUID")
                                 .toString();
        // Recorded before failures apply, so refused and unanswered calls still show in calls.
        calls.append(member + QLatin1Char(' ') + uuid);
        // A failing method changes no state: StartNotify marks nothing, and WriteValue neither
        // records nor holds the write.
        if (m_failures.contains(member))
            return reply(connection, message, member, {});
        if (member == "StartNotify")
            m_notifying.insert(path);
        else if (member == "StopNotify")
            m_notifying.remove(path);
        else if (member == "WriteValue")
            return write(connection, message, path, uuid);
        return reply(connection, message, member, {});
    }

private:
    bool write(const QDBusConnection &connection, const QDBusMessage &message, const QString &path,
               const QString &uuid) {
        // Argument 0 is the value and argument 1 the options dictionary; a missing "type" gives an
        // empty string, which is handled below as a plain write.
        const Write written{uuid, message.arguments().value(0).toByteArray(),
                            qdbus_cast<QVariantMap>(message.arguments().value(1)).value("type").toString()};
        // Only request writes enter m_pendingWrites, so any write, of whatever type, to a path
        // with an unanswered request write is refused.
        if (m_pendingWrites.contains(path)) {
            refusedWrites.append(written);
            connection.send(message.createErrorReply(QStringLiteral("org.bluez.Error.InProgress"),
                                                     QStringLiteral("In Progress")));
            return true;
        }
        writes.append(written);
        // Plain writes are acknowledged before onWrite runs.
        if (written.type != QLatin1String("request")) {
            connection.send(message.createReply());
            if (onWrite)
                onWrite(written);
            return true;
        }
        // onWrite runs while the answer is held, so a value it notifies is sent before the write's
        // reply, even with a zero delay, since the timer fires only from the event loop.
        m_pendingWrites.insert(path, message);
        if (onWrite)
            onWrite(written);
        // A negative delay starts no timer and leaves the write to releaseWrites(); the timer's
        // context is this, so it does not fire after destruction.
        if (writeReplyDelayMs >= 0)
            QTimer::singleShot(writeReplyDelayMs, this, [this, path] { answerWrite(path); });
        return true;
    }
    void answerWrite(const QString &path) {
        const auto pending = m_pendingWrites.find(path);
        // If the write was already answered, by releaseWrites() or an earlier timer, a late timer
        // sends no second reply.
        if (pending == m_pendingWrites.end())
            return;
        m_connection.send(pending->createReply());
        m_pendingWrites.erase(pending);
    }
    bool reply(const QDBusConnection &connection, const QDBusMessage &message, const QString &member,
               const QList<QVariant> &arguments) {
        // No entry sends a normal reply, a named error sends that error, and an empty entry sends
        // nothing, which leaves the caller to time out. In every case the message counts as
        // handled.
        const auto failure = m_failures.constFind(member);
        if (failure == m_failures.constEnd())
            connection.send(message.createReply(arguments));
        else if (!failure->isEmpty())
            connection.send(message.createErrorReply(*failure, QStringLiteral("refused by the stand-in")));
        return true;
    }
    void add(const QString &path, const Interfaces &interfaces) {
        m_objects.insert(path, interfaces);
        emitSignal(QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                   QStringLiteral("InterfacesAdded"),
                   {QVariant::fromValue(QDBusObjectPath(path)), QVariant::fromValue(interfaces)});
    }
    void addCharacteristic(const QString &path, const QString &uuid, const QStringList &flags) {
        // Service is the characteristic's path minus its last segment, e.g.
        // .../service000a/char000b gives .../service000a.
        add(path, {{QStringLiteral("org.bluez.GattCharacteristic1"),
                    {{QStringLiteral("UUID"), uuid},
                     {QStringLiteral("Flags"), flags},
                     {QStringLiteral("Service"),
                      QVariant::fromValue(QDBusObjectPath(path.section('/', 0, -2)))}}}});
    }
    QString pathOf(const QString &uuid) const {
        // Linear search in path order; the first characteristic with the UUID wins, and no match
        // gives an empty string.
        for (auto it = m_objects.begin(); it != m_objects.end(); ++it)
            if (it.value().value(QStringLiteral("org.bluez.GattCharacteristic1")).value("UUID").toString() ==
                uuid)
                return it.key();
        return {};
    }
    void emitSignal(const QString &path, const QString &interface, const QString &name,
                    const QList<QVariant> &arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
        signal.setArguments(arguments);
        m_connection.send(signal);
    }

    QDBusConnection m_connection;
    bool m_valid = false;
    // Path → interface → properties; the one source for GetManagedObjects, GetAll, UUID lookups
    // and removeMouse.
    QMap<QString, Interfaces> m_objects;
    QSet<QString> m_notifying;
    QHash<QString, QString> m_failures;
    QHash<QString, QDBusMessage> m_pendingWrites; // request writes not yet answered, by path
};
