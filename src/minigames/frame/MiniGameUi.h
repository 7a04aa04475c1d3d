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

class BackdropPanel;
class UIButton;
class UICheatButton;

// The placeholder pieces the mini-games' screens are built from, on a 1920x1080 canvas: plain
// rectangles, labels, coloured panels, framed buttons with a caption, and the paid hint button.
namespace MiniGameUi {
using Engine::GameObject;
using Platform::Color;
using Platform::Vector2;

inline const Color Ink{0.1f, 0.1f, 0.15f, 1};
inline const Color Paper{0.99f, 0.96f, 0.9f, 1};

Engine::UI::RectTransform* Rect(GameObject* parent, const std::string& name, Vector2 position, Vector2 size);
Engine::UI::Label* Text(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
                        Color colour, Engine::TextAlignment alignment);
// Centred.
Engine::UI::Label* Text(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, float fontSize,
                        Color colour);
Engine::UI::Image* Panel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color colour);
// A see-through panel (a dimming, a tinted board) drawn opaque where only the camera's clear colour lies
// beneath it; see BackdropPanel.
BackdropPanel* SeeThroughPanel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                               Color colour);
// A face inside a darker edge (so outlines tell buttons apart as well as colours) with a bold caption.
UIButton* Button(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color fill, Color edge,
                 const std::string& caption = {}, float fontSize = 52);
// The yellow "Hint" button with its price tag at the top right.
UICheatButton* HintButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size = {360, 110},
                          const std::string& caption = "#minigameHint");
// The pack's picture of that name; where the pack has none, a round sprite with the short caption
// stands in for it (logged). Without a caption, a plain disc of the fill colour.
Engine::SpritePtr RoundSprite(const std::string& name, const std::string& caption, Color fill, Color text);
// A round sprite whose caption is what it shows (a grade, an amount), drawn once under the name.
Engine::SpritePtr CaptionDisc(const std::string& name, const std::string& caption, Color fill, Color text);
} // namespace MiniGameUi

} // namespace QOVA
