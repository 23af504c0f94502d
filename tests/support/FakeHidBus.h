/*
 * Stands in for the HID bus in tests: the test makes devices arrive, leave and send input reports
 * by emitting the bus's signals, while the code under test's calls are recorded. open() answers
 * Opened unless setOpenResult chose otherwise for that id, and sendOutputReport returns the last
 * setSendResult value, true at first.
 */
#pragma once

#include "platform/hid/HidBus.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// A HidBus that a test drives: it announces devices, removes them and delivers input
// reports on request, chooses what open() answers and records every output report.
class FakeHidBus final : public HidBus {
public:
    struct Sent {
        DeviceId id;
        QByteArray report;
    };

    static DeviceInfo receiver(quint16 vendorId, quint16 productId, quint16 usagePage = 0xFF03,
                               const QString &manufacturer = QStringLiteral("Nuvel")) {
        return DeviceInfo{vendorId, productId, usagePage, manufacturer, QStringLiteral("fake")};
    }

    void start() override { ++m_startCalls; }
    OpenResult open(DeviceId id) override {
        // Every call is kept in order, so repeated opens of one id appear more than once.
        m_opened.append(id);
        return m_openResults.value(id, OpenResult::Opened);
    }
    bool sendOutputReport(DeviceId id, QByteArrayView report) override {
        // toByteArray copies the bytes, since the caller's buffer need not outlive the call.
        m_sent.append({id, report.toByteArray()});
        return m_sendResult;
    }

    void attach(DeviceId id, const DeviceInfo &info) { emit deviceMatched(id, info); }
    void detach(DeviceId id) { emit deviceRemoved(id); }
    void input(DeviceId id, const QByteArray &report) { emit inputReport(id, report); }

    // QHash::insert replaces an earlier choice for the same id.
    void setOpenResult(DeviceId id, OpenResult result) { m_openResults.insert(id, result); }
    void setSendResult(bool accepted) { m_sendResult = accepted; }

    int startCalls() const { return m_startCalls; }
    const QList<DeviceId> &opened() const { return m_opened; }
    const QList<Sent> &sent() const { return m_sent; }
    void clearSent() { m_sent.clear(); }

private:
    int m_startCalls = 0;
    QList<DeviceId> m_opened;
    QList<Sent> m_sent;
    QHash<DeviceId, OpenResult> m_openResults;
    bool m_sendResult = true;
};
