/*
 * Keeps suspended routines in three queues and resumes them when the matching point of the frame
 * comes. A wait calls Register, which records the innermost frame and queues the task; Resume runs
 * it to its next wait, and Finish or Release frees it at the end. Owners and queues share each
 * task, so a stopped one may stay queued until the next pass drops it.
 */
#include "engine/RoutineScheduler.h"

#include <utility>

#include "engine/Component.h"
#include "engine/Time.h"
#include "platform/Log.h"

namespace Engine {
namespace {
using TaskPtr = std::shared_ptr<RoutineTask>;
std::vector<TaskPtr> g_frameQueue;
std::vector<TaskPtr> g_fixedQueue;
std::vector<TaskPtr> g_endOfFrameQueue;

bool Waiting(const TaskPtr& t) { return t && !t->finished && !t->stopped; }

} // namespace

// Removes by moving the last entry into the gap: taking index 1 out of four moves the entry at 3
// to 1 and updates its ownerIndex. The identity check covers a list that StopAll has already
// emptied.
void RoutineScheduler::DetachFromOwner(RoutineTask& task) {
    Component* owner = task.owner;
    if (!owner) return;
    auto& list = owner->_routines;
    std::size_t i = task.ownerIndex;
    if (i < list.size() && list[i].get() == &task) {
        if (i + 1 != list.size()) {
            list[i] = std::move(list.back());
            list[i]->ownerIndex = i;
        }
        list.pop_back();
    }
    task.owner = nullptr;
}

namespace {
bool Ready(RoutineTask& t) {
    switch (t.wait) {
    case WaitKind::NextFrame:
        return true;
    case WaitKind::Frames:
        // Counts down on each call, so it must run once per frame. A wait of 3 registered in frame
        // 10 goes to 2, 1 and 0 and is ready in frame 13.
        return --t.frames <= 0;
    case WaitKind::Seconds:
        return Time::ScaledTime() >= t.until;
    case WaitKind::RealSeconds:
        return Time::UnscaledTime() >= t.until;
    case WaitKind::Until:
        // A missing condition counts as met, so the routine cannot wait forever on it.
        return !t.condition || t.condition();
    case WaitKind::While:
        return !t.condition || !t.condition();
    default:
        return true;
    }
}
} // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.IsValid()) return {};
    auto task = std::make_shared<RoutineTask>();
    Routine::Handle h = routine.Release();
    h.promise().task = task.get();
    task->root = h;
    task->leaf = h;
    task->owner = owner;
    task->ownerIndex = owner->_routines.size();
    owner->_routines.push_back(task);
    // Runs the routine up to its first wait inside this call, so the returned handle may already
    // be done.
    Resume(task);
    return RoutineHandle(task);
}

void RoutineScheduler::Register(RoutineTask* task, std::coroutine_handle<> leaf, WaitKind kind, double amount,
                                std::function<bool()> condition) {
    if (!task) return;
    task->leaf = leaf;
    if (task->stopped) return; // suspends for good; freed when its resume returns
    task->wait = kind;
    task->registeredFrame = Time::FrameCount();
    task->condition = std::move(condition);
    // The queue takes its own share, keeping the task alive even after its owner lets go.
    TaskPtr self = task->shared_from_this();
    switch (kind) {
    case WaitKind::Seconds:
        task->until = Time::ScaledTime() + amount;
        g_frameQueue.push_back(self);
        break;
    case WaitKind::RealSeconds:
        task->until = Time::UnscaledTime() + amount;
        g_frameQueue.push_back(self);
        break;
    case WaitKind::Frames:
        task->frames = static_cast<int>(amount);
        g_frameQueue.push_back(self);
        break;
    case WaitKind::EndOfFrame:
        g_endOfFrameQueue.push_back(self);
        break;
    case WaitKind::FixedStep:
        g_fixedQueue.push_back(self);
        break;
    default:
        g_frameQueue.push_back(self);
        break;
    }
}

// Joins no queue: only the target's Release wakes the waiter.
void RoutineScheduler::RegisterWaiter(RoutineTask* waiter, std::coroutine_handle<> leaf, RoutineTask* target) {
    if (!waiter) return;
    waiter->leaf = leaf;
    if (waiter->stopped) return;
    waiter->wait = WaitKind::Routine;
    target->waiters.push_back(waiter->shared_from_this());
}

void RoutineScheduler::Resume(const TaskPtr& task) {
    // A running routine cannot be resumed again from inside itself.
    if (!Waiting(task) || task->running) return;
    task->wait = WaitKind::None;
    task->condition = nullptr;
    task->running = true;
    task->leaf.resume();
    task->running = false;
    // A routine stopped during its own run could not be freed then, so it is freed now that its
    // frame is suspended.
    if (task->stopped)
        Release(task);
    else if (task->finished)
        Finish(task);
}

void RoutineScheduler::Finish(const TaskPtr& task) {
    DetachFromOwner(*task);
    Release(task);
}

void RoutineScheduler::Release(const TaskPtr& task) {
    if (task->root) {
        auto root = task->root;
        // The handles are cleared before destroy, because destructors of the routine's locals may
        // call back into the scheduler.
        task->root = {};
        task->leaf = {};
        root.destroy();
    }
    // Waiters wake whether the routine finished or was stopped. The list is moved out first, as
    // resumed routines can run any code.
    auto waiters = std::move(task->waiters);
    task->waiters.clear();
    for (auto& w : waiters)
        if (Waiting(w) && w->wait == WaitKind::Routine) Resume(w);
}

void RoutineScheduler::Stop(const TaskPtr& task) {
    if (!Waiting(task)) return;
    task->stopped = true;
    DetachFromOwner(*task);
    if (!task->running) Release(task);
}

// Takes the list away before stopping, because a woken waiter may start a new routine on the same
// owner. That one goes into the fresh list and is not stopped here.
void RoutineScheduler::StopAll(Component* owner) {
    if (!owner) return;
    auto tasks = std::move(owner->_routines);
    owner->_routines.clear();
    for (auto& t : tasks) {
        t->owner = nullptr;
        Stop(t);
    }
}

void RoutineScheduler::ResumeFrame() {
    auto batch = std::move(g_frameQueue);
    g_frameQueue.clear();
    std::vector<TaskPtr> kept;
    const long long frame = Time::FrameCount();
    for (auto& t : batch) {
        if (!Waiting(t)) continue;
        // A wait registered in this frame is held until a later one, and its frame count is not
        // touched.
        if (t->registeredFrame >= frame || !Ready(*t)) {
            kept.push_back(t);
            continue;
        }
        Resume(t);
    }
    // Waits that began during this pass come after the ones still waiting from before.
    kept.insert(kept.end(), g_frameQueue.begin(), g_frameQueue.end());
    g_frameQueue = std::move(kept);
}

// Works on a moved-out batch, so a routine that waits for another fixed step runs once per pass
// instead of looping here.
void RoutineScheduler::ResumeFixedStep() {
    auto batch = std::move(g_fixedQueue);
    g_fixedQueue.clear();
    for (auto& t : batch)
        if (Waiting(t)) Resume(t);
}

void RoutineScheduler::ResumeEndOfFrame() {
    auto batch = std::move(g_endOfFrameQueue);
    g_endOfFrameQueue.clear();
    for (auto& t : batch)
        if (Waiting(t)) Resume(t);
}

// Leaves out routines waiting on another routine, since they sit in no queue.
std::size_t RoutineScheduler::WaitingCount() {
    std::size_t n = 0;
    for (auto* q : {&g_frameQueue, &g_fixedQueue, &g_endOfFrameQueue})
        for (auto& t : *q)
            if (Waiting(t)) ++n;
    return n;
}

void RoutineScheduler::Reset() {
    g_frameQueue.clear();
    g_fixedQueue.clear();
    g_endOfFrameQueue.clear();
}

} // namespace Engine
