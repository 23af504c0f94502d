/*
 * Declares the Bluetooth FirmwareLink, which keeps a reference to the model and the three handlers
 * that model events are forwarded to. Copying is disabled, as the model connections capture this
 * object.
 */
#pragma once

#include "firmware/FirmwareLink.h"

#include <QMetaObject>

class BLEModel;

// The firmware update's view of the Bluetooth link to the mouse. model must outlive it.
class BLEFirmwareLink final : public FirmwareLink {
public:
    explicit BLEFirmwareLink(BLEModel &model);
    ~BLEFirmwareLink() override;

    BLEFirmwareLink(const BLEFirmwareLink &) = delete;
    BLEFirmwareLink &operator=(const BLEFirmwareLink &) = delete;

    bool isConnected() const override;
    quint32 characteristicProperties(const QString &uuid) const override;
    void writeCharacteristic(const QString &uuid, const QByteArray &value, bool withResponse) override;
    void setUpdateResponseHandler(ResponseHandler handler) override;
    void setDisconnectionHandler(DisconnectionHandler handler) override;
    void setWriteFailureHandler(WriteFailureHandler handler) override;

private:
    BLEModel &m_model;
    ResponseHandler m_responseHandler;
    DisconnectionHandler m_disconnectionHandler;
    WriteFailureHandler m_writeFailureHandler;
    // Connections to the model's disconnected and writeFailed signals, made in the constructor and
    // broken in the destructor.
    QMetaObject::Connection m_disconnection;
    QMetaObject::Connection m_writeFailure;
};
