#pragma once

#include <QtGlobal>
#include <functional>

// Runs closures later on the main thread. Tests pass a manual scheduler and advance it.
class Scheduler {
public:
    using TaskId = quint64;
    virtual ~Scheduler() = default;
    // Runs task once after delayMs. Returns an id that cancel() accepts; never 0.
    virtual TaskId schedule(qint64 delayMs, std::function<void()> task) = 0;
    // Cancels a pending task; unknown or finished ids are ignored.
    virtual void cancel(TaskId id) = 0;
};
