/*
 * Runs a block only when keystroke injection is available; otherwise it shows the accessibility
 * alert, with no second alert while one is open.
 */
#include "engines/MVAccessibilityAuthorizeManager.h"

#include "engines/PermissionAlerts.h"
#include "platform/Platform.h"
#include "platform/keys/KeystrokeInjector.h"

MVAccessibilityAuthorizeManager *MVAccessibilityAuthorizeManager::sharedMVAccessibilityAuthorizeManager() {
    static MVAccessibilityAuthorizeManager *shared =
        new MVAccessibilityAuthorizeManager(nullptr, &PermissionAlerts::present);
    return shared;
}

MVAccessibilityAuthorizeManager::MVAccessibilityAuthorizeManager(KeystrokeInjector *injector,
                                                                 PermissionAlertPresenter presenter)
    : m_injector(injector), m_presenter(std::move(presenter)) {}

bool MVAccessibilityAuthorizeManager::aPermission() const {
    // An injector passed in wins; the shared instance passes none, so each check asks the
    // platform.
    KeystrokeInjector *injector = m_injector ? m_injector : Platform::keystrokeInjector();
    return injector && injector->isAvailable();
}

void MVAccessibilityAuthorizeManager::authorize(const std::function<void()> &block) {
    // The result is stored on every call, before the block runs.
    m_aPermission = aPermission();
    if (m_aPermission) {
        if (block)
            block();
        return;
    }
    showAccessibilityStateCloseTips();
}

void MVAccessibilityAuthorizeManager::showAccessibilityStateCloseTips() {
    if (m_isShow)
        return;
    // The flag stays set until the presenter calls back, which stops repeated alerts; without a
    // presenter it is cleared at once.
    m_isShow = true;
    if (!m_presenter) {
        m_isShow = false;
        return;
    }
    m_presenter(PermissionAlert::AccessibilityDenied, [this] { m_isShow = false; });
}
