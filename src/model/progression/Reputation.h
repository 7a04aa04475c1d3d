#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The agency's reputation bands.
QOVA_ENUM(Reputation, Poor = 1, Average = 2, Good = 3, Great = 4, Fabulous = 5)

} // namespace QOVA::Model
