#pragma once

#include "home/HomePage.h"

#include <memory>

namespace Ui {
class MVAboutUsView;
}

// The about page: the version, the update button and the after-sale contact.
class MVAboutUsView : public HomePage {
    Q_OBJECT
public:
    explicit MVAboutUsView(std::shared_ptr<const HomeCollaborators> collaborators, QWidget *parent = nullptr);
    ~MVAboutUsView() override;

    void fillTexts() override;
    void load() override;

    // Runs the update check; "检查更新" shows while a newer version is known.
    void checkForUpdates();

private:
    void showUpdateButton();

    std::unique_ptr<Ui::MVAboutUsView> m_ui;
};
