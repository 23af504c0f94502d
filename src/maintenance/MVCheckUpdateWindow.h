#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class MVCheckUpdateWindow;
}

// The window that offers a newer version of the application with its release notes.
class MVCheckUpdateWindow : public QWidget {
    Q_OBJECT
public:
    explicit MVCheckUpdateWindow(QWidget *parent = nullptr);
    ~MVCheckUpdateWindow() override;

    // Fills the texts in the interface language.
    void showRelease(const QString &newVersion, const QString &currentVersion, const QString &notes);

signals:
    void noUpdateRequested();
    void gotoUpdateRequested();

private:
    std::unique_ptr<Ui::MVCheckUpdateWindow> m_ui;
};
