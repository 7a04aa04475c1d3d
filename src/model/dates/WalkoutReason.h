#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Why the candidate walked out.
QOVA_ENUM(WalkoutReason, NotApplicable = 0, ClientLate = 1, TooManyStrikes = 2)

} // namespace QOVA::Model
