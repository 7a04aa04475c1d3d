#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// How the candidate liked the food.
QOVA_ENUM(MenuMiniGameResult, Fail = 0, Medium = 1, Success = 2)

} // namespace QOVA::Model
