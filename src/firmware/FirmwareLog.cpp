/*
 * Defines the firmware logging category that the header declares.
 */
#include "firmware/FirmwareLog.h"

Q_LOGGING_CATEGORY(lcFirmware, "tarvo.firmware")
