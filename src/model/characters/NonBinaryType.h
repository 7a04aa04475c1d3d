#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// How a non-binary character presents; None for everyone else.
QOVA_ENUM(NonBinaryType, None = 0, Masculine = 1, Feminine = 2, Unisex = 3)

} // namespace QOVA::Model
