/*
 * Passes control between nested coroutines: awaiting a child jumps into it, and its end jumps back
 * to the parent or marks the task finished.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/RoutineScheduler.h"
#include "platform/Log.h"

namespace Engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& promise = h.promise();
    if (promise.continuation) return promise.continuation;
    if (promise.task) promise.task->finished = true;
    // Nothing is left to run, so control returns to the scheduler's Resume, which sees finished.
    return std::noop_coroutine();
}

// The exception stops here, so an awaiting parent continues as if the child had ended normally.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("A routine ended with an exception: ") + e.what());
    } catch (...) {
        Platform::Log::Error("A routine ended with an unknown exception.");
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    // Sharing the task lets a wait inside the child suspend the whole chain.
    child.promise().task = parent.promise().task;
    child.promise().continuation = parent;
    return child;
}

void RoutineHandle::Stop() {
    if (_task) RoutineScheduler::Stop(_task);
}

void RoutineHandle::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineScheduler::RegisterWaiter(h.promise().task, h, target.get());
}

} // namespace Engine
