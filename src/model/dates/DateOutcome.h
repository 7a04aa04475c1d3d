#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// How a date ended; Unknown while it runs.
QOVA_ENUM(DateOutcome, CandidateWalkout = -3, Dumped = -2, Rejected = -1, Unknown = 0, Success = 1, GreatSuccess = 2,
          SeeAgain = 3)

// A match ends the stay of both at the agency.
inline bool IsMatch(DateOutcome o) { return o == DateOutcome::Success || o == DateOutcome::GreatSuccess; }

} // namespace QOVA::Model
