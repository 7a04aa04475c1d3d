#pragma once
#include <functional>

#include "core/helpers/AutoSingletonBehaviour.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

namespace QOVA {

// The shared, persistent host of timed calls: code without a component of its own, or whose waits
// must outlive its screen, runs them here. Each call has a routine form (build the wait, to run or
// await inside another routine) and a start form (run it on the runner, made on first use).
class TimedCallRunner : public AutoSingletonBehaviour<TimedCallRunner> {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // Scaled seconds (0 or less still waits one frame), then the action when there is one.
    static Engine::Routine AfterSeconds(float seconds, Action action);
    static Engine::RoutineHandle StartAfterSeconds(float seconds, Action action);
    // Real seconds (counted on the runner), then the action when there is one.
    static Engine::Routine AfterRealSeconds(float seconds, Action action);
    static Engine::RoutineHandle StartAfterRealSeconds(float seconds, Action action);
    // Summed scaled frame times, then the action when there is one.
    static Engine::Routine AfterGameSeconds(float seconds, Action action);
    static Engine::RoutineHandle StartAfterGameSeconds(float seconds, Action action);

    static Engine::Routine WaitForRealSecondsRoutine(float seconds);
    static Engine::RoutineHandle WaitForRealSeconds(float seconds);
    static Engine::Routine WaitForGameSecondsRoutine(float seconds);
    static Engine::RoutineHandle WaitForGameSeconds(float seconds);

    static Engine::Routine OnNextFrame(Action action);
    static Engine::RoutineHandle StartOnNextFrame(Action action);
    // count ends of frame (the first is this frame's), then one fixed step; 0 or less: the fixed step only.
    static Engine::Routine WaitForNextFrames(int count, Action action);
    static Engine::RoutineHandle StartWaitForNextFrames(int count, Action action);
    static Engine::RoutineHandle StartWaitForNextFrame(Action action) {
        return StartWaitForNextFrames(1, std::move(action));
    }
    // count fixed steps; 0 or less calls the action inside the start call.
    static Engine::Routine WaitForFixedUpdates(int count, Action action);
    static Engine::RoutineHandle StartWaitForFixedUpdates(int count, Action action);
    static Engine::RoutineHandle StartWaitForFixedUpdate(Action action) {
        return StartWaitForFixedUpdates(1, std::move(action));
    }
    // The condition is tested at once and then once a frame; the first time it holds, the action runs.
    static Engine::Routine WhenTrue(Condition condition, Action action);
    static Engine::RoutineHandle StartWhenTrue(Condition condition, Action action);
    static Engine::Routine UntilTrue(Condition condition);
    // The end of this frame, then the next fixed step (the next end of frame while time stands still).
    static Engine::Routine WaitForNextFrame();

    // Any component with IsPlaying(); a destroyed one counts as not playing.
    template <class Animation>
    static Engine::Routine WhenNotAnimating(Animation* animation, Action action) {
        return WhenTrue(NotPlaying(animation), std::move(action));
    }
    template <class Animation>
    static Engine::RoutineHandle StartWhenNotAnimating(Animation* animation, Action action) {
        if (!action) return MissingAction("StartWhenNotAnimating");
        return Start(WhenNotAnimating(animation, std::move(action)));
    }
    template <class Animation>
    static Engine::Routine WhileAnimating(Animation* animation) {
        return UntilTrue(NotPlaying(animation));
    }
    template <class Animation>
    static Engine::RoutineHandle StartWhileAnimating(Animation* animation) {
        return Start(WhileAnimating(animation));
    }

    // Stops every routine on the runner, whoever started it.
    static void StopAll();

private:
    static Engine::RoutineHandle Start(Engine::Routine routine);
    static Engine::RoutineHandle MissingAction(const char* call);
    template <class Animation>
    static Condition NotPlaying(Animation* animation) {
        Engine::ObjectRef<Animation> ref(animation);
        return [ref] { return !ref || !ref->IsPlaying(); };
    }
};

} // namespace QOVA
