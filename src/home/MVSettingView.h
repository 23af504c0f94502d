#pragma once

#include "home/HomePage.h"

#include <memory>

class QComboBox;

namespace Ui {
class MVSettingView;
}

// The settings page: start at login, the interface language and the M key's function.
class MVSettingView : public HomePage {
    Q_OBJECT
public:
    explicit MVSettingView(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent = nullptr);
    ~MVSettingView() override;

    void fillTexts() override;
    void fillPopUps() override;
    void load() override;

    // Shows whether the login item is there, writing it again when the user's choice is on.
    void showAutostart();

signals:
    // Another interface language was chosen and stored; the window refills every page.
    void interfaceLanguageChanged();

private:
    void doSelectPopUpButton(QComboBox *sender);
    void doSelectBootUpSwitch();

    std::unique_ptr<Ui::MVSettingView> m_ui;
};
