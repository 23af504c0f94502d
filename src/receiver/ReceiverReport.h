#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

// The receiver's input reports and the receiver kind table, as plain functions so that the
// manager, the tests and the fuzz targets share one reading of the bytes.
class ReceiverReport {
public:
    enum class Kind { Device, Audio, Ignored };

    // Byte 1 of a device report.
    enum Connection : quint8 { NoInformation = 0, MouseConnected = 1 };

    struct Device {
        quint8 connection = 0;
        quint8 battery = 0;
        quint8 dpiCode = 0;
        quint8 keyCode = 0;
        qint64 led = 0;
        qint64 mouseType = 0;
        qint64 deviceNum = 0;
        QString sn;
    };

    static constexpr qsizetype kDeviceReportLength = 16;
    static constexpr quint8 kDeviceReportMarker = 0x0A;
    static constexpr quint8 kAudioReportMarker = 0x9C;

    static Kind classify(QByteArrayView report);
    // Reads a device report; nullopt for anything classify() does not call a device report.
    static std::optional<Device> parseDevice(QByteArrayView report);

    // The light byte's two lower-case hex digits read as a decimal number ("0a" gives 0).
    static qint64 ledValue(quint8 byte);
    // "mivo" and twelve hex digits from the six serial bytes; the second byte is sent as "00".
    static QString serialNumber(QByteArrayView sixBytes);
    // Receiver kind (`devieType`) for the receiver's USB IDs; 0 for unknown receivers.
    static qint64 receiverKind(quint16 vendorId, quint16 productId);
    // The vendor and product IDs of every receiver receiverKind knows.
    static QList<std::pair<quint16, quint16>> knownReceivers();
};
