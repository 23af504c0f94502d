#include "bluetooth/BLEModel.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcBluetooth, "tarvo.bluetooth")
}

BLEModel *BLEModel::sharedBLEModel() {
    static BLEModel *shared = new BLEModel;
    return shared;
}

void BLEModel::sendData(const QByteArray &data) {
    qCInfo(lcBluetooth) << "no Bluetooth link yet; frame" << data.toHex(' ') << "not sent";
}
