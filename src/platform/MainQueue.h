#pragma once
#include <cstddef>
#include <functional>

namespace Platform {

// Work handed back to the main thread. Anything may post (workers included); the frame loop
// drains once per frame, and engine-free code and tests drain it themselves.
class MainQueue {
public:
    using Callback = std::function<void()>;

    static void Post(Callback callback);
    // Runs every callback queued before this call, in order; ones posted meanwhile wait for the next drain.
    // Returns how many ran.
    static std::size_t Drain();
    // Drains until nothing is left or maxRounds drains have run; returns the callbacks run.
    static std::size_t DrainAll(int maxRounds = 1000);
    static std::size_t PendingCount();
    // Drops everything queued (tests start from a clean queue).
    static void Clear();
};

} // namespace Platform
