#pragma once

#include "home/HomePage.h"

#include <memory>

namespace Ui {
class MVFeedBackView;
}

// The feedback page: a form sent to the maker's server once telephone and content are filled.
class MVFeedBackView : public HomePage {
    Q_OBJECT
public:
    explicit MVFeedBackView(std::shared_ptr<const HomeCollaborators> collaborators,
                            QWidget *parent = nullptr);
    ~MVFeedBackView() override;

    void fillTexts() override;
    void fillPopUps() override;

private:
    void submitFeedback();

    std::unique_ptr<Ui::MVFeedBackView> m_ui;
};
