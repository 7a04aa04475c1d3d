#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
namespace UI {
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;

// Placeholder art of the physics games: white shapes one world unit across, tinted and scaled
// on art children so that the colliders on their parents keep their own sizes.
class PhysicsGameArt {
public:
    static Engine::SpritePtr Square();
    static Engine::SpritePtr Circle();
    static Engine::SpritePtr Ring();

    // A child named `name` drawing `sprite` at `size` world units, centred at `offset`.
    static Engine::SpriteRenderer* AddArt(Engine::GameObject* parent, const std::string& name,
                                          const Engine::SpritePtr& sprite, Platform::Vector2 size,
                                          Platform::Color colour, int order, Platform::Vector2 offset = {});

    // Interface pieces under a 1920x1080 canvas.
    static Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name,
                                           Platform::Vector2 position, Platform::Vector2 size);
    static Engine::UI::Image* Panel(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                    Platform::Vector2 size, Platform::Color colour);
    static Engine::UI::Label* Text(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                   Platform::Vector2 size, float fontSize, Platform::Color colour);
    // A framed button with a bold caption.
    static UIButton* Button(Engine::GameObject* parent, const std::string& name, const std::string& caption,
                            Platform::Vector2 position, Platform::Vector2 size, Platform::Color fill,
                            Platform::Color edge);
    // The hint button with its price tag, in the frame's shape.
    static UIButton* HintButton(Engine::GameObject* parent, Platform::Vector2 position);
};

} // namespace QOVA
