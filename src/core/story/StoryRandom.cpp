#include "core/story/StoryRandom.h"

#include <random>

namespace OrvaData {

// PLACEHOLDER until the shared generator lands; must not be landed.
int StoryRandom::Range(int minInclusive, int maxExclusive)
{
    static std::mt19937 generator(1);
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    return minInclusive + static_cast<int>(generator() % static_cast<unsigned>(maxExclusive - minInclusive));
}

} // namespace OrvaData
