#pragma once
#include "engine/Component.h"

namespace Engine {

// Marks a rig sprite as the shape that clips the sprites masked by it.
class SpriteMask : public Component {};

} // namespace Engine
