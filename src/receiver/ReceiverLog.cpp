/*
 * Defines the receiver's logging category, under the name "tarvo.receiver".
 */
#include "receiver/ReceiverLog.h"

// Receiver, HID and SBC decoding messages are logged under this category.
Q_LOGGING_CATEGORY(lcReceiver, "tarvo.receiver")
