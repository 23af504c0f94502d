#include "assistant/AssistantLog.h"

Q_LOGGING_CATEGORY(lcAssistant, "tarvo.assistant")
