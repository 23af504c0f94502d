/*
 * Builds a BLETool on a preferences store in a temporary directory, a manual scheduler and a
 * notification centre of its own, and records what the tool produces. The constructor subscribes
 * to the serial and DPI notifications and installs the event and PCM callbacks. Tests then only
 * feed values and read events, pcms, levels and posted.
 */
#pragma once

#include "ManualScheduler.h"
#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"
#include "app/NotificationCenter.h"
#include "bluetooth/BLETool.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A parser with its own preferences file, a manual scheduler and a private notification
// centre; events, PCM and posted notifications are recorded.
class BLEToolFixture : public ::testing::Test {
protected:
    struct Pcm {
        QByteArray pcm;
        bool isLast;
    };

    BLEToolFixture() {
        for (const char *name : {"HadDeviceSnInfoNotification", "HadUSBDpiInfoNotification"})
            center.addObserver(&observer, QString::fromLatin1(name),
                               [this, name] { posted.append(QString::fromLatin1(name)); });
        tool.bleEventCallBack([this](qint32 code, const QString &text, const QByteArray &bytes) {
            events.append(code);
            // Every event must carry the hex text of its own bytes.
            EXPECT_EQ(text, QString::fromLatin1(bytes.toHex()));
        });
        tool.blePcmAudioCallBack([this](const QByteArray &pcm, bool isLast) { pcms.append({pcm, isLast}); });
    }

    MVMouseInfoItem &record() { return *prefs.mouseInfoItem(); }

    // A key event packet: byte 5 carries the code.
    static QByteArray keyPacket(quint8 byte5, quint8 byte0 = 0x0F) {
        QByteArray packet(8, '\0');
        packet[0] = char(byte0);
        packet[5] = char(byte5);
        return packet;
    }

    QTemporaryDir dir;
    QSettings store{dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat};
    MVUserInfoData prefs{&store};
    ManualClock clock;
    ManualScheduler scheduler{clock};
    NotificationCenter center;
    QObject observer;
    QList<qint64> levels;
    // Members are built in declaration order, so prefs, center, scheduler and levels already exist
    // when tool takes them; the level callback records only the size of each PCM packet.
    BLETool tool{BLETool::Collaborators{prefs, center, scheduler,
                                        [this](const QByteArray &pcm) { levels.append(pcm.size()); }}};
    QList<qint32> events;
    QList<Pcm> pcms;
    QStringList posted;
};
