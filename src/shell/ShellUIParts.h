/*
 * Builds overlay UI in code from small steps: Child or Stretched makes a named object with a
 * rectangle under a parent, and AddImage or AddLabel then puts a picture or a text on that
 * rectangle's object. Each helper returns the component it added, so the caller can go on setting
 * it up, and nothing is kept here between calls.
 */
#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace QOVA::ShellUIParts {

// A rectangle under the parent, anchored at one point.
inline Engine::UI::RectTransform* Child(Engine::GameObject& parent, const std::string& name, Platform::Vector2 anchor,
                                        Platform::Vector2 position, Platform::Vector2 size) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent.GetTransform());
    auto* rect = go->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// Takes no position or size, since Stretch lays the rectangle out in place of the anchor, position
// and size that Child is given.
inline Engine::UI::RectTransform* Stretched(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject* go = Engine::GameObject::Create(name, &parent.GetTransform());
    auto* rect = go->AddComponent<Engine::UI::RectTransform>();
    rect->Stretch();
    return rect;
}

// Decoration only: it never takes a pointer.
inline Engine::UI::Image* AddImage(Engine::UI::RectTransform* rect, Engine::SpritePtr sprite,
                                   Platform::Color color = Platform::Color::White()) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->sprite = std::move(sprite);
    image->SetColor(color);
    image->raycastTarget = false;
    return image;
}

// Sets the look but no text, which is left to the caller through the returned label. Like an
// image, the label is no raycast target.
inline Engine::UI::Label* AddLabel(Engine::UI::RectTransform* rect, float size, Platform::Color color,
                                   Engine::TextAlignment alignment) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = size;
    label->SetColor(color);
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

} // namespace QOVA::ShellUIParts
