#pragma once
#include <chrono>
#include <cstdint>

#include "core/toolbox/RandomGenerator.h"

namespace QOVA {

// Blinks, idle variety and prop phases draw from a generator of their own, so looking alive never
// disturbs the game's seeded, replayable draws.
inline VXToolbox::RandomGenerator& CharacterRandom() {
    static VXToolbox::RandomGenerator generator(
        static_cast<std::int32_t>(std::chrono::steady_clock::now().time_since_epoch().count() & 0x7fffffff));
    return generator;
}

} // namespace QOVA
