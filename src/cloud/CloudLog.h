#pragma once

#include <QLoggingCategory>

// Diagnostics of the server scenes and the command store.
Q_DECLARE_LOGGING_CATEGORY(lcCloud)
