#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Kinds of first discoveries in the mini-games.
QOVA_ENUM(MinigameStatType, None = 0, Knickers = 1, MovieGenres = 2, SpiderOutcomes = 3, Gifts = 4, LostItems = 5,
          FlirtingTechniques = 6, WorstFails = 7)

} // namespace QOVA::Model
