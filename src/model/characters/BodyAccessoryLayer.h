#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Which layer a body accessory is worn on.
QOVA_ENUM(BodyAccessoryLayer, None = 0, Skin = 1, Inner = 2, Outer = 3)

} // namespace QOVA::Model
