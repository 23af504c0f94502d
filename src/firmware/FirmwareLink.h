#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// What the firmware update needs from the Bluetooth link to the mouse. Everything is called and
// delivered on the main thread.
class FirmwareLink {
public:
    // Characteristic properties, with the values GATT gives them.
    enum Property : quint32 {
        WriteWithoutResponse = 0x04,
        Write = 0x08,
    };

    using ResponseHandler = std::function<void(const QByteArray &value)>;
    using DisconnectionHandler = std::function<void()>;
    using WriteFailureHandler = std::function<void(const QString &uuid, const QString &error)>;

    virtual ~FirmwareLink() = default;

    virtual bool isConnected() const = 0;
    // Property bits of the connected mouse's characteristic with this UUID (upper-case text);
    // 0 when it has none.
    virtual quint32 characteristicProperties(const QString &uuid) const = 0;
    // One write of value to the characteristic.
    virtual void writeCharacteristic(const QString &uuid, const QByteArray &value, bool withResponse) = 0;
    // Receives every value of the update-response characteristic, unfiltered and in arrival
    // order. Installing a handler switches that characteristic's notifications on; an empty one
    // switches them off. Replaces the previous handler, also from within a call of it, so the
    // link calls a copy.
    virtual void setUpdateResponseHandler(ResponseHandler handler) = 0;
    // Called once when the link to the mouse drops. Replaces the previous handler.
    virtual void setDisconnectionHandler(DisconnectionHandler handler) = 0;
    // Called when the system refuses a write (uuid in upper-case text). Replaces the previous
    // handler.
    virtual void setWriteFailureHandler(WriteFailureHandler handler) = 0;
};
