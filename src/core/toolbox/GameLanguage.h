#pragma once
#include "platform/EnumInfo.h"

namespace QOVA::Model {

// The languages the game is translated into. Lives beside the device-language helper,
// which the model and the shell both read it through.
QOVA_ENUM(GameLanguage, English = 0, French = 1, German = 2, Italian = 3, Spanish = 4)

} // namespace QOVA::Model
