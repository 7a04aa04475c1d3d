#pragma once
#include <functional>

namespace Platform {

// A few threads for work that needs nothing of the main thread, such as reading and decoding
// files. A job must not touch scenes, the log or anything else the main thread owns: its result
// goes back through a place kept in the main queue (MainQueue::Reserve).
class Workers {
public:
    using Job = std::function<void()>;

    // Runs the job on a worker, or at once on the calling thread when there are none.
    static void Run(Job job);
    // Runs one queued job on the calling thread, if there is one: a thread waiting for a job's result
    // helps instead of sleeping. Returns whether it ran one.
    static bool RunOneQueued();
    // How many workers take jobs (0: every job runs at once on the calling thread).
    static int Count();
    // Sets the number of workers for the jobs from now on; jobs already queued finish first.
    static void SetCount(int count);

    // While one lives, the jobs this thread hands to Run wait, and all go to the workers at once when the
    // outermost ends: starting many jobs one by one would wake the workers for each and contend with
    // them for every hand-over. Without workers the jobs still run at once.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };
};

} // namespace Platform
