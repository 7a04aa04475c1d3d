#pragma once

namespace OrvaData {

// The story engine's draws: straight from the process-wide generator, never reseeding it.
class StoryRandom {
public:
    // An integer in [minInclusive, maxExclusive); minInclusive when the two are equal.
    static int Range(int minInclusive, int maxExclusive);
};

} // namespace OrvaData
