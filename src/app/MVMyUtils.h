#pragma once

#include <QtGlobal>
#include <functional>

class MVMouseInfoItem;

// Small application-wide helpers.
class MVMyUtils {
public:
    // Whether a link is connected now. The receiver manager and the Bluetooth central register
    // theirs when they are created; a link without one counts as not connected.
    using ConnectedSource = std::function<bool()>;
    static void setReceiverConnectedSource(ConnectedSource source);
    static void setBluetoothConnectedSource(ConnectedSource source);

    // 0 no mouse, 1 receiver only, 2 Bluetooth only, 3 both; stored in the shared mouse
    // record's deviceConnectionMode and returned.
    static qint64 getsTheConnectionModeOfTheCurrentDevice();
    // The same, storing into `item`.
    static qint64 getsTheConnectionModeOfTheCurrentDevice(MVMouseInfoItem *item);
};
