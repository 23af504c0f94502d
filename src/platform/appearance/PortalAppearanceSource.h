#pragma once

#include "platform/appearance/AppearanceSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QVariant>

// The color-scheme of the freedesktop settings portal on the session bus. Without a bus or a
// portal the appearance is light.
class PortalAppearanceSource final : public AppearanceSource {
    Q_OBJECT
public:
    explicit PortalAppearanceSource(QDBusConnection bus = QDBusConnection::sessionBus(),
                                    QObject *parent = nullptr);

    void read() override;
    void subscribe() override;

    // A color-scheme value as the portal sends it (possibly wrapped in variants): 1 is dark.
    static bool isDarkColorScheme(const QVariant &value);

private slots:
    void onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    QDBusConnection m_bus;
    bool m_subscribed = false;
};
