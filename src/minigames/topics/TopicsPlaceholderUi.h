#pragma once
#include <string>

#include "engine/EngineMath.h"
#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UICheatButton;
class UIImage;
class BelvyMessageTitle;
class BelvyMessageMultilineTitle;

// The placeholder pieces the topic pickers and the wheel are built from: plain rectangles,
// labels, framed buttons and price buttons, and the conversation icons drawn as captioned caps.
namespace TopicsUi {
using Engine::GameObject;
using Vec2 = Platform::Vector2;

Engine::UI::RectTransform* Rect(GameObject* parent, const std::string& name, Vec2 position, Vec2 size);
Engine::UI::Label* Text(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                        Engine::Color colour, bool bold = false);
Engine::UI::Image* Panel(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Engine::Color colour);
// A framed button with a centred caption; `withIcon` adds an icon image left of the caption.
UIButton* Button(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Engine::Color fill,
                 Engine::Color edge, bool withIcon = false);
// A button with a coin price tag at its top right.
UICheatButton* PriceButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size,
                           const std::string& caption, Engine::Color fill);
BelvyMessageTitle* Title(GameObject* parent, const std::string& name, Vec2 position);
BelvyMessageMultilineTitle* MultilineTitle(GameObject* parent, const std::string& name, Vec2 position);

// A white disc, tinted by the image that shows it.
Engine::SpritePtr CircleSprite();

// The atlas the conversation icons are registered in (both naming sets); registered on first use.
const std::string& IconAtlas();
void EnsureIcons();
UIImage* Icon(GameObject* parent, const std::string& name, Vec2 position, Vec2 size);
} // namespace TopicsUi

} // namespace QOVA
