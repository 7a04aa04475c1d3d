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

    // The splat's picture, the food shapes it takes one of, and where on the candidate it may land.
    struct Parts {
        Engine::SpriteRenderer* spriteRenderer = nullptr;
        std::vector<Engine::SpritePtr> foodSprites;
        Platform::Vector2 minMaxLocalPosX{-1, 1};
        Platform::Vector2 minMaxLocalPosY{-1, 1};
    };
    void SetParts(const Parts& parts);
    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }
    Platform::Vector2 MinMaxLocalPosX() const { return _minMaxLocalPosX; }
    Platform::Vector2 MinMaxLocalPosY() const { return _minMaxLocalPosY; }

    void Show(Platform::Vector3 impactPosition, Platform::Color colour);

private:
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<Engine::SpritePtr> _foodSprites;
    Platform::Vector2 _minMaxLocalPosX{-1, 1};
    Platform::Vector2 _minMaxLocalPosY{-1, 1};
    Platform::Vector3 _fullScale{1, 1, 1};
    bool _scaleKnown = false;
};

} // namespace QOVA
