#pragma once

#include <QWidget>
#include <memory>

class MVUserInfoData;
class NotificationCenter;
class QCheckBox;
class QLabel;
class QPushButton;

namespace Ui {
class MVMagnifierInstructionsWindow;
}

// Tells the user how to let the magnifier key switch the desktop's screen zoom, with a box
// that stops it from coming back. Closing only hides it; it is reused.
class MVMagnifierInstructionsWindow : public QWidget {
    Q_OBJECT
public:
    MVMagnifierInstructionsWindow(MVUserInfoData &prefs, NotificationCenter &center,
                                  QWidget *parent = nullptr);
    ~MVMagnifierInstructionsWindow() override;

    QLabel *titleLabel() const;
    QPushButton *okButton() const;
    QCheckBox *noMoreBtn() const;

    // Fills the texts in the current interface language.
    void setTexts();
    // Without a zoom to switch, the window says so instead of pointing to the settings.
    void setZoomAvailable(bool available);
    bool zoomAvailable() const { return m_zoomAvailable; }
    // The OK button.
    void closeWindowAction();
    // The checkbox: stores its state and tells the other checkbox that shows it.
    void setSwitch();

private:
    std::unique_ptr<Ui::MVMagnifierInstructionsWindow> m_ui;
    MVUserInfoData &m_prefs;
    NotificationCenter &m_center;
    bool m_zoomAvailable = true;
};
