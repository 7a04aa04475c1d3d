#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
} // namespace Engine

namespace QOVA {

// Placeholder art of the physics games: white shapes one world unit across, tinted and scaled
// on art children so that the colliders on their parents keep their own sizes. Their interface
// pieces come from the mini-games' shared layout kit.
class PhysicsGameArt {
public:
    static Engine::SpritePtr Square();
    static Engine::SpritePtr Circle();
    static Engine::SpritePtr Ring();

    // A child named `name` drawing `sprite` at `size` world units, centred at `offset`.
    static Engine::SpriteRenderer* AddArt(Engine::GameObject* parent, const std::string& name,
                                          const Engine::SpritePtr& sprite, Platform::Vector2 size,
                                          Platform::Color colour, int order, Platform::Vector2 offset = {});
};

} // namespace QOVA
