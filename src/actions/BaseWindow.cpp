#include "actions/BaseWindow.h"

#include <QMouseEvent>
#include <QWindow>

BaseWindow::BaseWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BaseWindow::mousePressEvent(QMouseEvent *event) {
    // The window manager moves the window, which also works where clients cannot place
    // themselves.
    if (event->button() == Qt::LeftButton && windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}
