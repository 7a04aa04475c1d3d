#pragma once
#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"

namespace QOVA {

// Blinks, idle variety and prop phases draw from a stream of their own, so looking alive never
// disturbs the game's replayable draws, and a seeded game still looks alive the same way every run.
inline VXToolbox::RandomGenerator& CharacterRandom() { return VXToolbox::RandomToolbox::Stream("character liveliness"); }

} // namespace QOVA
