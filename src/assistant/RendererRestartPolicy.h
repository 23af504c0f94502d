#pragma once

#include "platform/time/Scheduler.h"

#include <QList>
#include <functional>

class Clock;

// When to bring back a page whose render process ended: later after each end (1, 2, 4 … 60 s),
// and not at all once it ended too often within a minute, so that a page that keeps crashing
// its renderer does not keep a core busy.
class RendererRestartPolicy {
public:
    static constexpr qint64 kFirstDelayMs = 1000;
    static constexpr qint64 kLongestDelayMs = 60000;
    // Each end remembered this long doubles the delay.
    static constexpr qint64 kMemoryMs = 10 * 60000;
    static constexpr qint64 kWindowMs = 60000;
    // This many ends within kWindowMs: no more restarts.
    static constexpr int kMostEndsPerWindow = 4;

    RendererRestartPolicy(Clock &clock, Scheduler &scheduler);
    ~RendererRestartPolicy();
    RendererRestartPolicy(const RendererRestartPolicy &) = delete;
    RendererRestartPolicy &operator=(const RendererRestartPolicy &) = delete;

    // The render process ended: restart runs after the next delay. False, and nothing scheduled,
    // when the page has ended too often.
    bool processEnded(std::function<void()> restart);
    // Forgets earlier ends and cancels a pending restart, as for a fresh start of the page.
    void reset();
    bool restartPending() const { return m_pending != 0; }
    // The delay before the next restart, were the process to end now.
    qint64 nextDelayMs() const;

private:
    void forgetOldEnds();

    Clock &m_clock;
    Scheduler &m_scheduler;
    QList<qint64> m_ends; // monotonic times of the ends still remembered
    Scheduler::TaskId m_pending = 0;
};
