/*
 * Builds waiting routines that end by calling an action, and starts them on one shared runner. The
 * start forms hand a routine to Start, which needs a runner instance and returns an empty handle
 * without one. Waits in real and game seconds are counted frame by frame in a routine of their own
 * on the runner, which the outer routine awaits. StopAll therefore ends those counts as well as
 * the calls themselves.
 */
#include "core/helpers/TimedCallRunner.h"

#include <algorithm>
#include <string>

#include "engine/Time.h"
#include "platform/Log.h"

namespace QOVA {

using Engine::Routine;
using Engine::RoutineHandle;
namespace Wait = Engine::Wait;

RoutineHandle TimedCallRunner::Start(Routine routine) {
    TimedCallRunner* runner = Instance();
    if (!runner) {
        Platform::Log::Warning("TimedCallRunner: the game is not running, so the call was dropped.");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

// Reports the missing action at the start call, since the routine forms would wait and then
// silently do nothing.
RoutineHandle TimedCallRunner::MissingAction(const char* call) {
    Platform::Log::Error(std::string("TimedCallRunner.") + call + " needs an action.");
    return {};
}

// The action is taken by value so that the suspended routine owns it; a reference could dangle
// once the caller returns.
Routine TimedCallRunner::AfterSeconds(float seconds, Action action) {
    co_await Wait::Seconds(seconds);
    if (action) action();
}
RoutineHandle TimedCallRunner::StartAfterSeconds(float seconds, Action action) {
    return Start(AfterSeconds(seconds, std::move(action)));
}

Routine TimedCallRunner::AfterRealSeconds(float seconds, Action action) {
    co_await WaitForRealSeconds(seconds);
    if (action) action();
}
RoutineHandle TimedCallRunner::StartAfterRealSeconds(float seconds, Action action) {
    return Start(AfterRealSeconds(seconds, std::move(action)));
}

Routine TimedCallRunner::AfterGameSeconds(float seconds, Action action) {
    co_await WaitForGameSeconds(seconds);
    if (action) action();
}
RoutineHandle TimedCallRunner::StartAfterGameSeconds(float seconds, Action action) {
    return Start(AfterGameSeconds(seconds, std::move(action)));
}

Routine TimedCallRunner::WaitForRealSecondsRoutine(float seconds) {
    float remaining = seconds;
    // The current frame's time is taken off before the first wait: 0.05 seconds at 0.02 a frame
    // leaves 0.03, 0.01, then -0.01, so it takes three frames. Zero or less finishes without
    // waiting.
    while (remaining > 0) {
        remaining -= Engine::Time::UnscaledDeltaTime();
        co_await Wait::NextFrame();
    }
}
RoutineHandle TimedCallRunner::WaitForRealSeconds(float seconds) { return Start(WaitForRealSecondsRoutine(seconds)); }

Routine TimedCallRunner::WaitForGameSecondsRoutine(float seconds) {
    float duration = std::max(0.0f, seconds);
    float elapsed = 0;
    // Scaled frame times add nothing while the time scale is zero, so the count stands still
    // during a pause.
    while (duration > elapsed) {
        elapsed += Engine::Time::DeltaTime();
        co_await Wait::NextFrame();
    }
}
RoutineHandle TimedCallRunner::WaitForGameSeconds(float seconds) { return Start(WaitForGameSecondsRoutine(seconds)); }

Routine TimedCallRunner::OnNextFrame(Action action) {
    co_await Wait::NextFrame();
    if (action) action();
}
RoutineHandle TimedCallRunner::StartOnNextFrame(Action action) {
    if (!action) return MissingAction("StartOnNextFrame");
    return Start(OnNextFrame(std::move(action)));
}

Routine TimedCallRunner::WaitForNextFrames(int count, Action action) {
    for (int i = 0; i < count; ++i) co_await Wait::EndOfFrame();
    co_await Wait::FixedStep();
    if (action) action();
}
RoutineHandle TimedCallRunner::StartWaitForNextFrames(int count, Action action) {
    if (!action) return MissingAction("StartWaitForNextFrames");
    return Start(WaitForNextFrames(count, std::move(action)));
}

Routine TimedCallRunner::WaitForFixedUpdates(int count, Action action) {
    for (int i = 0; i < count; ++i) co_await Wait::FixedStep();
    if (action) action();
}
RoutineHandle TimedCallRunner::StartWaitForFixedUpdates(int count, Action action) {
    if (!action) return MissingAction("StartWaitForFixedUpdates");
    return Start(WaitForFixedUpdates(count, std::move(action)));
}

// An empty condition counts as already true, so the action runs without a wait.
Routine TimedCallRunner::WhenTrue(Condition condition, Action action) {
    while (condition && !condition()) co_await Wait::NextFrame();
    if (action) action();
}
RoutineHandle TimedCallRunner::StartWhenTrue(Condition condition, Action action) {
    if (!action) return MissingAction("StartWhenTrue");
    return Start(WhenTrue(std::move(condition), std::move(action)));
}

Routine TimedCallRunner::UntilTrue(Condition condition) {
    while (condition && !condition()) co_await Wait::NextFrame();
}

Routine TimedCallRunner::WaitForNextFrame() {
    co_await Wait::EndOfFrame();
    // The time scale is read after the first wait, so a pause that began during the frame is seen
    // and the routine does not go on to wait for a fixed step.
    if (Engine::Time::TimeScale() > 0)
        co_await Wait::FixedStep();
    else
        co_await Wait::EndOfFrame();
}

void TimedCallRunner::StopAll() {
    if (TimedCallRunner* runner = Instance()) runner->StopAllRoutines();
}

} // namespace QOVA
