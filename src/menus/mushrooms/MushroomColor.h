#pragma once
#include "platform/EnumInfo.h"
#include "platform/Math.h"

namespace QOVA {

QOVA_ENUM(MushroomColor, Red = 0, Blue = 1, Green = 2, Purple = 3, Yellow = 4, Pink = 5)

// The tint of each mushroom colour; an unknown value is drawn red.
class MushroomColorHelper {
public:
    static Platform::Color GetColorFromMushroomColor(MushroomColor color);
};

} // namespace QOVA
