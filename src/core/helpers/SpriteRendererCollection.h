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
    // Filled by Collect.

    const std::vector<Engine::SpriteRenderer*>& SpriteRenderers() const { return _spriteRenderers; }
    // Every sprite renderer of the object and all its descendants, inactive ones included.
    void Collect();

private:
    std::vector<Engine::SpriteRenderer*> _spriteRenderers;
};

} // namespace QOVA
