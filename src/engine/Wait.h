#pragma once
#include <coroutine>
#include <functional>

#include "engine/Routine.h"

namespace Engine {

// What a routine waits for. Build with the Wait:: functions; a wait object may be kept and awaited
// again (each await starts afresh).
class WaitFor {
public:
    WaitFor(WaitKind kind, double amount = 0, std::function<bool()> condition = {})
        : _kind(kind), _amount(amount), _condition(std::move(condition)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}

private:
    WaitKind _kind;
    double _amount;
    std::function<bool()> _condition;
};

namespace Wait {
// Scaled seconds; stands still at time scale 0. Zero or less waits one frame.
WaitFor Seconds(double seconds);
// Real seconds, whatever the time scale.
WaitFor RealSeconds(double seconds);
// Tested once a frame (after the updates), from the next frame on.
WaitFor Until(std::function<bool()> condition);
WaitFor While(std::function<bool()> condition);
// Resumes after the updates of the next frame.
WaitFor NextFrame();
// n frames (1 or less is the next frame).
WaitFor Frames(int count);
// After the current frame has been drawn.
WaitFor EndOfFrame();
// After the next fixed step (none run at time scale 0).
WaitFor FixedStep();
} // namespace Wait

} // namespace Engine
