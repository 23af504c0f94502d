/*
 * Defines the translation logging category, named tarvo.translation, for qCInfo.
 */
#include "translation/TranslationLog.h"

Q_LOGGING_CATEGORY(lcTranslation, "tarvo.translation")
