#pragma once
#include <string>

#include "engine/EngineMath.h"
#include "engine/render/TextBlock.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Label;
class RectTransform;
} // namespace Engine::UI

namespace QOVA {

class BelvyMessageTitle;
class UIButton;
class UICheatButton;
class UIResultLabel;

// The placeholder interface pieces the timing games build their screens from: flat panels,
// captions, buttons with a dark edge and the shared verdict, hint and title widgets.
class TimingGameLayout {
public:
    static Engine::UI::RectTransform* Rect(Engine::GameObject* parent, const std::string& name,
                                           Platform::Vector2 position, Platform::Vector2 size);
    static Engine::UI::Image* Panel(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                    Platform::Vector2 size, Platform::Color colour);
    static Engine::UI::Label* Text(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                                   Platform::Vector2 size, float fontSize, Platform::Color colour,
                                   Engine::TextAlignment alignment = Engine::TextAlignment::Center);
    static UIButton* Button(Engine::GameObject* parent, const std::string& name, Platform::Vector2 position,
                            Platform::Vector2 size, Platform::Color fill, Platform::Color edge,
                            const std::string& caption, float fontSize = 48);
    // A yellow hint button with its price tag.
    static UICheatButton* CheatButton(Engine::GameObject* parent, Platform::Vector2 position);
    // The Correct / Wrong verdict, hidden.
    static UIResultLabel* ResultLabel(Engine::GameObject* parent, Platform::Vector2 position);
    // The hostess's title banner, hidden.
    static BelvyMessageTitle* Title(Engine::GameObject* parent, Platform::Vector2 position);
};

} // namespace QOVA
