#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

// What the receiver manager needs from the operating system's HID layer. Every signal is
// delivered on the main thread.
class HidBus : public QObject {
    Q_OBJECT
public:
    struct DeviceInfo {
        quint16 vendorId = 0;
        quint16 productId = 0;
        quint16 usagePage = 0;
        QString manufacturer;
        QString path; // system path or virtual name, for diagnostics
    };
    using DeviceId = quint64;

    enum class OpenResult { Opened, PermissionDenied, Failed };

    using QObject::QObject;

    // Begins matching; devices already present are reported through deviceMatched.
    virtual void start() = 0;
    virtual OpenResult open(DeviceId id) = 0;
    // Sends one output report; false when the device is gone or the write failed.
    virtual bool sendOutputReport(DeviceId id, QByteArrayView report) = 0;

signals:
    void deviceMatched(HidBus::DeviceId id, const HidBus::DeviceInfo &info);
    void deviceRemoved(HidBus::DeviceId id);
    void inputReport(HidBus::DeviceId id, const QByteArray &report);
};
