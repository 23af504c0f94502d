#pragma once

#include "ManualClock.h"
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <map>
#include <utility>

// Runs scheduled tasks when the test advances time; tasks due at the same moment run in the
// order they were scheduled, and tasks scheduled by a running task run if they fall due too.
class ManualScheduler final : public Scheduler {
public:
    explicit ManualScheduler(ManualClock &clock) : m_clock(clock) {}

    TaskId schedule(qint64 delayMs, std::function<void()> task) override {
        const TaskId id = m_nextId++;
        m_tasks.emplace(std::make_pair(m_clock.nowMs() + std::max<qint64>(0, delayMs), id), std::move(task));
        return id;
    }

    void cancel(TaskId id) override {
        std::erase_if(m_tasks, [id](const auto &entry) { return entry.first.second == id; });
    }

    // Moves the clock forward by ms, running every task that falls due on the way.
    void advance(qint64 ms) {
        const qint64 end = m_clock.nowMs() + ms;
        while (!m_tasks.empty() && m_tasks.begin()->first.first <= end) {
            auto node = m_tasks.extract(m_tasks.begin());
            m_clock.set(node.key().first);
            node.mapped()();
        }
        m_clock.set(end);
    }

    std::size_t pending() const { return m_tasks.size(); }

private:
    ManualClock &m_clock;
    TaskId m_nextId = 1;
    std::map<std::pair<qint64, TaskId>, std::function<void()>> m_tasks;
};
