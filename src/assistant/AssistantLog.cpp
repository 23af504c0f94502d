/*
 * Defines the two logging categories, the helper's nested under the window's.
 */
#include "assistant/AssistantLog.h"

Q_LOGGING_CATEGORY(lcAssistant, "tarvo.assistant")
Q_LOGGING_CATEGORY(lcAssistantHelper, "tarvo.assistant.helper")
