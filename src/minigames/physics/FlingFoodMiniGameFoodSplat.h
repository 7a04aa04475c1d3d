#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// The splat left on the candidate where the food hit them.
class FlingFoodMiniGameFoodSplat : public Engine::Component {
public:
    static constexpr float GrowSeconds = 0.2f;

    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Engine::SpritePtr> _foodSprites;
    Platform::Vector2 _minMaxLocalPosX{-1, 1};
    Platform::Vector2 _minMaxLocalPosY{-1, 1};

    void Show(Platform::Vector3 impactPosition, Platform::Color colour);

private:
    Platform::Vector3 _fullScale{1, 1, 1};
    bool _scaleKnown = false;
};

} // namespace QOVA
