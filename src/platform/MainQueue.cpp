#include "platform/MainQueue.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/Log.h"
#include "platform/Workers.h"

namespace Platform {

struct MainQueue::Place {
    Callback callback;
    // Set once the callback is in place, so the main thread can look without taking the lock.
    std::atomic<bool> filled = false;
};

namespace {
struct Entry {
    MainQueue::Callback callback;
    MainQueue::Reservation place; // set for a kept place
};

struct State {
    std::mutex mutex;
    std::condition_variable filled;
    std::deque<Entry> queue;
};
// Never destroyed: a worker may still fill a place while the program's statics go.
State& TheState() {
    static State* state = new State();
    return *state;
}

// The callback of an entry, waiting for a kept place to be filled. While it waits, the main thread
// runs queued worker jobs itself: cheaper than sleeping and being woken for each one.
MainQueue::Callback Take(Entry& entry) {
    if (!entry.place) return std::move(entry.callback);
    auto& place = *entry.place;
    while (!place.filled.load(std::memory_order_acquire))
        if (!Workers::RunOneQueued()) break;
    if (!place.filled.load(std::memory_order_acquire)) {
        std::unique_lock lock(TheState().mutex);
        TheState().filled.wait(lock, [&] { return place.filled.load(std::memory_order_acquire); });
    }
    return std::move(place.callback);
}
} // namespace

void MainQueue::Post(Callback callback) {
    if (!callback) return;
    std::lock_guard lock(TheState().mutex);
    TheState().queue.push_back({std::move(callback), nullptr});
}

MainQueue::Reservation MainQueue::Reserve() {
    auto place = std::make_shared<Place>();
    std::lock_guard lock(TheState().mutex);
    TheState().queue.push_back({nullptr, place});
    return place;
}

void MainQueue::Fill(const Reservation& place, Callback callback) {
    if (!place) return;
    {
        // Under the lock, so a drain that has just found the place empty is already waiting.
        std::lock_guard lock(TheState().mutex);
        if (place->filled.load(std::memory_order_relaxed)) return;
        place->callback = std::move(callback);
        place->filled.store(true, std::memory_order_release);
    }
    TheState().filled.notify_all();
}

std::size_t MainQueue::Drain() {
    std::deque<Entry> batch;
    {
        std::lock_guard lock(TheState().mutex);
        batch.swap(TheState().queue);
    }
    std::size_t ran = 0;
    for (auto& entry : batch) {
        Callback callback = Take(entry);
        // One faulty callback must not take the rest of the frame's work with it.
        try {
            if (callback) callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Main queue callback failed: ") + e.what());
        } catch (...) {
            Log::Error("Main queue callback failed");
        }
        ++ran;
    }
    return ran;
}

std::size_t MainQueue::DrainAll(int maxRounds) {
    std::size_t total = 0;
    for (int round = 0; round < maxRounds && PendingCount() > 0; ++round) total += Drain();
    return total;
}

std::size_t MainQueue::PendingCount() {
    std::lock_guard lock(TheState().mutex);
    return TheState().queue.size();
}

void MainQueue::Clear() {
    std::deque<Entry> dropped;
    {
        std::lock_guard lock(TheState().mutex);
        dropped.swap(TheState().queue);
    }
    // Destroyed outside the lock: a callback's captures may post or clear in their destructors.
}

} // namespace Platform
