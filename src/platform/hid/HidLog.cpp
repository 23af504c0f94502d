/*
 * Defines lcHid under the same category name the desktop code logs with.
 */
#include "platform/hid/HidLog.h"

Q_LOGGING_CATEGORY(lcHid, "tarvo.platform")
