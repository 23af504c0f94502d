/*
 * Posts work to the main thread through the application object, or to the global thread pool.
 */
#include "engines/EngineThreads.h"

#include <QCoreApplication>
#include <QThreadPool>

void EngineThreads::onMainThread(const std::weak_ptr<int> &alive, std::function<void()> fn) {
    QCoreApplication *app = QCoreApplication::instance();
    // Without an application object, fn is dropped and never runs.
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [alive, fn = std::move(fn)] {
            if (alive.lock())
                fn();
        },
        Qt::QueuedConnection);
}

void EngineThreads::runOnPool(std::function<void()> task) {
    QThreadPool::globalInstance()->start(std::move(task));
}
