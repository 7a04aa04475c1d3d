#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Engine {

// An asynchronous load or unload: done on a later frame, with success or an error text.
// Copies share the same operation. A routine can await it.
class AsyncOperation {
public:
    using Callback = std::function<void(const AsyncOperation&)>;

    AsyncOperation();

    bool IsDone() const { return _state->done; }
    bool Succeeded() const { return _state->done && _state->success; }
    const std::string& Error() const { return _state->error; }
    // The scene name or asset address it is about.
    const std::string& Name() const { return _state->name; }
    float Progress() const { return _state->done ? 1.0f : 0.0f; }

    // Runs when done (at once when already done).
    void OnCompleted(Callback callback) const;
    void Complete(bool success, std::string error = {}) const;
    void SetName(std::string name) const { _state->name = std::move(name); }

    struct Awaiter {
        std::shared_ptr<bool> done;
        bool await_ready() const noexcept { return *done; }
        void await_suspend(Routine::Handle h) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_state->doneFlag}; }

private:
    struct State {
        bool done = false;
        bool success = false;
        std::string error;
        std::string name;
        std::shared_ptr<bool> doneFlag = std::make_shared<bool>(false);
        std::vector<Callback> callbacks;
    };
    std::shared_ptr<State> _state;
};

} // namespace Engine
