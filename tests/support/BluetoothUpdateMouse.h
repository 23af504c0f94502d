#pragma once

#include "FakeBluetoothCentral.h"
#include "FakeFirmwareDevice.h"
#include "ManualScheduler.h"
#include "bluetooth/BLEModel.h"
#include "firmware/OTAManagerTest.h"
#include "firmware/OTAManagerTestDelegate.h"

// The mouse on a FakeBluetoothCentral during a firmware update: connects it to a model and
// answers the update commands written to it as the device would.
class BluetoothUpdateMouse {
public:
    BluetoothUpdateMouse(FakeBluetoothCentral &central, BluetoothCentral::PeripheralId id)
        : m_central(central), m_id(id) {}

    // Radio on, the mouse found at the first search step and its characteristics discovered.
    void connect(BLEModel &model, ManualScheduler &scheduler) {
        m_central.connectedToSystem = {{m_id, QStringLiteral("Mouse-01"), QStringLiteral("Mouse-01")}};
        model.start();
        m_central.setRadio(BluetoothCentral::RadioState::PoweredOn);
        scheduler.advance(BLEModel::kPowerOnPauseMs + BLEModel::kSearchIntervalMs);
        m_central.finishConnecting(m_id);
    }

    // Answers every update command written since the last call; false when there was none.
    bool answerNewWrites() {
        const QString write = QString::fromLatin1(OTAManagerTest::kUpdateWriteCharacteristic);
        const QString response = QString::fromLatin1(OTAManagerTest::kUpdateResponseCharacteristic);
        const bool any = m_answered < m_central.writes.size();
        while (m_answered < m_central.writes.size()) {
            const FakeBluetoothCentral::Write written = m_central.writes[m_answered++];
            if (written.uuid != write)
                continue;
            if (const std::optional<QByteArray> answer = device.answer(written.value))
                m_central.notify(m_id, response, *answer);
        }
        return any;
    }

    FakeFirmwareDevice device;

private:
    FakeBluetoothCentral &m_central;
    BluetoothCentral::PeripheralId m_id;
    qsizetype m_answered = 0;
};

// How an update ended.
struct UpdateOutcome : OTAManagerTestDelegate {
    bool completed = false;
    QList<qint64> failures;
    void onOTAUpdateStatusCompletion(OTAManagerTest *) override { completed = true; }
    void onOTAUpdateStatusFailure(OTAManagerTest *, const OTAError &error) override {
        failures.append(error.code);
    }
};
