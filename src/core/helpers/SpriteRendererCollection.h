#pragma once
#include <vector>

#include "engine/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// A stored list of an object's sprite renderers; code that swaps their materials reads it.
class SpriteRendererCollection : public Engine::Component {
public:
    // Editor field, filled by Collect and stored with the scene.
    std::vector<Engine::SpriteRenderer*> _spriteRenderers;

    const std::vector<Engine::SpriteRenderer*>& SpriteRenderers() const { return _spriteRenderers; }
    // Every sprite renderer of the object and all its descendants, inactive ones included.
    void Collect();
};

} // namespace QOVA
