#pragma once
#include "engine/Component.h"

namespace Engine::UI {

// Clips everything under its object to its rectangle; nested masks clip to the overlap.
class RectMask : public Component {};

} // namespace Engine::UI
