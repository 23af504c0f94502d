/*
 * Runs each task on its own single-shot timer, kept in m_timers by id; firing and cancel() both
 * take the id out of the map first, so a task runs at most once.
 */
#include "platform/time/QtScheduler.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <limits>

QtScheduler &QtScheduler::instance() {
    static QtScheduler *scheduler = new QtScheduler(QCoreApplication::instance());
    return *scheduler;
}

QtScheduler::QtScheduler(QObject *parent) : QObject(parent) {}

Scheduler::TaskId QtScheduler::schedule(qint64 delayMs, std::function<void()> task) {
    const TaskId id = m_nextId++;
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, task = std::move(task)] {
        if (QTimer *t = m_timers.take(id))
            t->deleteLater();
        task();
    });
    m_timers.insert(id, timer);
    // Negative delays become 0 and delays past the int range are capped, since QTimer takes int
    // milliseconds.
    timer->start(static_cast<int>(std::clamp<qint64>(delayMs, 0, std::numeric_limits<int>::max())));
    return id;
}

void QtScheduler::cancel(TaskId id) {
    if (QTimer *t = m_timers.take(id)) {
        t->stop();
        t->deleteLater();
    }
}
