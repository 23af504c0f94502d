#pragma once

class Clock;
class Scheduler;
class HidBus;

// The ports main.cpp chose for this run. Shared instances take their collaborators from here;
// classes themselves take them in their constructors, so tests pass fakes directly.
// Unset ports fall back to the real clock and scheduler; the others must be installed first.
namespace Platform {
Clock &clock();
Scheduler &scheduler();
HidBus *hidBus();

void setClock(Clock *clock);
void setScheduler(Scheduler *scheduler);
void setHidBus(HidBus *bus);
} // namespace Platform
