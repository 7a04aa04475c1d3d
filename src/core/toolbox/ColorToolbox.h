#pragma once
#include <string_view>

#include "platform/Math.h"

namespace VXToolbox {

class ColorToolbox {
public:
    static Platform::Color WithAlpha(Platform::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

    // "#RRGGBB", "#RRGGBBAA", "#RGB" or "#RGBA" (the '#' may be left out) to a colour with channels
    // in [0, 1]. A text that is not a colour code gives opaque white.
    static Platform::Color HexToColor(std::string_view text);
    static bool TryHexToColor(std::string_view text, Platform::Color& color);
};

} // namespace VXToolbox
