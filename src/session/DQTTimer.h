#pragma once

#include "platform/time/Scheduler.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

// A registry of named timers that can be started and cancelled from any thread. Timers run on
// the scheduler of the main thread; an async task then runs on the global thread pool.
//
// Keys are never reused while their timer is registered: a key taken from the registry's size
// could hand a new timer the key of a running one and orphan it.
class DQTTimer {
public:
    using Task = std::function<void()>;

    // The application's registry, on the installed scheduler.
    static DQTTimer &shared();

    explicit DQTTimer(Scheduler &scheduler);
    ~DQTTimer();
    DQTTimer(const DQTTimer &) = delete;
    DQTTimer &operator=(const DQTTimer &) = delete;

    // Starts a timer that first fires after start seconds, then every interval seconds when it
    // repeats. Returns its key, or an empty text when refused (no task, negative start, or a
    // repeating timer without a positive interval).
    static QString execTask(Task task, double start, double interval, bool repeats, bool async,
                            DQTTimer &registry = shared());
    // As execTask, calling the named slot or invokable of target while target exists and
    // answers to it.
    static QString execTarget(QObject *target, const char *selector, double start, double interval,
                              bool repeats, bool async, DQTTimer &registry = shared());
    // Stops and forgets the timer under key; an empty or unknown key is ignored.
    static void cancelTimerTask(const QString &key, DQTTimer &registry = shared());

    int registeredCount() const;

private:
    struct Entry;

    QString add(Task task, double start, double interval, bool repeats, bool async);
    void cancel(const QString &key);
    void arm(const QString &key, const std::shared_ptr<Entry> &entry, qint64 delayMs);
    void fire(const QString &key, const std::shared_ptr<Entry> &entry);

    Scheduler &m_scheduler;
    mutable QMutex m_mutex; // guards m_timers and m_nextKey
    QHash<QString, std::shared_ptr<Entry>> m_timers;
    quint64 m_nextKey = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
