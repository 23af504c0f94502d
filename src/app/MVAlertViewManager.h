#pragma once

#include <QString>
#include <functional>

// Alerts with one or two buttons, shown window-modal on the main window.
class MVAlertViewManager {
public:
    // Response of the first and the second button.
    static constexpr int kFirstButtonReturn = 1000;
    static constexpr int kSecondButtonReturn = 1001;

    using Completion = std::function<void(int response)>;

    // The texts are looked up in the interface language. Always shown later on the main thread.
    static void showSingleBtnAlertViewWithTitle(const QString &title, const QString &message,
                                                const QString &buttonTitle, Completion completion);
    // An empty rightTitle gives a single-button alert.
    static void showDoubleBtnAlertViewWithTitle(const QString &title, const QString &message,
                                                const QString &leftTitle, const QString &rightTitle,
                                                Completion completion);
};
