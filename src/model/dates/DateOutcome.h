#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// How a date ended; Unknown while it runs.
QOVA_ENUM(DateOutcome, CandidateWalkout = -3, Dumped = -2, Rejected = -1, Unknown = 0, Success = 1, GreatSuccess = 2,
          SeeAgain = 3)

} // namespace QOVA::Model
