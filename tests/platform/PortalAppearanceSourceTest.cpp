/*
 * Checks how PortalAppearanceSource turns the settings portal's color-scheme value into a
 * dark-mode flag, first as a pure conversion and then over a private D-Bus. The conversion cases
 * call the static isDarkColorScheme directly. The bus cases create a source, call read and
 * subscribe, and use a QSignalSpy with waitUntil to wait for darkModeRead. A connection that is
 * not connected, or a bus where no one owns the portal name, yields a single light reading. Once
 * an object answering the Settings interface owns that name, its value and its SettingChanged
 * signals drive the readings.
 */
#include "platform/appearance/PortalAppearanceSource.h"
#include "PrivateBus.h"
#include "Wait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {
QVariant wrapped(const QVariant &value) {
    return QVariant::fromValue(QDBusVariant(value));
}

// The settings portal as xdg-desktop-portal offers it, with one color-scheme value.
class FakeSettingsPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint colorScheme = 0;

public slots:
    // Answers only the appearance namespace's color-scheme key. Any other pair gets an empty
    // variant, which the "missing" case below shows is read as light.
    QDBusVariant Read(const QString &nameSpace, const QString &key) {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
            return QDBusVariant(QVariant());
        // The real portal wraps the value in one variant more than the signature says.
        return QDBusVariant(wrapped(colorScheme));
    }

signals:
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);
};
} // namespace

TEST(PortalAppearanceSource, OnlyColorSchemeOneIsDark) {
    struct Case {
        const char *name;
        QVariant value;
        bool dark;
    };
    // Only the unsigned integer 1 counts as dark, even inside extra variant layers. The text "1"
    // and an empty value are both light, so the check looks at the type as well as the number.
    const Case cases[] = {
        {"prefer dark", QVariant(1u), true},
        {"no preference", QVariant(0u), false},
        {"prefer light", QVariant(2u), false},
        {"missing", QVariant(), false},
        {"text", QVariant(QStringLiteral("1")), false},
        {"wrapped twice", wrapped(wrapped(1u)), true},
        {"wrapped light", wrapped(0u), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PortalAppearanceSource::isDarkColorScheme(c.value), c.dark);
    }
}

TEST(PortalAppearanceSource, WithoutBusReadsLight) {
    // The name refers to no connection opened earlier, so this QDBusConnection is not connected.
    PortalAppearanceSource source(QDBusConnection(QStringLiteral("tarvo-no-such-connection")));
    QSignalSpy read(&source, &AppearanceSource::darkModeRead);
    source.read();
    source.subscribe();
    // Even without a bus the source must not stay silent: it still emits one reading, and that
    // reading is light.
    ASSERT_TRUE(waitUntil([&] { return read.size() == 1; }));
    EXPECT_FALSE(read.first().first().toBool());
}

TEST(PortalAppearanceSource, ReadsAndFollowsThePortalOnTheBus) {
    PrivateBus bus;
    ASSERT_TRUE(bus.isValid());
    QDBusConnection clientBus = bus.connect(QStringLiteral("client"));
    ASSERT_TRUE(clientBus.isConnected());

    {
        // Nobody owns the portal name yet: light.
        PortalAppearanceSource source(clientBus);
        QSignalSpy read(&source, &AppearanceSource::darkModeRead);
        source.read();
        ASSERT_TRUE(waitUntil([&] { return read.size() == 1; }));
        EXPECT_FALSE(read.first().first().toBool());
    }

    QDBusConnection portalBus = bus.connect(QStringLiteral("portal"));
    FakeSettingsPortal portal;
    portal.colorScheme = 1;
    ASSERT_TRUE(
        portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    // This source is created only after registerService, so its first read finds an owner. The
    // scoped source above showed that the same connection reads light when no one owns the name.
    PortalAppearanceSource source(clientBus);
    QSignalSpy read(&source, &AppearanceSource::darkModeRead);
    source.read();
    source.subscribe();
    ASSERT_TRUE(waitUntil([&] { return read.size() == 1; }));
    EXPECT_TRUE(read.at(0).first().toBool());

    // Other settings are not the appearance.
    emit portal.SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"),
                               QDBusVariant(1u));
    emit portal.SettingChanged(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"),
                               QDBusVariant(0u));
    // If the first change, from the other namespace, had been taken as an appearance change,
    // read.at(1) would hold its dark value and the check below would fail.
    ASSERT_TRUE(waitUntil([&] { return read.size() == 2; }));
    EXPECT_FALSE(read.at(1).first().toBool());
}

#include "PortalAppearanceSourceTest.moc"
