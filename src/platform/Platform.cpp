#include "platform/Platform.h"

#include "platform/time/QtScheduler.h"
#include "platform/time/SystemClock.h"

namespace {
Clock *g_clock = nullptr;
Scheduler *g_scheduler = nullptr;
HidBus *g_hidBus = nullptr;
} // namespace

namespace Platform {
Clock &clock() { return g_clock ? *g_clock : SystemClock::instance(); }
Scheduler &scheduler() { return g_scheduler ? *g_scheduler : QtScheduler::instance(); }
HidBus *hidBus() { return g_hidBus; }

void setClock(Clock *clock) { g_clock = clock; }
void setScheduler(Scheduler *scheduler) { g_scheduler = scheduler; }
void setHidBus(HidBus *bus) { g_hidBus = bus; }
} // namespace Platform
