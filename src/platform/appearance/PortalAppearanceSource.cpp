/*
 * Reads the desktop's colour scheme through the settings portal on the session bus and reports it
 * as darkModeRead. read() makes one asynchronous Read call. subscribe() connects once to
 * SettingChanged, whose handler keeps only the appearance colour-scheme key. Both paths decode the
 * value with isDarkColorScheme, and each failure reports light.
 */
#include "platform/appearance/PortalAppearanceSource.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAppearance, "tarvo.platform")

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");
// Only this colour-scheme value means dark; any other number reads as light.
constexpr uint kPreferDark = 1;
} // namespace

PortalAppearanceSource::PortalAppearanceSource(QDBusConnection bus, QObject *parent)
    : AppearanceSource(parent), m_bus(std::move(bus)) {}

bool PortalAppearanceSource::isDarkColorScheme(const QVariant &value) {
    QVariant v = value;
    // Read() wraps the value once more than SettingChanged does.
    for (int depth = 0; depth < 4 && v.userType() == qMetaTypeId<QDBusVariant>(); ++depth)
        v = v.value<QDBusVariant>().variant();
    // After unwrapping (at most four layers, so even deeper nesting stops), only an integer can
    // mean dark. A string or an empty value answers light.
    if (v.userType() != QMetaType::UInt && v.userType() != QMetaType::Int)
        return false;
    return v.toUInt() == kPreferDark;
}

void PortalAppearanceSource::read() {
    if (!m_bus.isConnected()) {
        qCInfo(lcAppearance) << "no session bus; appearance is light";
        // The answer goes through a zero-delay timer so that it stays asynchronous, as read()
        // promises. A caller that connects right after calling read() still receives it.
        QTimer::singleShot(0, this, [this] { emit darkModeRead(false); });
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kNamespace << kKey;
    // The watcher is a child of this object, so it is destroyed with it if the call never
    // finishes; deleteLater frees it once it has.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError()) {
            qCInfo(lcAppearance) << "no appearance from the settings portal:" << reply.error().message();
            emit darkModeRead(false);
            return;
        }
        emit darkModeRead(isDarkColorScheme(QVariant::fromValue(reply.value())));
    });
}

void PortalAppearanceSource::subscribe() {
    if (m_subscribed || !m_bus.isConnected())
        return;
    // m_subscribed records only a connection that succeeded, so a failed subscribe can be tried
    // again. The connection names its handler as a slot string, so onSettingChanged must stay
    // declared as a slot.
    m_subscribed = m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                                 SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalAppearanceSource::onSettingChanged(const QString &nameSpace, const QString &key,
                                              const QDBusVariant &value) {
    // The portal signals changes to any setting; only the appearance namespace's colour-scheme key
    // is reported.
    if (nameSpace != kNamespace || key != kKey)
        return;
    emit darkModeRead(isDarkColorScheme(QVariant::fromValue(value)));
}
