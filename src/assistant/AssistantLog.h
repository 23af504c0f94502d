#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAssistant)
// The helper program's own lines, beside the window's.
Q_DECLARE_LOGGING_CATEGORY(lcAssistantHelper)
