#pragma once

#include <QtGlobal>

// Where the application reads the time. Tests pass a manual clock so that time-driven
// behaviour runs without waiting.
class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the Unix epoch.
    virtual qint64 nowMs() const = 0;
    // Monotonic milliseconds, for measuring intervals.
    virtual qint64 monotonicMs() const = 0;
};
