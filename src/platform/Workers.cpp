#include "platform/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Platform {
namespace {

// Start-up reads about a hundred small files at once. The main thread helps while it waits and then
// takes the results one by one, so past two workers it is the main thread that sets the pace and
// more threads only add waking and sleeping.
constexpr int MaxDefaultWorkers = 2;

class Pool {
public:
    Pool() { Start(DefaultCount()); }

    void Run(Workers::Job job) {
        {
            std::lock_guard lock(_mutex);
            if (!_threads.empty()) {
                if (t_batchDepth > 0) {
                    t_held.push_back(std::move(job));
                    return;
                }
                _jobs.push_back(std::move(job));
                _wake.notify_one();
                return;
            }
        }
        RunGuarded(job);
    }

    // Hands the jobs a batch held back to the workers in one go.
    void Release() {
        if (t_held.empty()) return;
        std::vector<Workers::Job> held;
        held.swap(t_held);
        bool noWorkers = false;
        {
            std::lock_guard lock(_mutex);
            for (auto& job : held) _jobs.push_back(std::move(job));
            noWorkers = _threads.empty();
            if (!noWorkers) _wake.notify_all();
        }
        // The workers went meanwhile: the jobs run here.
        if (noWorkers)
            while (RunOneQueued()) {
            }
    }

    static thread_local int t_batchDepth;
    static thread_local std::vector<Workers::Job> t_held;

    bool RunOneQueued() {
        // A thread that waits inside its own batch lets its jobs go rather than wait for ever.
        if (!t_held.empty()) Release();
        Workers::Job job;
        {
            std::lock_guard lock(_mutex);
            if (_jobs.empty()) return false;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        RunGuarded(job);
        return true;
    }

    int Count() {
        std::lock_guard lock(_mutex);
        return static_cast<int>(_threads.size());
    }

    void SetCount(int count) {
        std::lock_guard change(_changeMutex);
        Stop();
        Start(std::max(count, 0));
    }

private:
    static int DefaultCount() { return std::clamp(UsableCores() - 1, 0, MaxDefaultWorkers); }

    // The cores this process may run on: a process held to one core gains nothing from workers and
    // loses a thread switch on every hand-over.
    static int UsableCores() {
#if defined(__linux__)
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
#endif
        return static_cast<int>(std::thread::hardware_concurrency());
    }

    static void RunGuarded(Workers::Job& job) {
        // A job reports its own failures; one that throws must not end the worker.
        try {
            if (job) job();
        } catch (...) {
        }
    }

    void Start(int count) {
        std::lock_guard lock(_mutex);
        _stopping = false;
        for (int i = 0; i < count; ++i) _threads.emplace_back([this] { Work(); });
    }

    // Lets the queued jobs finish, then ends the threads.
    void Stop() {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(_mutex);
            _stopping = true;
            threads.swap(_threads);
        }
        _wake.notify_all();
        for (auto& thread : threads) thread.join();
    }

    void Work() {
        while (true) {
            Workers::Job job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_jobs.empty()) {
                    // A job may have left an SDL error in this thread's storage, which SDL frees
                    // only for the threads it made.
                    SDL_TLSCleanup();
                    return;
                }
                job = std::move(_jobs.front());
                _jobs.pop_front();
            }
            RunGuarded(job);
        }
    }

    std::mutex _changeMutex;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Workers::Job> _jobs;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

thread_local int Pool::t_batchDepth = 0;
thread_local std::vector<Workers::Job> Pool::t_held;

// Never destroyed: a worker may still be waiting for a job while the program's statics go.
Pool& ThePool() {
    static Pool* pool = new Pool();
    return *pool;
}

} // namespace

void Workers::Run(Job job) { ThePool().Run(std::move(job)); }
bool Workers::RunOneQueued() { return ThePool().RunOneQueued(); }
int Workers::Count() { return ThePool().Count(); }
void Workers::SetCount(int count) { ThePool().SetCount(count); }

Workers::Batch::Batch() { ++Pool::t_batchDepth; }
Workers::Batch::~Batch() {
    if (--Pool::t_batchDepth == 0) ThePool().Release();
}

} // namespace Platform
