#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Which side of a couple, if any, is unhappy.
QOVA_ENUM(CoupleRelationshipStatus, Positive = 0, ClientNegative = 1, CandidateNegative = 2, BothNegative = 3)

} // namespace QOVA::Model
