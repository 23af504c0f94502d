/*
 * Defines the logging category under which the assistant client's messages are filed.
 */
#include "assistant/client/AssistantClientLog.h"

Q_LOGGING_CATEGORY(lcAssistantClient, "tarvo.assistant.client")
