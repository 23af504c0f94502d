/*
 * Defines the Bluetooth logging category, whose messages appear under tarvo.bluetooth.
 */
#include "bluetooth/BluetoothLog.h"

Q_LOGGING_CATEGORY(lcBluetooth, "tarvo.bluetooth")
