#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <functional>

namespace ThreadHop {

// Runs fn on context's thread: at once when the caller is already there, otherwise queued (and
// dropped if context is gone by then).
inline void runOnThreadOf(QObject *context, std::function<void()> fn) {
    if (!context || QThread::currentThread() == context->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(context, std::move(fn), Qt::QueuedConnection);
}

// Runs fn on the main thread; at once when there is no application (nothing to queue on).
inline void runOnMainThread(std::function<void()> fn) {
    runOnThreadOf(QCoreApplication::instance(), std::move(fn));
}

} // namespace ThreadHop
