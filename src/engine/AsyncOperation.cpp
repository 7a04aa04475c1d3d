/*
 * Settles an operation once and reports it both to callbacks and to routines that await it.
 */
#include "engine/AsyncOperation.h"

#include "engine/RoutineScheduler.h"

namespace Engine {

AsyncOperation::AsyncOperation() : _state(std::make_shared<State>()) {}

void AsyncOperation::OnCompleted(Callback callback) const {
    if (!callback) return;
    if (_state->done)
        callback(*this);
    else
        _state->callbacks.push_back(std::move(callback));
}

void AsyncOperation::Complete(bool success, std::string error) const {
    if (_state->done) return;
    _state->done = true;
    *_state->doneFlag = true;
    _state->success = success;
    _state->error = std::move(error);
    // The list is moved out first, so a callback that calls OnCompleted here cannot disturb the
    // loop; done is already set, so the new callback runs at once.
    auto callbacks = std::move(_state->callbacks);
    _state->callbacks.clear();
    for (auto& cb : callbacks) cb(*this);
}

void AsyncOperation::Awaiter::await_suspend(Routine::Handle h) const {
    auto flag = done;
    RoutineScheduler::Register(h.promise().task, h, WaitKind::Until, 0, [flag] { return *flag; });
}

} // namespace Engine
