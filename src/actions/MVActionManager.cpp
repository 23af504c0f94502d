#include "actions/MVActionManager.h"

#include "actions/ActionsLog.h"
#include "actions/MVKeyboardEventManager.h"
#include "app/MVLanguageManager.h"
#include "bluetooth/BLEModel.h"
#include "platform/pasteboard/Pasteboard.h"
#include "receiver/HidOrderService.h"
#include "receiver/MVHidHelper.h"
#include "receiver/MVHidapiManager.h"

namespace {

// macOS virtual key codes of the keys the application types itself.
namespace KeyCode {
constexpr quint16 kReturn = 36;
constexpr quint16 kForwardDelete = 117;
} // namespace KeyCode

// copyCmdIndex value that pastes with Control+V; any other pastes with Command+V.
constexpr uint kControlVCopyCmdIndex = 1;

MVActionManager *g_installed = nullptr;

} // namespace

MVActionManager *MVActionManager::sharedMVActionManager() {
    if (g_installed)
        return g_installed;
    static MVActionManager *shared = new MVActionManager(Collaborators{
        Pasteboard::general(),
        *MVHidapiManager::sharedMVHidapiManager(),
        [](const QByteArray &frame) { BLEModel::sharedBLEModel()->sendData(frame); },
        MVLanguageManager::sharedMVLanguageManager(),
        *MVKeyboardEventManager::sharedMVKeyboardEventManager(),
    });
    return shared;
}

void MVActionManager::setSharedMVActionManager(MVActionManager *manager) {
    g_installed = manager;
}

MVActionManager::MVActionManager(Collaborators collaborators) : m_c(std::move(collaborators)) {}

void MVActionManager::copyAndPasteResult(const QString &text, bool isBlueTooth) {
    const Collaborators &c = sharedMVActionManager()->m_c;
    c.pasteboard.clearContents();
    if (!c.pasteboard.setString(text)) {
        qCWarning(lcActions) << "text not delivered: the pasteboard refused it";
        return;
    }
    if (isBlueTooth) {
        c.bluetooth(MVHidHelper::sharedManager().sendControlV());
        return;
    }
    const quint8 modifier = c.languages.copyCmdIndex() == kControlVCopyCmdIndex
                                ? HidOrderService::kLeftControl
                                : HidOrderService::kLeftCommand;
    c.receiver.hidRequestWriteCmd(modifier);
}

void MVActionManager::sendEnterWithModeIsBlueTooth(bool isBlueTooth) {
    const Collaborators &c = sharedMVActionManager()->m_c;
    if (isBlueTooth)
        c.bluetooth(MVHidHelper::sharedManager().sendEnter());
    else
        c.receiver.sendEnterClick();
}

void MVActionManager::sendEnterWithKeyBoard() {
    sharedMVActionManager()->m_c.keyboard.postKeyboardEvent(KeyCode::kReturn, true);
}

void MVActionManager::sendDelWithKeyBoard() {
    sharedMVActionManager()->m_c.keyboard.postKeyboardEvent(KeyCode::kForwardDelete, true);
}
