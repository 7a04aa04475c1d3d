#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "platform/Math.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// Gives a prop such as a passing car one colour of its list, drawn uniformly.
class RandomSpriteColor : public Engine::Component {
public:
    bool applyOnAwake = false;
    std::vector<Platform::Color> colors;
    void SetSpriteRenderer(Engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }
    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer.Get(); }

    // An empty list leaves the sprite as it is. A cosmetic draw: not counted as a game event.
    void ApplyRandomColor();

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace QOVA
