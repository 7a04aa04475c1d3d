#pragma once
#include <vector>

#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA::UICoverage {

// Where the object's drawings lie on screen, one rectangle per graphic under it (hidden ones too
// when `includeInactive`), measured at the object's full size whatever its scale shows now.
std::vector<Platform::Rect> DrawnParts(Engine::GameObject& object, bool includeInactive);

// How much (in screen pixels) the rectangles cover of the screen's own texts and controls: what the
// root canvases drawn under `belowOrder` last drew.
float CoveredArea(const std::vector<Platform::Rect>& parts, int belowOrder);
// The same over every root canvas, leaving out what is drawn under `except` (the covering thing itself).
float CoveredAreaExcept(const std::vector<Platform::Rect>& parts, const Engine::GameObject& except);

} // namespace QOVA::UICoverage
