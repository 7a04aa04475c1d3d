/*
 * Forwards a story's draw, bounds unchanged, to the one shared random generator.
 */
#include "core/story/StoryRandom.h"

#include "core/toolbox/RandomGenerator.h"

namespace OrvaData {

int StoryRandom::Range(int minInclusive, int maxExclusive) {
    return VXToolbox::RandomGenerator::Shared().Range(minInclusive, maxExclusive);
}

} // namespace OrvaData
