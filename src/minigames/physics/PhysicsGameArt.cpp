/*
 * Builds the simple sprites and interface pieces of the physics games in code, so no image assets
 * are loaded here. Sprites are drawn in white and take their colour from the renderer that AddArt
 * puts on a child object. Interface pieces stack up: Rect makes the positioned object, Panel and
 * Text add a graphic to it, Button combines those, and HintButton extends a Button.
 */
#include "minigames/physics/PhysicsGameArt.h"

#include "engine/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"

namespace QOVA {

using Engine::GameObject;

Engine::SpritePtr PhysicsGameArt::Square() {
    return Engine::ShapePainter::Registered("PhysicsGame/Square", 100, 100, {}, [](Engine::ShapePainter& p) {
        p.RoundedRect(0, 0, 100, 100, 6, Platform::Color::White());
    });
}

Engine::SpritePtr PhysicsGameArt::Circle() {
    return Engine::ShapePainter::Registered("PhysicsGame/Circle", 100, 100, {}, [](Engine::ShapePainter& p) {
        // Radius 49 round the centre (50, 50) leaves a margin of one unit inside the 100 by 100
        // picture, from 1 to 99.
        p.Circle(50, 50, 49, Platform::Color::White());
    });
}

Engine::SpritePtr PhysicsGameArt::Ring() {
    return Engine::ShapePainter::Registered("PhysicsGame/Ring", 100, 100, {}, [](Engine::ShapePainter& p) {
        // The sweep from 0 to 360 closes the arc into a ring.
        p.Arc(50, 50, 42, 0, 360, 12, Platform::Color::White());
    });
}

Engine::SpriteRenderer* PhysicsGameArt::AddArt(GameObject* parent, const std::string& name,
                                               const Engine::SpritePtr& sprite, Platform::Vector2 size,
                                               Platform::Color colour, int order, Platform::Vector2 offset) {
    GameObject* art = GameObject::Create(name, &parent->GetTransform());
    art->GetTransform().SetLocalPosition({offset.x, offset.y, 0});
    // Scale stands in for size because the sprites are one world unit across: a size of {2, 0.5}
    // gives art 2 wide and 0.5 high. The parent's own scale still multiplies it.
    art->GetTransform().SetLocalScale({size.x, size.y, 1});
    auto* renderer = art->AddComponent<Engine::SpriteRenderer>(sprite);
    renderer->color = colour;
    renderer->SetSortingOrder(order);
    return renderer;
}

Engine::UI::RectTransform* PhysicsGameArt::Rect(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                                Platform::Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Image* PhysicsGameArt::Panel(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                         Platform::Vector2 size, Platform::Color colour) {
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

Engine::UI::Label* PhysicsGameArt::Text(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                        Platform::Vector2 size, float fontSize, Platform::Color colour) {
    auto* label = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor(colour);
    label->alignment = Engine::TextAlignment::Center;
    // Text lies on top of buttons, so it must not take the pointer hits meant for them.
    label->raycastTarget = false;
    return label;
}

UIButton* PhysicsGameArt::Button(GameObject* parent, const std::string& name, const std::string& caption,
                                 Platform::Vector2 position, Platform::Vector2 size, Platform::Color fill,
                                 Platform::Color edge) {
    // The frame is the root of the button and 12 larger than the face in both directions, which
    // leaves an edge of 6 on every side: a 240x100 face sits in a 252x112 frame.
    Engine::UI::Image* frame = Panel(parent, name, position, {size.x + 12, size.y + 12}, edge);
    GameObject* object = frame->GetGameObject();
    // The face covers nearly the whole frame, so it gives up raycasts and lets hits reach the
    // frame, whose object carries the button components.
    Panel(object, name + "Face", {0, 0}, size, fill)->raycastTarget = false;
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    auto* label = Text(object, name + "Label", {0, 0}, size, 44, {0.1f, 0.1f, 0.15f, 1});
    label->bold = true;
    label->SetText(caption);
    button->SetLabel(label);
    return button;
}

UIButton* PhysicsGameArt::HintButton(GameObject* parent, Platform::Vector2 position) {
    UIButton* hint = Button(parent, "CheatButton", "Hint", position, {240, 100}, {1, 0.85f, 0.2f, 1},
                            {0.5f, 0.35f, 0, 1});
    auto* cheat = hint->GetGameObject()->AddComponent<UICheatButton>();
    // The tag is a child of the button and moves with it. Its centre lies 140 to the right, beyond
    // the frame's half width of 126, so it overhangs the right edge.
    GameObject* tag =
        Panel(hint->GetGameObject(), "PriceTag", {140, 40}, {100, 64}, {0.98f, 0.75f, 0.1f, 1})->GetGameObject();
    cheat->SetCostLabel(Text(tag, "Cost", {0, 0}, {96, 60}, 34, {0.1f, 0.1f, 0.1f, 1}));
    return hint;
}

} // namespace QOVA
