#pragma once
#include "engine/Component.h"

namespace QOVA {

// Marks a restaurant's background diner, so the venue's colour adjuster tints it.
class BackgroundCharacter : public Engine::Component {};

} // namespace QOVA
