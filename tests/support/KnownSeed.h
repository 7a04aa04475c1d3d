#pragma once
#include <cstdint>

#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"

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

} // namespace QOVATest
