#pragma once

#include "platform/hid/HidBus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The newline-delimited JSON spoken on the virtual device socket: one connection per device,
// byte strings as hex. Parsing is strict so that a confused peer is told what was wrong instead
// of half-applied.
class VirtualDeviceProtocol {
public:
    enum class Op { Attach, Input, Notify, Detach };
    enum class Link { Usb, Ble };

    struct BleCharacteristic {
        QString uuid;
        QStringList properties;
    };
    struct BleDevice {
        QString name;
        QStringList services;
        QList<BleCharacteristic> characteristics;
    };

    struct Message {
        Op op = Op::Detach;
        Link link = Link::Usb;  // attach
        HidBus::DeviceInfo usb; // attach over usb
        BleDevice ble;          // attach over ble
        QString uuid;           // notify
        QByteArray data;        // input, notify
    };

    // Parses one line (without its newline). On failure returns nothing and says why in error.
    static std::optional<Message> parse(QByteArrayView line, QString *error);

    // Strict hex: even length, digits and a-f/A-F only, nothing else.
    static std::optional<QByteArray> decodeHex(QStringView hex);

    // Lines from the application to a device, each ending in a newline.
    static QByteArray outputLine(QByteArrayView report);
    static QByteArray writeLine(const QString &uuid, QByteArrayView data, bool withResponse);
    static QByteArray subscribeLine(const QString &uuid, bool enabled);
};
