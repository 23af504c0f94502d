/*
 * Defines the logging category that the Bluetooth platform code writes to.
 */
#include "platform/bluetooth/BluetoothLog.h"

Q_LOGGING_CATEGORY(lcBluetoothPlatform, "tarvo.platform.bluetooth")
