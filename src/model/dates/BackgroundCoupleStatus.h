#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Whether a couple dining in the background is still there.
QOVA_ENUM(BackgroundCoupleStatus, None = 0, Present = 1, HasLeft = 2)

} // namespace QOVA::Model
