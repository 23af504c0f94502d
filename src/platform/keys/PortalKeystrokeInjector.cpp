#include "platform/keys/PortalKeystrokeInjector.h"

#include "platform/keys/MacKeyMap.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

namespace {
Q_LOGGING_CATEGORY(lcKeys, "tarvo.platform")

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");

// RemoteDesktop's device types and persist modes.
constexpr uint kKeyboard = 1;
constexpr uint kPersistUntilRevoked = 2;
// wl_keyboard key states, as the portal takes them.
constexpr uint kReleased = 0;
constexpr uint kPressed = 1;

QString portalSettingsPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Tarvo/portal.ini"));
}
} // namespace

PortalKeystrokeInjector::PortalKeystrokeInjector(QDBusConnection bus, TokenStore store, QObject *parent)
    : QObject(parent), m_bus(std::move(bus)), m_store(std::move(store)) {
    begin();
}

PortalKeystrokeInjector::PortalKeystrokeInjector()
    : PortalKeystrokeInjector(QDBusConnection::sessionBus(),
                              {[] {
                                   return QSettings(portalSettingsPath(), QSettings::IniFormat)
                                       .value(QStringLiteral("remoteDesktopRestoreToken"))
                                       .toString();
                               },
                               [](const QString &token) {
                                   QSettings settings(portalSettingsPath(), QSettings::IniFormat);
                                   settings.setValue(QStringLiteral("remoteDesktopRestoreToken"), token);
                                   settings.sync();
                               }}) {}

void PortalKeystrokeInjector::begin() {
    if (!m_bus.isConnected()) {
        fail(QStringLiteral("no session bus"));
        return;
    }
    // Every Response of the portal's requests; the awaited one is picked by its path.
    m_bus.connect(kService, QString(), kRequest, QStringLiteral("Response"), this,
                  SLOT(onResponse(QDBusMessage)));
    const QString token = nextToken();
    m_request = requestPath(token);
    call(QStringLiteral("CreateSession"),
         {QVariantMap{{QStringLiteral("handle_token"), token},
                      {QStringLiteral("session_handle_token"), QStringLiteral("tarvo")}}});
}

QString PortalKeystrokeInjector::nextToken() {
    return QStringLiteral("tarvo%1").arg(++m_tokens);
}

QString PortalKeystrokeInjector::requestPath(const QString &token) const {
    // The portal names each request after the caller's unique name and the token.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3").arg(kPath, sender, token);
}

void PortalKeystrokeInjector::call(const QString &method, const QVariantList &arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method, state = m_state](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isError()) {
                    fail(QStringLiteral("%1 failed: %2").arg(method, reply.error().message()));
                    return;
                }
                // Older portals name the request themselves; a Response that came first has
                // already moved on.
                if (m_state == state)
                    m_request = reply.value().path();
            });
}

void PortalKeystrokeInjector::onResponse(const QDBusMessage &message) {
    if (message.path() != m_request || message.arguments().size() < 2 || m_state == State::Started ||
        m_state == State::Failed)
        return;
    const uint response = message.arguments().at(0).toUInt();
    const QVariantMap results = qdbus_cast<QVariantMap>(message.arguments().at(1));
    if (response != 0) {
        fail(response == 1 ? QStringLiteral("the user did not allow the keyboard")
                           : QStringLiteral("the portal ended the request"));
        return;
    }
    const QString token = nextToken();
    switch (m_state) {
    case State::CreatingSession: {
        const QVariant handle = results.value(QStringLiteral("session_handle"));
        m_session =
            handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
        if (m_session.isEmpty()) {
            fail(QStringLiteral("the portal gave no session"));
            return;
        }
        QVariantMap options{{QStringLiteral("handle_token"), token},
                            {QStringLiteral("types"), kKeyboard},
                            {QStringLiteral("persist_mode"), kPersistUntilRevoked}};
        if (const QString restore = m_store.load ? m_store.load() : QString(); !restore.isEmpty())
            options.insert(QStringLiteral("restore_token"), restore);
        m_state = State::SelectingDevices;
        m_request = requestPath(token);
        call(QStringLiteral("SelectDevices"), {QVariant::fromValue(QDBusObjectPath(m_session)), options});
        break;
    }
    case State::SelectingDevices:
        m_state = State::Starting;
        m_request = requestPath(token);
        call(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(m_session)), QString(),
                                       QVariantMap{{QStringLiteral("handle_token"), token}}});
        break;
    case State::Starting: {
        if (!(results.value(QStringLiteral("devices")).toUInt() & kKeyboard)) {
            fail(QStringLiteral("the keyboard was not granted"));
            return;
        }
        // Kept for the next start, so the user is asked once.
        const QString restore = results.value(QStringLiteral("restore_token")).toString();
        if (!restore.isEmpty() && m_store.save)
            m_store.save(restore);
        m_state = State::Started;
        qCInfo(lcKeys) << "the RemoteDesktop portal granted the keyboard";
        emit settled();
        break;
    }
    case State::Started:
    case State::Failed:
        break;
    }
}

void PortalKeystrokeInjector::fail(const QString &reason) {
    if (m_state == State::Failed)
        return;
    m_state = State::Failed;
    m_unavailableReason = reason;
    qCWarning(lcKeys).noquote() << "the RemoteDesktop portal is unavailable:" << reason;
    emit settled();
}

void PortalKeystrokeInjector::notifyKey(quint16 evdevKey, bool pressed) {
    QDBusMessage message =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("NotifyKeyboardKeycode"));
    message.setArguments({QVariant::fromValue(QDBusObjectPath(m_session)), QVariantMap(), int(evdevKey),
                          pressed ? kPressed : kReleased});
    // In order on the one connection; nothing waits for the answers.
    m_bus.send(message);
}

bool PortalKeystrokeInjector::typeChord(const KeyChord &chord) {
    if (m_state != State::Started) {
        qCWarning(lcKeys) << "the RemoteDesktop portal has not granted the keyboard yet";
        return false;
    }
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (chord.modifiers & m.modifier)
            notifyKey(m.evdevKey, true);
    }
    notifyKey(chord.evdevKey, true);
    notifyKey(chord.evdevKey, false);
    for (const MacKeyMap::ModifierKey &m : MacKeyMap::modifierKeys()) {
        if (chord.modifiers & m.modifier)
            notifyKey(m.evdevKey, false);
    }
    return true;
}
