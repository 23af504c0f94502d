#pragma once

#include "platform/time/Scheduler.h"

#include <QObject>
#include <QString>

class QPushButton;
class QWidget;

// A short text in the middle of the screen that goes away by itself.
class MVToastManager : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kShowMs = 2500;

    // The application's toast, on the installed scheduler.
    static MVToastManager *sharedMVToastManager();

    explicit MVToastManager(Scheduler &scheduler, QObject *parent = nullptr);
    ~MVToastManager() override;

    // Shows text; a new text replaces the shown one and restarts the time.
    void showText(const QString &text);

    QWidget *window() const { return m_window; }
    QString text() const;

private:
    Scheduler &m_scheduler;
    QWidget *m_window;
    QPushButton *m_button;
    Scheduler::TaskId m_closeTask = 0;
};
