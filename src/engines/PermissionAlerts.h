#pragma once

#include "engines/PermissionAlert.h"
#include "platform/keys/KeystrokeInjector.h"

#include <QString>
#include <QUrl>

// The permission alerts as the user sees them, shown through the alert service. Where Linux
// has something to grant, the first button opens the place where it is granted.
class PermissionAlerts {
public:
    struct Text {
        const char *title;
        const char *message;
        const char *firstButton;
        const char *secondButton; // null: a single-button alert
    };
    // problem: what keeps keystrokes from working, which the keystroke alert's message explains.
    static Text textOf(PermissionAlert alert,
                       KeystrokeInjector::Problem problem = KeystrokeInjector::Problem::UinputDenied);
    // What "重新授权" opens; empty when the alert has no such button.
    static QUrl placeOf(PermissionAlert alert);

    // A PermissionAlertPresenter for the shared permission managers.
    static void present(PermissionAlert alert, std::function<void()> closed);
};
