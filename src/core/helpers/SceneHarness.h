#pragma once
#include "engine/Component.h"

namespace QOVA {

// Marks the object that holds a scene's camera; canvases look for it once their scene has loaded.
class SceneHarness : public Engine::Component {};

} // namespace QOVA
