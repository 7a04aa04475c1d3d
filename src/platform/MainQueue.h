#pragma once
#include <cstddef>
#include <functional>
#include <memory>

namespace Platform {

// Work handed back to the main thread. Anything may post (workers included); the frame loop
// drains once per frame, and engine-free code and tests drain it themselves.
class MainQueue {
public:
    using Callback = std::function<void()>;
    struct Place;
    // A place kept in the queue for work that finishes on a worker.
    using Reservation = std::shared_ptr<Place>;

    static void Post(Callback callback);
    // Keeps the next place in the queue for a callback that Fill gives later, from any thread. A drain
    // that reaches the place waits for it, so the callback runs in the order and on the drain it would
    // have had if it had been posted now. Every reservation must be filled.
    static Reservation Reserve();
    static void Fill(const Reservation& place, Callback callback);
    // Runs every callback queued before this call, in order; ones posted meanwhile wait for the next drain.
    // Returns how many ran.
    static std::size_t Drain();
    // Drains until nothing is left or maxRounds drains have run; returns the callbacks run.
    static std::size_t DrainAll(int maxRounds = 1000);
    // Callbacks and kept places not yet run.
    static std::size_t PendingCount();
    // Drops everything queued (tests start from a clean queue); a dropped place may still be filled.
    static void Clear();
};

} // namespace Platform
