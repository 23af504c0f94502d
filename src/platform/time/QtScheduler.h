/*
 * Declares the timer-backed Scheduler; instance() gives one object, parented to the application
 * object.
 */
#pragma once

#include "platform/time/Scheduler.h"

#include <QHash>
#include <QObject>

class QTimer;

// Scheduler on single-shot QTimers of the main thread.
class QtScheduler final : public QObject, public Scheduler {
    Q_OBJECT
public:
    static QtScheduler &instance();
    explicit QtScheduler(QObject *parent = nullptr);

    TaskId schedule(qint64 delayMs, std::function<void()> task) override;
    void cancel(TaskId id) override;

private:
    TaskId m_nextId = 1;
    // Pending timers by task id; an entry leaves when its timer fires or is cancelled.
    QHash<TaskId, QTimer *> m_timers;
};
