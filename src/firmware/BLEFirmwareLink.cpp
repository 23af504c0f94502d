/*
 * Adapts BLEModel to the FirmwareLink interface. Queries and writes go straight to the model. The
 * model's disconnected and writeFailed signals, and its OTA response callback, reach whatever
 * handler is stored when the event comes. The signal connections last from construction to
 * destruction, while the response callback sits on the model only while a response handler is set.
 */
#include "firmware/BLEFirmwareLink.h"

#include "bluetooth/BLEModel.h"

BLEFirmwareLink::BLEFirmwareLink(BLEModel &model) : m_model(model) {
    // Handlers are looked up when the signal fires, so one set after construction still receives
    // it; with none set, the signal is dropped.
    m_disconnection = QObject::connect(&m_model, &BLEModel::disconnected, [this] {
        // A copy: the handler may replace itself.
        if (const DisconnectionHandler handler = m_disconnectionHandler)
            handler();
    });
    m_writeFailure =
        QObject::connect(&m_model, &BLEModel::writeFailed, [this](const QString &uuid, const QString &error) {
            if (const WriteFailureHandler handler = m_writeFailureHandler)
                handler(uuid, error);
        });
}

// The model outlives this link, so its signals and its response callback must stop reaching this
// object. TestMethodWithState(false) is called only if this link had a response handler, and so
// had called it with true.
BLEFirmwareLink::~BLEFirmwareLink() {
    QObject::disconnect(m_disconnection);
    QObject::disconnect(m_writeFailure);
    if (m_responseHandler) {
        m_model.setOTAResponseCallBack({});
        m_model.TestMethodWithState(false);
    }
}

bool BLEFirmwareLink::isConnected() const {
    return m_model.connected();
}

// Property names from the model are mapped to the GATT bits: a characteristic with both write
// kinds gives 0x0C, and an unknown UUID or one with neither kind gives 0.
quint32 BLEFirmwareLink::characteristicProperties(const QString &uuid) const {
    const std::optional<BluetoothCentral::Characteristic> found = m_model.characteristic(uuid);
    if (!found)
        return 0;
    quint32 properties = 0;
    if (found->hasProperty(QStringLiteral("write")))
        properties |= Write;
    if (found->hasProperty(QStringLiteral("write-without-response")))
        properties |= WriteWithoutResponse;
    return properties;
}

void BLEFirmwareLink::writeCharacteristic(const QString &uuid, const QByteArray &value, bool withResponse) {
    m_model.writeValue(uuid, value,
                       withResponse ? BluetoothCentral::WriteType::WithResponse
                                    : BluetoothCentral::WriteType::WithoutResponse);
}

// TestMethodWithState is called only on an off-to-on or on-to-off change, so replacing one handler
// with another leaves it alone; an empty handler still clears the model's callback even when none
// was set.
void BLEFirmwareLink::setUpdateResponseHandler(ResponseHandler handler) {
    const bool wasOn = bool(m_responseHandler);
    m_responseHandler = std::move(handler);
    if (!m_responseHandler) {
        m_model.setOTAResponseCallBack({});
        if (wasOn)
            m_model.TestMethodWithState(false);
        return;
    }
    m_model.setOTAResponseCallBack([this](const QByteArray &value) {
        if (const ResponseHandler current = m_responseHandler)
            current(value);
    });
    if (!wasOn)
        m_model.TestMethodWithState(true);
}

void BLEFirmwareLink::setDisconnectionHandler(DisconnectionHandler handler) {
    m_disconnectionHandler = std::move(handler);
}

void BLEFirmwareLink::setWriteFailureHandler(WriteFailureHandler handler) {
    m_writeFailureHandler = std::move(handler);
}
