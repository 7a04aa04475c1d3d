/*
 * Builds the wait objects a routine can await; awaiting one hands the suspended routine to the
 * scheduler together with the wait's kind, amount and condition.
 */
#include "engine/Wait.h"

#include "engine/RoutineScheduler.h"

namespace Engine {

// Only reads the stored members, so one wait object can be awaited repeatedly. A zero wait comes
// through here too, because await_ready is false.
void WaitFor::await_suspend(Routine::Handle h) const {
    RoutineScheduler::Register(h.promise().task, h, _kind, _amount, _condition);
}

namespace Wait {
WaitFor Seconds(double seconds) { return WaitFor(WaitKind::Seconds, seconds); }
WaitFor RealSeconds(double seconds) { return WaitFor(WaitKind::RealSeconds, seconds); }
WaitFor Until(std::function<bool()> condition) { return WaitFor(WaitKind::Until, 0, std::move(condition)); }
WaitFor While(std::function<bool()> condition) { return WaitFor(WaitKind::While, 0, std::move(condition)); }
WaitFor NextFrame() { return WaitFor(WaitKind::NextFrame); }
WaitFor Frames(int count) { return WaitFor(WaitKind::Frames, count); }
WaitFor EndOfFrame() { return WaitFor(WaitKind::EndOfFrame); }
WaitFor FixedStep() { return WaitFor(WaitKind::FixedStep); }
} // namespace Wait

} // namespace Engine
