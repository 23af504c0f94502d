#pragma once

#include "FakeHidBus.h"
#include "ManualScheduler.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVMyUtils.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "receiver/MVHidapiManager.h"
#include "receiver/SBCUtil.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A receiver manager over a fake bus, its own preferences file, a manual scheduler and a
// private notification centre, with everything it calls out to recorded.
class ReceiverFixture : public ::testing::Test {
protected:
    static constexpr HidBus::DeviceId kVendorInterface = 7;
    static constexpr HidBus::DeviceId kKeyboardInterface = 8;

    ReceiverFixture() {
        MVMyUtils::setBluetoothConnectedSource({});
        for (const char *name :
             {"HadUSBVidInfoNotification", "HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"}) {
            center.addObserver(&observer, QString::fromLatin1(name),
                               [this, name] { posted.append(QString::fromLatin1(name)); });
        }
        manager.setMouseUsbConnectionCallback([this](bool connected) { connections.append(connected); });
        manager.setCallbackBlock([this](bool flag, qint64 code) {
            EXPECT_TRUE(flag);
            keyCodes.append(code);
        });
    }
    ~ReceiverFixture() override { MVMyUtils::setBluetoothConnectedSource({}); }

    MVMouseInfoItem &record() { return *prefs.mouseInfoItem(); }

    // Attaches a receiver's vendor interface (kind 6 by default) and forgets the start-up traffic.
    void attachReceiver(quint16 vid = 0xABC8, quint16 pid = 0xCA01) {
        bus.attach(kVendorInterface, FakeHidBus::receiver(vid, pid));
        bus.clearSent();
        posted.clear();
        connections.clear();
    }

    void input(const QByteArray &report) { bus.input(kVendorInterface, report); }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    FakeHidBus bus;
    NotificationCenter center;
    QObject observer;
    MVHidapiManager manager{bus, scheduler, prefs, SBCUtil::shareInstance(), center};

    QStringList posted;
    QList<bool> connections;
    QList<qint64> keyCodes;
};

// A 16-byte device report: connection state, battery, DPI code, key code, light, type byte,
// byte 9 and the six serial bytes; byte 2 and 8 are left zero.
inline QByteArray deviceReport(quint8 connection, quint8 keyCode, quint8 battery = 80, quint8 dpi = 2,
                               quint8 led = 1, quint8 typeByte = 0x32, quint8 byte9 = 0x10,
                               const char *serialHex = "123456789abc") {
    QByteArray r(16, '\0');
    r[0] = char(0x0A);
    r[1] = char(connection);
    r[3] = char(battery);
    r[4] = char(dpi);
    r[5] = char(keyCode);
    r[6] = char(led);
    r[7] = char(typeByte);
    r[9] = char(byte9);
    r.replace(10, 6, QByteArray::fromHex(serialHex));
    return r;
}
