/*
 * The Clock that reads the real system time; instance() returns one shared object.
 */
#pragma once

#include "platform/time/Clock.h"

class SystemClock final : public Clock {
public:
    static SystemClock &instance();
    qint64 nowMs() const override;
    qint64 monotonicMs() const override;
};
