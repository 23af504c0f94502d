/*
 * Decides whether and when to run a restart callback after a page's render process ended.
 * processEnded drops ends older than kMemoryMs and takes the delay from the ends still remembered.
 * It then records the new end and replaces any pending restart. Once kMostEndsPerWindow ends fall
 * within kWindowMs, it schedules nothing.
 */
#include "assistant/RendererRestartPolicy.h"

#include "platform/time/Clock.h"

#include <algorithm>

RendererRestartPolicy::RendererRestartPolicy(Clock &clock, Scheduler &scheduler)
    : m_clock(clock), m_scheduler(scheduler) {}

RendererRestartPolicy::~RendererRestartPolicy() {
    reset();
}

bool RendererRestartPolicy::processEnded(std::function<void()> restart) {
    forgetOldEnds();
    // The delay is taken before now is appended. With no end remembered it is kFirstDelayMs; with
    // two remembered it is 1000·2·2 = 4000 ms.
    const qint64 delay = nextDelayMs();
    const qint64 now = m_clock.monotonicMs();
    m_ends.append(now);
    if (m_pending) {
        m_scheduler.cancel(m_pending);
        m_pending = 0;
    }
    const auto withinWindow =
        std::count_if(m_ends.begin(), m_ends.end(), [now](qint64 end) { return now - end < kWindowMs; });
    // The count includes the end just appended, so the fourth end within a minute returns false,
    // and a pending restart has already been cancelled by then.
    if (withinWindow >= kMostEndsPerWindow)
        return false;
    m_pending = m_scheduler.schedule(delay, [this, restart = std::move(restart)] {
        m_pending = 0;
        if (restart)
            restart();
    });
    return true;
}

void RendererRestartPolicy::reset() {
    if (m_pending)
        m_scheduler.cancel(m_pending);
    m_pending = 0;
    m_ends.clear();
}

qint64 RendererRestartPolicy::nextDelayMs() const {
    const qint64 now = m_clock.monotonicMs();
    const auto recent =
        std::count_if(m_ends.begin(), m_ends.end(), [now](qint64 end) { return now - end < kMemoryMs; });
    qint64 delay = kFirstDelayMs;
    for (qsizetype i = 0; i < recent && delay < kLongestDelayMs; ++i)
        delay *= 2;
    return std::min(delay, kLongestDelayMs);
}

void RendererRestartPolicy::forgetOldEnds() {
    const qint64 now = m_clock.monotonicMs();
    m_ends.removeIf([now](qint64 end) { return now - end >= kMemoryMs; });
}
