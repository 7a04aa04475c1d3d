#pragma once
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>

#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"
#include "platform/Clock.h"

namespace QOVATest {

// The seed every test starts from, and the one a fresh game takes in a test instead of the clock's.
inline constexpr std::int32_t KnownSeed = 20261230;

// The random state of a process that has just started with the known seed, without a log line.
inline void StartFromKnownSeed() {
    using VXToolbox::RandomToolbox;
    RandomToolbox::SetFixedClockSeed(KnownSeed);
    RandomToolbox::SetBaseSeed(KnownSeed);
    RandomToolbox::SetDeterministicEventCount(0);
    VXToolbox::RandomGenerator::Shared().InitState(RandomToolbox::CurrentSeed());
    RandomToolbox::ReseedStreams(KnownSeed);
}

// The calendar every test starts from: a summer Monday at ten in the morning (UTC), so that dates,
// counters and "days ago" read the same on every run. It runs with the frames the engine runs, and
// each reading moves it on a millisecond, so that two things stamped one after the other differ.
inline constexpr std::chrono::seconds KnownClock{1781517600}; // 2026-06-15 10:00:00 UTC

inline void StartTheTestClock() {
    const double framesBefore = Platform::Clock::FrameTime();
    auto readings = std::make_shared<std::atomic<long long>>(0);
    Platform::Clock::SetSource([framesBefore, readings] {
        const auto frames = std::chrono::duration<double>(Platform::Clock::FrameTime() - framesBefore);
        return Platform::Clock::TimePoint(KnownClock) +
               std::chrono::duration_cast<Platform::Clock::TimePoint::duration>(frames) +
               std::chrono::milliseconds(readings->fetch_add(1));
    });
}

} // namespace QOVATest
