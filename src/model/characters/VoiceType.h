#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// Which voice recordings and text variants a character uses.
QOVA_ENUM(VoiceType, Normal = 0, Posh = 1, Earthy = 2, Trendy = 3, Nerdy = 4)

} // namespace QOVA::Model
