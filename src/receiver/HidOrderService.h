#pragma once

#include <QByteArray>
#include <QtGlobal>

// Command frames for the USB receiver. The frames depend on the receiver kind (`devieType`
// of the mouse record); the receiver manager pads them into 8-byte output reports.
class HidOrderService {
public:
    // Modifier bytes of the keystroke frames (USB HID keyboard modifiers).
    static constexpr quint8 kLeftControl = 0x01;
    static constexpr quint8 kLeftCommand = 0x08;

    static QByteArray initDeviceInfo();
    static QByteArray getDpiNumOrder(qint64 dpiCode, qint64 receiverKind);
    static QByteArray getCmdAndVOrder(qint64 modifier, qint64 receiverKind);
    static QByteArray getEnterOrder();
};
