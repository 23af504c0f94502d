/*
 * Handles the floating window's input. A left press starts a drag: where the platform bypasses the
 * window manager, the press records an offset and later moves place the window by hand; elsewhere
 * the press is handed to the system move. A plain Escape emits escapePressed.
 */
#include "actions/BaseWindow.h"

#include "platform/desktop/PassiveWindow.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

BaseWindow::BaseWindow(QWidget *parent) : QWidget(parent) {
    PassiveWindow::apply(this);
    setAttribute(Qt::WA_TranslucentBackground);
}

void BaseWindow::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // No window manager moves an override-redirect window: the drag moves it here.
    if (PassiveWindow::bypassesWindowManager(QGuiApplication::platformName())) {
        // The cursor's distance from the window's top-left corner, kept through the drag. For
        // example, a press at (500,300) on a window at (400,250) stores (100,50), and a move to
        // (600,400) places the window at (500,350).
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
        event->accept();
        return;
    }
    // Elsewhere the window manager moves the window, which also works where clients cannot
    // place themselves.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void BaseWindow::mouseMoveEvent(QMouseEvent *event) {
    // The offset is set only by the hand-moved path, so drags given to the system move never move
    // the window here.
    if (m_dragOffset && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - *m_dragOffset);
        event->accept();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void BaseWindow::mouseReleaseEvent(QMouseEvent *event) {
    // Clearing the offset ends the drag, so a later move with the button down does not move the
    // window.
    if (event->button() == Qt::LeftButton)
        m_dragOffset.reset();
    QWidget::mouseReleaseEvent(event);
}

void BaseWindow::keyPressEvent(QKeyEvent *event) {
    // The modifiers must be exactly none, so Shift+Escape and similar combinations go on to
    // QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit escapePressed();
        return;
    }
    QWidget::keyPressEvent(event);
}
