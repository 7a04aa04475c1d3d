#pragma once
#include <optional>

#include "platform/Math.h"

namespace Engine::UI {

// The part of the screen not covered by notches or rounded corners, in screen pixels (origin
// lower-left): the whole window on desktop. Tests and device code may set it.
class SafeArea {
public:
    static Platform::Rect Get();
    static void SetOverride(std::optional<Platform::Rect> area);
};

} // namespace Engine::UI
