/*
 * Declares the translation logging category and brings in the logged-text helpers.
 */
#pragma once

#include "app/LogText.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcTranslation)
