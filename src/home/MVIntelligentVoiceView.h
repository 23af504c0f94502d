#pragma once

#include "home/HomePage.h"

#include <memory>

class QAbstractButton;
class QComboBox;

namespace Ui {
class MVIntelligentVoiceView;
}

// The intelligent voice page: recognition and target language, selection translation, the paste
// command, punctuation and the caption colour.
class MVIntelligentVoiceView : public HomePage {
    Q_OBJECT
public:
    explicit MVIntelligentVoiceView(std::shared_ptr<const HomeCollaborators> collaborators,
                                    QWidget *parent = nullptr);
    ~MVIntelligentVoiceView() override;

    void fillTexts() override;
    void fillPopUps() override;
    void load() override;

    // A receiver was announced: its kind decides the caption section, and the recognition
    // languages are offered again.
    void hadUSBVidInfoNotification();

private:
    void fillRecognitionLanguages();
    void doSelectPopUpButton(QComboBox *sender);
    void doSelectSwitch(QAbstractButton *sender);
    void setWordInputSwitch(bool on);

    std::unique_ptr<Ui::MVIntelligentVoiceView> m_ui;
    bool m_loaded = false;
};
