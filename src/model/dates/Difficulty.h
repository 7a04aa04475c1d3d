#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The difficulty of a venue and of its mini-games.
QOVA_ENUM(Difficulty, Unknown = 0, Easy = 1, Medium = 2, Hard = 3)

} // namespace QOVA::Model
