#pragma once
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace Engine {

// Resumes waiting routines at their points of the frame. Driven by the frame loop.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const std::shared_ptr<RoutineTask>& task);
    static void StopAll(Component* owner);

    // Frame loop hooks.
    static void ResumeFrame();      // after Update
    static void ResumeFixedStep();  // after each fixed step
    static void ResumeEndOfFrame(); // after drawing

    // Called by waits when a routine suspends.
    static void Register(RoutineTask* task, std::coroutine_handle<> leaf, WaitKind kind, double amount,
                         std::function<bool()> condition);
    static void RegisterWaiter(RoutineTask* waiter, std::coroutine_handle<> leaf, RoutineTask* target);

    static std::size_t WaitingCount();
    static void Reset(); // drops every queue (engine shutdown)

private:
    static void Resume(const std::shared_ptr<RoutineTask>& task);
    static void Finish(const std::shared_ptr<RoutineTask>& task);
    static void Release(const std::shared_ptr<RoutineTask>& task);
    static void DetachFromOwner(RoutineTask& task);
};

} // namespace Engine
