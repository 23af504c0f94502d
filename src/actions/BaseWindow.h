#pragma once

#include <QWidget>

// A borderless floating window that stays above other windows without taking the keyboard
// focus when shown, so the application the user types into keeps it. Dragging its background
// moves it.
class BaseWindow : public QWidget {
    Q_OBJECT
public:
    explicit BaseWindow(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
