#pragma once
#include <functional>
#include <string>

#include <vector>

#include "engine/render/TextBlock.h"
#include "platform/Math.h"

namespace Engine {
class Transform;
namespace UI {
class Button;
class Image;
class Label;
class RectTransform;
} // namespace UI
} // namespace Engine

// The plain panels, labels and buttons of the developer scenes, measured from the top left of
// their parent.
namespace QOVA::Tools::DevWidgets {

inline const Platform::Color Panel{0.12f, 0.13f, 0.18f, 0.94f};
inline const Platform::Color Ink{0.95f, 0.95f, 0.97f, 1};
inline const Platform::Color ButtonFill{0.27f, 0.42f, 0.7f, 1};
inline const Platform::Color Field{1, 1, 1, 1};
inline const Platform::Color FieldInk{0.1f, 0.1f, 0.14f, 1};

Engine::UI::RectTransform* Rect(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h);
Engine::UI::Image* Box(const std::string& name, Engine::Transform* parent, float x, float y, float w, float h,
                       Platform::Color color);
Engine::UI::Label* Text(Engine::Transform* parent, float x, float y, float w, float h, float size, Platform::Color color,
                        Engine::TextAlignment alignment = Engine::TextAlignment::Left);
// A button named after its caption; `captionLabel` receives its label.
Engine::UI::Button* Command(Engine::Transform* parent, float x, float y, float w, float h, const std::string& caption,
                            std::function<void()> action = {}, Engine::UI::Label** captionLabel = nullptr);
// Links the buttons top to bottom for keys and the pad.
void LinkVertically(const std::vector<Engine::UI::Button*>& buttons);

} // namespace QOVA::Tools::DevWidgets
