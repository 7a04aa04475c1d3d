#pragma once
#include <string>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {
class GameObject;
namespace UI {
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class UIButton;
class UIImage;
class BelvyMessageTitle;
class BelvyMessageMultilineTitle;

// The topic pickers' and the wheel's own placeholder pieces over the shared mini-game kit: bold
// captions, buttons with a topic icon, the hostess's titles, and the conversation icons drawn as
// captioned caps.
namespace TopicsUi {
using Engine::GameObject;
using Vec2 = Platform::Vector2;

// A centred bold label.
Engine::UI::Label* BoldText(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, float fontSize,
                            Platform::Color colour);
// A framed button with a topic icon at its left and its name beside it.
UIButton* IconButton(GameObject* parent, const std::string& name, Vec2 position, Vec2 size, Platform::Color fill,
                     Platform::Color edge);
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
