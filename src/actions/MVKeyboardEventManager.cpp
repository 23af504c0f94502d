/*
 * Sends keystrokes for the application and pastes recognised text. Each keystroke goes to the
 * accessibility manager's authorize and is posted only inside the callback that authorize runs.
 * The injector is chosen inside that callback, so a null injector at construction means whatever
 * Platform::keystrokeInjector returns at that moment. Pasting fills the pasteboard and then asks
 * the receiver to write a control-key command.
 */
#include "actions/MVKeyboardEventManager.h"

#include "actions/ActionsLog.h"
#include "engines/MVAccessibilityAuthorizeManager.h"
#include "platform/Platform.h"
#include "platform/keys/KeystrokeInjector.h"
#include "platform/pasteboard/Pasteboard.h"
#include "receiver/HidOrderService.h"
#include "receiver/MVHidapiManager.h"

MVKeyboardEventManager *MVKeyboardEventManager::sharedMVKeyboardEventManager() {
    static MVKeyboardEventManager *shared =
        new MVKeyboardEventManager(*MVAccessibilityAuthorizeManager::sharedMVAccessibilityAuthorizeManager());
    return shared;
}

MVKeyboardEventManager::MVKeyboardEventManager(MVAccessibilityAuthorizeManager &accessibility,
                                               KeystrokeInjector *injector)
    : m_accessibility(accessibility), m_injector(injector) {}

void MVKeyboardEventManager::postKeyboardEvent(quint16 keyCode, bool keyDown) {
    // No modifier flags.
    postKeyboardEvent(keyCode, 0, keyDown);
}

void MVKeyboardEventManager::postKeyboardEvent(quint16 keyCode, quint64 flags, bool keyDown) {
    m_accessibility.authorize([this, keyCode, flags, keyDown] {
        KeystrokeInjector *injector = m_injector ? m_injector : Platform::keystrokeInjector();
        if (!injector) {
            qCWarning(lcActions) << "no keystroke injector installed; key" << keyCode << "not posted";
            return;
        }
        injector->postKeyboardEvent(keyCode, flags, keyDown);
    });
}

void MVKeyboardEventManager::copyAndPasteResult(const QString &text) {
    // Uses the general pasteboard and the shared receiver.
    copyAndPasteResult(text, Pasteboard::general(), *MVHidapiManager::sharedMVHidapiManager());
}

void MVKeyboardEventManager::copyAndPasteResult(const QString &text, Pasteboard &pasteboard,
                                                MVHidapiManager &receiver) {
    // Cleared first so old contents cannot be pasted: if setString fails, the pasteboard stays
    // empty and no command reaches the receiver.
    pasteboard.clearContents();
    if (!pasteboard.setString(text))
        return;
    // Always Control+V, whatever the paste choice: Command+V reaches Linux as Super+V, which
    // pastes nothing and opens the notification list on some desktops.
    receiver.hidRequestWriteCmd(HidOrderService::kLeftControl);
}
