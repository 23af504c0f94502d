#include "assistant/MVWebViewWindowController.h"

#include "assistant/AssistantLog.h"

MVWebViewWindowController *MVWebViewWindowController::sharedMVWebViewWindowController() {
    static MVWebViewWindowController controller;
    return &controller;
}

bool MVWebViewWindowController::isGPTModelDevice() const {
    return true;
}

void MVWebViewWindowController::setIsAiPress(bool isAiPress) {
    qCInfo(lcAssistant) << "assistant window: AI press" << isAiPress;
    m_isAiPress = isAiPress;
}

void MVWebViewWindowController::showWebView() {
    qCInfo(lcAssistant) << "assistant window: show (not built yet)";
}
