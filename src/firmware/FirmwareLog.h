#pragma once

#include <QLoggingCategory>

// Diagnostics of the firmware feed and the firmware update.
Q_DECLARE_LOGGING_CATEGORY(lcFirmware)
