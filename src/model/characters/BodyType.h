#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The body the character rig draws.
QOVA_ENUM(BodyType, Unknown = 0, Masculine = 1, Feminine = 2)

} // namespace QOVA::Model
