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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void doSelectPopUpButton(QComboBox *sender);
    void doSelectBootUpSwitch();
    // The note under the M key in at most two lines at the label's width: wrapped, then in a
    // smaller font, and only then cut with an ellipsis.
    void fitMKeyNote();

    std::unique_ptr<Ui::MVSettingView> m_ui;
    QString m_mKeyNote;
    int m_mKeyNoteWidth = -1;
};
