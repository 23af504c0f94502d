/*
 * Tests DarkModeManager against a fake AppearanceSource whose answer emits darkModeRead. Callbacks
 * are registered per owner with excuteLight and run on the event loop rather than inside the
 * registering call. Each change of value runs one callback per registration, repeated equal values
 * produce nothing, and destroying an owner ends its registration. The last test checks that a
 * change set from another thread is delivered on the manager's thread.
 */
#include "app/DarkModeManager.h"
#include "Wait.h"
#include "platform/appearance/AppearanceSource.h"

#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {
// Counts reads and records the subscription so the tests can check that fetch and monitor each
// reach the source.
class FakeAppearanceSource final : public AppearanceSource {
public:
    int reads = 0;
    bool subscribed = false;
    void read() override { ++reads; }
    void subscribe() override { subscribed = true; }
    void answer(bool dark) { emit darkModeRead(dark); }
};

struct Recorder {
    QStringList calls;
    // The callbacks append the tag and the mode, marking a null owner separately so that a call
    // made without its owner would show up.
    DarkModeManager::AppearanceCallback light(const QString &tag) {
        return [this, tag](QObject *owner) { calls.append(tag + (owner ? ":light" : ":light(no owner)")); };
    }
    DarkModeManager::AppearanceCallback dark(const QString &tag) {
        return [this, tag](QObject *owner) { calls.append(tag + (owner ? ":dark" : ":dark(no owner)")); };
    }
};
} // namespace

TEST(DarkModeManager, CallsEachRegistrationOncePerChangeOnTheEventLoop) {
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    manager.fetch();
    manager.monitor();
    EXPECT_EQ(source.reads, 1);
    EXPECT_TRUE(source.subscribed);

    QObject window;
    Recorder recorder;
    manager.excuteLight(&window, recorder.light("a"), recorder.dark("a"));
    // b has no light callback, so the initial light value skips it; b still runs on the later dark
    // change.
    manager.excuteLight(&window, {}, recorder.dark("b")); // no light callback: skipped
    EXPECT_TRUE(recorder.calls.isEmpty()) << "the first value also arrives later";
    ASSERT_TRUE(waitUntil([&] { return !recorder.calls.isEmpty(); }));
    // Processing events once more flushes any further queued calls, so the check sees every call
    // made.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.calls, QStringList{"a:light"});

    source.answer(true);
    source.answer(true);
    source.answer(false);
    source.answer(false);
    // Four answers make two real changes. a runs for dark and then light, b runs only for dark,
    // and the duplicate answers add nothing.
    EXPECT_EQ(recorder.calls, (QStringList{"a:light", "a:dark", "b:dark", "a:light"}));
    EXPECT_FALSE(manager.systemDarkMode());
}

TEST(DarkModeManager, ADestroyedOwnerEndsItsRegistration) {
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    Recorder recorder;
    auto owner = std::make_unique<QObject>();
    manager.excuteLight(owner.get(), recorder.light("gone"), recorder.dark("gone"));
    // The owner is destroyed before any value is delivered, so its callbacks must never run.
    owner.reset(); // before the first value arrives
    QObject stays;
    manager.excuteLight(&stays, recorder.light("stays"), recorder.dark("stays"));
    ASSERT_TRUE(waitUntil([&] { return !recorder.calls.isEmpty(); }));
    source.answer(true);
    EXPECT_EQ(recorder.calls, (QStringList{"stays:light", "stays:dark"}));
}

TEST(DarkModeManager, ChangesFromAnotherThreadArriveOnTheManagersThread) {
    FakeAppearanceSource source;
    DarkModeManager manager(&source);
    Qt::HANDLE calledOn = nullptr;
    QObject owner;
    manager.excuteLight(&owner, {}, [&](QObject *) { calledOn = QThread::currentThreadId(); });
    // setSystemDarkMode is called from a plain std::thread, yet the callback must run on the
    // test's own thread.
    std::thread worker([&] { manager.setSystemDarkMode(true); });
    worker.join();
    ASSERT_TRUE(waitUntil([&] { return calledOn != nullptr; }));
    EXPECT_EQ(calledOn, QThread::currentThreadId());
}
