/*
 * Reads wall time from QDateTime and monotonic time from one shared QElapsedTimer.
 */
#include "platform/time/SystemClock.h"

#include <QDateTime>
#include <QElapsedTimer>

SystemClock &SystemClock::instance() {
    static SystemClock clock;
    return clock;
}

qint64 SystemClock::nowMs() const {
    return QDateTime::currentMSecsSinceEpoch();
}

qint64 SystemClock::monotonicMs() const {
    // Started on the first call, so monotonic times count from that moment.
    static const QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed();
}
