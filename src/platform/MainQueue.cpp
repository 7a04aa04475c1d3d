#include "platform/MainQueue.h"

#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "platform/Log.h"

namespace Platform {
namespace {
std::mutex g_mutex;
std::deque<MainQueue::Callback> g_queue;
} // namespace

void MainQueue::Post(Callback callback) {
    if (!callback) return;
    std::lock_guard lock(g_mutex);
    g_queue.push_back(std::move(callback));
}

std::size_t MainQueue::Drain() {
    std::deque<Callback> batch;
    {
        std::lock_guard lock(g_mutex);
        batch.swap(g_queue);
    }
    std::size_t ran = 0;
    for (auto& callback : batch) {
        // One faulty callback must not take the rest of the frame's work with it.
        try {
            callback();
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
    std::lock_guard lock(g_mutex);
    return g_queue.size();
}

void MainQueue::Clear() {
    std::lock_guard lock(g_mutex);
    g_queue.clear();
}

} // namespace Platform
