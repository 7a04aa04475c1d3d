#pragma once
#include "platform/EnumInfo.h"

namespace QOVA {

// The hostess's expressions.
QOVA_ENUM(BelvyFaceType, Neutral = 0, Positive = 1, SuperPositive = 2, Negative = 3, SuperNegative = 4, Ridiculous = 5,
          NoBelvy = 6)

} // namespace QOVA
