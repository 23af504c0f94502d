/*
 * Registers delayed and repeating tasks under string keys from any thread. The key map is guarded
 * by m_mutex, while arming, firing and scheduler cancellation all happen on the main thread
 * through ThreadHop. Each step checks that its key still maps to the same Entry, so a cancel at
 * any point stops the timer. m_alive lets hopped lambdas skip work once the registry is destroyed.
 */
#include "session/DQTTimer.h"

#include "platform/Platform.h"
#include "platform/ThreadHop.h"
#include "session/SessionLog.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <QMutexLocker>
#include <QThreadPool>
#include <cmath>

// Everything one registration needs; it is shared between the map and the scheduled lambdas.
struct DQTTimer::Entry {
    Task task;
    qint64 intervalMs = 0;
    bool repeats = false;
    bool async = false;
    Scheduler::TaskId pending = 0; // main thread only
};

namespace {
// Rounds to the nearest millisecond: 1.5 becomes 1500, and 0.0004 becomes 0.
qint64 toMs(double seconds) {
    return qint64(std::llround(seconds * 1000.0));
}
} // namespace

DQTTimer &DQTTimer::shared() {
    static DQTTimer *registry = new DQTTimer(Platform::scheduler());
    return *registry;
}

DQTTimer::DQTTimer(Scheduler &scheduler) : m_scheduler(scheduler) {}

DQTTimer::~DQTTimer() {
    for (const auto &entry : std::as_const(m_timers)) {
        if (entry->pending)
            m_scheduler.cancel(entry->pending);
    }
}

QString DQTTimer::execTask(Task task, double start, double interval, bool repeats, bool async,
                           DQTTimer &registry) {
    return registry.add(std::move(task), start, interval, repeats, async);
}

QString DQTTimer::execTarget(QObject *target, const char *selector, double start, double interval,
                             bool repeats, bool async, DQTTimer &registry) {
    if (!target || !selector)
        return {};
    const QByteArray name(selector);
    // The target is held weakly, so a destroyed target turns the task into a no-op instead of a
    // call on a dead object.
    QPointer<QObject> weakTarget(target);
    return registry.add(
        [weakTarget, name] {
            QObject *object = weakTarget.data();
            if (!object)
                return;
            // Sent like a message: a target that does not answer to it is left alone.
            const QMetaObject *meta = object->metaObject();
            for (int i = 0; i < meta->methodCount(); ++i) {
                if (meta->method(i).name() == name && meta->method(i).parameterCount() == 0) {
                    QMetaObject::invokeMethod(object, name.constData(), Qt::AutoConnection);
                    return;
                }
            }
        },
        start, interval, repeats, async);
}

void DQTTimer::cancelTimerTask(const QString &key, DQTTimer &registry) {
    registry.cancel(key);
}

int DQTTimer::registeredCount() const {
    QMutexLocker locker(&m_mutex);
    return int(m_timers.size());
}

QString DQTTimer::add(Task task, double start, double interval, bool repeats, bool async) {
    // Written with negations so that NaN is refused too. Examples: start -1 is refused, and so is
    // repeats with interval 0; a one-shot timer ignores its interval.
    if (!task || !(start >= 0) || (repeats && !(interval > 0))) {
        qCWarning(lcSession) << "timer refused: start" << start << "interval" << interval << "repeats"
                             << repeats;
        return {};
    }
    auto entry = std::make_shared<Entry>();
    entry->task = std::move(task);
    entry->intervalMs = toMs(interval);
    entry->repeats = repeats;
    entry->async = async;
    QString key;
    {
        QMutexLocker locker(&m_mutex);
        // Keys come from an increasing counter, so they are not reused while the registry lives.
        key = QString::number(m_nextKey++);
        m_timers.insert(key, entry);
    }
    const std::weak_ptr<int> alive = m_alive;
    const qint64 delayMs = toMs(start);
    // The task is armed on the main thread, because pending and the scheduler may only be touched
    // there.
    ThreadHop::runOnMainThread([this, alive, key, entry, delayMs] {
        if (!alive.expired())
            arm(key, entry, delayMs);
    });
    return key;
}

void DQTTimer::cancel(const QString &key) {
    if (key.isEmpty())
        return;
    std::shared_ptr<Entry> entry;
    {
        QMutexLocker locker(&m_mutex);
        // The entry is removed under the lock, so an arm or fire that has not yet run finds the
        // key gone and stops.
        entry = m_timers.take(key);
    }
    if (!entry)
        return;
    const std::weak_ptr<int> alive = m_alive;
    ThreadHop::runOnMainThread([this, alive, entry] {
        // pending is still 0 if arm has not run yet; in that case arm's own check drops the timer.
        if (alive.expired() || !entry->pending)
            return;
        m_scheduler.cancel(entry->pending);
        entry->pending = 0;
    });
}

void DQTTimer::arm(const QString &key, const std::shared_ptr<Entry> &entry, qint64 delayMs) {
    {
        // Cancelled before the main thread got to it.
        QMutexLocker locker(&m_mutex);
        // Compares entries, not just keys, so a key that was cancelled and no longer maps to this
        // entry is not armed.
        if (m_timers.value(key) != entry)
            return;
    }
    const std::weak_ptr<int> alive = m_alive;
    entry->pending = m_scheduler.schedule(delayMs, [this, alive, key, entry] {
        if (!alive.expired())
            fire(key, entry);
    });
}

void DQTTimer::fire(const QString &key, const std::shared_ptr<Entry> &entry) {
    // pending is cleared first, because the scheduled task has already run.
    entry->pending = 0;
    {
        QMutexLocker locker(&m_mutex);
        if (m_timers.value(key) != entry)
            return;
    }
    if (entry->async)
        QThreadPool::globalInstance()->start(entry->task);
    else
        entry->task();
    // A repeat rearms after intervalMs. A one-shot timer removes itself through cancel(), which
    // finds pending is 0 and does not touch the scheduler.
    if (entry->repeats)
        arm(key, entry, entry->intervalMs);
    else
        cancel(key);
}
