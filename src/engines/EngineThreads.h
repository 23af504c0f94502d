#pragma once

#include <functional>
#include <memory>

// The thread hops of the engines: audio and recognisers call in on their own threads, while the
// engines' state lives on the main thread.
namespace EngineThreads {

// Runs fn on the main thread later, unless alive has expired by then (the engine has gone).
// Callable from any thread; alive is taken on the main thread when the handler is made.
void onMainThread(const std::weak_ptr<int> &alive, std::function<void()> fn);

void runOnPool(std::function<void()> task);

// Deletes an audio input (or what owns one) on a pool thread: closing the sound server's stream
// waits on the server, which the main thread must not.
template <typename T> void releaseOffMainThread(std::unique_ptr<T> object) {
    if (object)
        runOnPool([raw = object.release()] { delete raw; });
}

} // namespace EngineThreads
