/*
 * Combines two registered link probes into a connection mode and records it in a mouse record.
 * Each probe sits in a function-local static, created on first use and replaced whole by its
 * setter; a probe that was never set counts as disconnected.
 */
#include "app/MVMyUtils.h"

#include "app/MVMouseInfoItem.h"
#include "app/MVUserInfoData.h"

namespace {

MVMyUtils::ConnectedSource &receiverConnected() {
    static MVMyUtils::ConnectedSource source;
    return source;
}

MVMyUtils::ConnectedSource &bluetoothConnected() {
    static MVMyUtils::ConnectedSource source;
    return source;
}

bool isConnected(const MVMyUtils::ConnectedSource &source) {
    return source && source();
}

constexpr qint64 kNoDevice = 0;
constexpr qint64 kReceiverOnly = 1;
constexpr qint64 kBluetoothOnly = 2;
constexpr qint64 kBoth = 3;

} // namespace

void MVMyUtils::setReceiverConnectedSource(ConnectedSource source) {
    receiverConnected() = std::move(source);
}

void MVMyUtils::setBluetoothConnectedSource(ConnectedSource source) {
    bluetoothConnected() = std::move(source);
}

qint64 MVMyUtils::getsTheConnectionModeOfTheCurrentDevice() {
    return getsTheConnectionModeOfTheCurrentDevice(MVUserInfoData::sharedMVUserInfoData()->mouseInfoItem());
}

qint64 MVMyUtils::getsTheConnectionModeOfTheCurrentDevice(MVMouseInfoItem *item) {
    const bool bluetooth = isConnected(bluetoothConnected());
    const bool receiver = isConnected(receiverConnected());
    // Both links give 3, Bluetooth alone 2, the receiver alone 1, neither 0; item is dereferenced
    // below, so it must not be null.
    const qint64 mode = bluetooth && receiver ? kBoth
                        : bluetooth           ? kBluetoothOnly
                        : receiver            ? kReceiverOnly
                                              : kNoDevice;
    item->setDeviceConnectionMode(mode);
    return mode;
}
