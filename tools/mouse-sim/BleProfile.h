#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

// The GATT layout the virtual Bluetooth mouse offers, the packets it notifies and the names of
// the command frames the application writes to it.
class BleProfile {
public:
    struct Characteristic {
        QLatin1StringView uuid;
        QStringList properties;
    };

    static constexpr QLatin1StringView kService{"FFF0"};
    static constexpr QLatin1StringView kData{"0783B03E-8535-B5A0-7140-A304D2495CB8"};
    static constexpr QLatin1StringView kUpdateWrite{"02F00000-0000-0000-0000-00000000FF01"};
    static constexpr QLatin1StringView kUpdateResponse{"02F00000-0000-0000-0000-00000000FF02"};
    static constexpr QLatin1StringView kDefaultName{"Voice Mouse"};
    // Whole SBC frames per notification; a value holds at most 512 bytes.
    static constexpr int kMaxFramesPerNotification = 16;

    static QList<Characteristic> characteristics();
    // The "characteristics" array of the attach message.
    static QJsonArray characteristicsJson();

    // The key event packet for a Bluetooth event code: byte 5 carries the code's decimal digits
    // as hex (event 21 is the byte 0x21). None for codes that do not fit.
    static QByteArray eventPacket(int code);
    static bool isRelease(int code);

    // A data characteristic frame as the mouse reads it: "request device info",
    // "set URL state 1", "paste Control+V", "paste Command+V", "Return", "set DPI 46" or
    // "unknown".
    static QString frameName(QByteArrayView frame);
};
