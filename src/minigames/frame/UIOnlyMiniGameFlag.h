#pragma once
#include "engine/Component.h"

namespace QOVA {

// On a loaded mini-game's root: the game lives in the restaurant's interface, with no camera.
class UIOnlyMiniGameFlag : public Engine::Component {};

} // namespace QOVA
