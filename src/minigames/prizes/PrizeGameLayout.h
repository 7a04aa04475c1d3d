#pragma once
#include "platform/Math.h"

namespace Engine {
class GameObject;
}

namespace QOVA {

class UIResultLabel;

// Pieces of the prize games' scenes beyond the shared mini-game kit.
class PrizeGameLayout {
public:
    // Hidden until shown; "Correct!" in green or "Wrong!" in red above an optional message.
    static UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position);
};

} // namespace QOVA
