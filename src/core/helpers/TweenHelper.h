#pragma once
#include "engine/tween/Tween.h"
#include "platform/Math.h"

namespace Engine {
class Component;
}

namespace QOVA {

// Tween shortcuts for interface rectangles and texts. The rectangle is any component with an
// anchored position (Engine::ITweenAnchoredPositionTarget), the text any component with a colour
// (Engine::ITweenColorTarget); the tween runs on that component's object.
class TweenHelper {
public:
    // Puts the rectangle at `from` at once, then moves its anchored position to `to`.
    static Engine::TweenPtr TweenAnchoredPosition(Engine::Component* rectangle, Platform::Vector2 from,
                                                  Platform::Vector2 to, float time);
    // From the text's current alpha to `alpha`.
    static Engine::TweenPtr TweenTextAlpha(Engine::Component* text, float alpha, float time);
};

} // namespace QOVA
