#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
enum class TextAlignment;
namespace UI {
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UICheatButton;
class UIResultLabel;

// Placeholder pieces shared by the prize games' scenes: plain rectangles, labels, coloured
// panels and buttons with captions, the hint button and the Correct/Wrong label.
class PrizeGameLayout {
public:
    static Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name,
                                           Platform::Vector2 position, Platform::Vector2 size);
    static Engine::UI::Label* Text(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                   Platform::Vector2 size, float fontSize, Platform::Color colour);
    static Engine::UI::Image* Panel(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                    Platform::Vector2 size, Platform::Color colour);
    // A face inside a darker edge, with a centred caption.
    static UIButton* Button(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                            Platform::Vector2 size, Platform::Color colour, Platform::Color edge,
                            const std::string& caption, float fontSize = 44);
    static UICheatButton* CheatButton(Engine::GameObject* parent, Platform::Vector2 position);
    // Hidden until shown; "Correct!" in green or "Wrong!" in red above an optional message.
    static UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position);
    // A round sprite with a short caption, registered once under the name.
    static Engine::SpritePtr RoundSprite(const std::string& name, const std::string& caption, Platform::Color fill,
                                         Platform::Color text);
};

} // namespace QOVA
