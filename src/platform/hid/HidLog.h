#pragma once

#include <QLoggingCategory>

// Logging of the HID buses and the virtual device socket ("tarvo.platform").
Q_DECLARE_LOGGING_CATEGORY(lcHid)
