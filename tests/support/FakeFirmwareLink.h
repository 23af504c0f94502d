/*
 * Stands in for the firmware link used by the update code. Every write is recorded with its
 * characteristic and mode, and the test plays the device by calling deliver, drop or refuseWrite,
 * which reach the handlers the update code registered. With setResponder, each write is also
 * answered, but the answer goes to the test's later function, which decides when, or whether, it
 * arrives.
 */
#pragma once

#include "firmware/FirmwareLink.h"
#include "firmware/OTAManagerTest.h"

#include <QHash>
#include <QList>
#include <optional>

// A FirmwareLink that a test drives: it records every write, delivers the answers the test
// gives (or those of a responder, through the test's choice of "later") and drops on request.
class FakeFirmwareLink final : public FirmwareLink {
public:
    struct Written {
        QString uuid;
        QByteArray value;
        bool withResponse;
    };
    using Responder = std::function<std::optional<QByteArray>(const QByteArray &command)>;
    using Later = std::function<void(std::function<void()>)>;

    // The update write characteristic offers both write modes by default; setProperties can change
    // that or add others.
    FakeFirmwareLink() {
        m_properties.insert(QString::fromLatin1(OTAManagerTest::kUpdateWriteCharacteristic),
                            Write | WriteWithoutResponse);
    }

    bool isConnected() const override { return m_connected; }
    quint32 characteristicProperties(const QString &uuid) const override {
        // An unknown characteristic reports 0, that is no properties.
        return m_properties.value(uuid, 0);
    }
    void writeCharacteristic(const QString &uuid, const QByteArray &value, bool withResponse) override {
        m_written.append({uuid, value, withResponse});
        if (!m_responder)
            return;
        // The answer bytes are copied into the deferred call, so they stay valid however long
        // later holds it; an empty answer sends nothing.
        if (std::optional<QByteArray> answer = m_responder(value))
            m_later([this, bytes = *answer] { deliver(bytes); });
    }
    void setUpdateResponseHandler(ResponseHandler handler) override {
        m_responseHandler = std::move(handler);
    }
    void setDisconnectionHandler(DisconnectionHandler handler) override {
        m_disconnectionHandler = std::move(handler);
    }
    void setWriteFailureHandler(WriteFailureHandler handler) override {
        m_writeFailureHandler = std::move(handler);
    }

    // What the test does as the mouse.
    // Handlers are called through a copy, since they may replace themselves.
    void deliver(const QByteArray &value) {
        if (const ResponseHandler handler = m_responseHandler)
            handler(value);
    }
    void drop() {
        // The link is marked disconnected before the handler runs, so a handler that checks
        // isConnected() sees false.
        m_connected = false;
        if (const DisconnectionHandler handler = m_disconnectionHandler)
            handler();
    }
    void refuseWrite(const QString &uuid, const QString &error) {
        if (const WriteFailureHandler handler = m_writeFailureHandler)
            handler(uuid, error);
    }
    void setConnected(bool connected) { m_connected = connected; }
    void setProperties(const QString &uuid, quint32 properties) { m_properties.insert(uuid, properties); }
    // Asks responder after every write; its answer arrives through later.
    void setResponder(Responder responder, Later later) {
        m_responder = std::move(responder);
        m_later = std::move(later);
    }

    // True once the update code has installed a response handler.
    bool notificationsOn() const { return bool(m_responseHandler); }
    bool watchesDisconnection() const { return bool(m_disconnectionHandler); }
    const QList<Written> &written() const { return m_written; }
    QList<QByteArray> commands() const {
        QList<QByteArray> values;
        for (const Written &w : m_written)
            values.append(w.value);
        return values;
    }
    // Lets a test ignore the writes made before the step it checks.
    void clearWritten() { m_written.clear(); }

private:
    bool m_connected = true;
    QHash<QString, quint32> m_properties;
    QList<Written> m_written;
    ResponseHandler m_responseHandler;
    DisconnectionHandler m_disconnectionHandler;
    WriteFailureHandler m_writeFailureHandler;
    Responder m_responder;
    Later m_later;
};
