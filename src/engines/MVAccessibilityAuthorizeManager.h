#pragma once

#include "engines/PermissionAlert.h"

#include <functional>

class KeystrokeInjector;

// Guards synthetic keystrokes. "Trusted" means the keystroke injector reaches the desktop
// (a writable /dev/uinput, or XTest on an X11 display).
class MVAccessibilityAuthorizeManager {
public:
    static MVAccessibilityAuthorizeManager *sharedMVAccessibilityAuthorizeManager();

    // A null injector means Platform::keystrokeInjector() at the time of each check.
    explicit MVAccessibilityAuthorizeManager(KeystrokeInjector *injector = nullptr,
                                             PermissionAlertPresenter presenter = {});

    // Checks again on every read.
    bool aPermission() const;
    bool isShow() const { return m_isShow; }

    // Runs block when trusted; otherwise shows the accessibility alert once.
    void authorize(const std::function<void()> &block);
    void showAccessibilityStateCloseTips();

    void setAlertPresenter(PermissionAlertPresenter presenter) { m_presenter = std::move(presenter); }

private:
    KeystrokeInjector *m_injector;
    PermissionAlertPresenter m_presenter;
    bool m_aPermission = false;
    bool m_isShow = false;
};
