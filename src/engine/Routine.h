#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Component;
class Routine;

enum class WaitKind { None, NextFrame, Frames, Seconds, RealSeconds, Until, While, EndOfFrame, FixedStep, Routine };

// One started routine: its coroutine frames and what it waits for.
struct RoutineTask : std::enable_shared_from_this<RoutineTask> {
    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf; // the innermost frame, resumed next
    Component* owner = nullptr;
    std::size_t ownerIndex = 0;
    WaitKind wait = WaitKind::None;
    double until = 0;
    int frames = 0;
    long long registeredFrame = 0;
    std::function<bool()> condition;
    std::vector<std::shared_ptr<RoutineTask>> waiters; // routines waiting for this one to end
    bool running = false;
    bool finished = false;
    bool stopped = false;
};

// A step routine: a C++20 coroutine that awaits Wait::... objects, other routines and handles.
// It does nothing until started with Component::StartRoutine or awaited by a running routine.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> continuation; // the routine awaiting this one, when nested
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = {}; }
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (_handle) _handle.destroy();
            _handle = other._handle;
            other._handle = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool IsValid() const { return static_cast<bool>(_handle); }
    Handle Release() {
        Handle h = _handle;
        _handle = {};
        return h;
    }

    // Awaiting a routine runs it inside the awaiting one, at once, until it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() & { return Awaiter{_handle}; }
    Awaiter operator co_await() && { return Awaiter{_handle}; }

private:
    Handle _handle;
};

// A started routine. Empty handles read as done.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsValid() const { return _task != nullptr; }
    bool IsDone() const { return !_task || _task->finished || _task->stopped; }
    void Stop();
    const std::shared_ptr<RoutineTask>& Task() const { return _task; }
    bool operator==(const RoutineHandle& other) const { return _task == other._task; }

    // Awaiting a handle waits until that routine ends (finished or stopped).
    struct Awaiter {
        std::shared_ptr<RoutineTask> target;
        bool await_ready() const noexcept { return !target || target->finished || target->stopped; }
        void await_suspend(std::coroutine_handle<Routine::promise_type> h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{_task}; }

private:
    std::shared_ptr<RoutineTask> _task;
};

} // namespace Engine
