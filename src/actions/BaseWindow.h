#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

// A borderless floating window that stays above other windows without taking the keyboard
// focus, so the application the user types into keeps it. Dragging its background moves it.
class BaseWindow : public QWidget {
    Q_OBJECT
public:
    explicit BaseWindow(QWidget *parent = nullptr);

signals:
    // The user asked to close the window from the keyboard.
    void escapePressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Where the press grabbed the window, while a drag moves it.
    std::optional<QPoint> m_dragOffset;
};
