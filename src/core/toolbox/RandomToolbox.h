#pragma once
#include <cstdint>
#include <string_view>

#include "platform/Math.h"

namespace VXToolbox {

class RandomGenerator;

// Passed as isDeterministic: the draw comes from the seeded sequence.
inline constexpr bool Deterministic = true;

// Seeded draws over the shared generator. Every draw takes an isDeterministic flag: a
// deterministic draw first counts one event and re-seeds from BaseSeed + DeterministicEventCount,
// so the n-th deterministic draw after a reset is the same whatever ordinary draws came between.
class RandomToolbox {
public:
    static std::int32_t BaseSeed();
    static void SetBaseSeed(std::int32_t seed);
    static std::int32_t DeterministicEventCount();
    static void SetDeterministicEventCount(std::int32_t count);
    // BaseSeed + DeterministicEventCount, wrapping.
    static std::int32_t CurrentSeed();

    // A forceSeed of 1 or more is the new base seed, otherwise one is made from the time of day.
    // Returns the base seed.
    static std::int32_t ResetSeed(std::int32_t forceSeed = 0, std::int32_t forceEventCount = 0);
    static void IncrementDeterministicEventCount(bool isDeterministic);

    static float Value(bool isDeterministic = false);
    static Platform::Vector3 onUnitSphere(bool isDeterministic = false);
    static float NormalRange(bool isDeterministic = false);
    static float Range(float min, float max, bool isDeterministic = false);
    static std::int32_t Range(std::int32_t min, std::int32_t max, bool isDeterministic = false);
    static std::int32_t Next(std::int32_t max, bool isDeterministic = false);
    static float Next(float max, bool isDeterministic = false);
    static bool RandomBool(bool isDeterministic = false);
    static bool ProbabilityCheck(std::int32_t number, std::int32_t total, bool isDeterministic = false);
    static bool ProbabilityCheck(float number, float total, bool isDeterministic = false);
    static Platform::Vector3 Vector3(bool isDeterministic = false);
    static Platform::Vector2 Vector2(bool isDeterministic = false);

    // The seed made from a time of day (milliseconds + seconds * 1000 + minutes * 60000 + hours * 6000000).
    static std::int32_t ClockSeed(int hours, int minutes, int seconds, int milliseconds);
    // Tests: the seed a reset without a forced seed takes in place of the clock's (0: the clock again),
    // so that a fresh game replays exactly.
    static void SetFixedClockSeed(std::int32_t seed);

    // A generator per purpose, for draws that must neither shift the game's replayable sequence nor
    // one another's (blinks and idling, sparkles, sound variations): each is seeded from the seed of
    // the last fresh start and its purpose's name, so the same start draws the same in every stream.
    static RandomGenerator& Stream(std::string_view purpose);
    // Every stream seeded anew from `seed` (a stream asked for later starts from it too).
    static void ReseedStreams(std::int32_t seed);
    // A fresh game's start: ResetSeed(forceSeed, 0) (the clock's seed unless one is forced or fixed)
    // and every stream seeded from that base seed. Returns the base seed.
    static std::int32_t SeedFreshStart(std::int32_t forceSeed = 0);
};

} // namespace VXToolbox
