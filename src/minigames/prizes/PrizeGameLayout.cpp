#include "minigames/prizes/PrizeGameLayout.h"

#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"

namespace QOVA {

using Engine::GameObject;

Engine::UI::RectTransform* PrizeGameLayout::Rect(GameObject* parent, const std::string& name,
                                                 Platform::Vector2 position, Platform::Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Label* PrizeGameLayout::Text(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                         Platform::Vector2 size, float fontSize, Platform::Color colour) {
    auto* label = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor(colour);
    label->alignment = Engine::TextAlignment::Center;
    label->raycastTarget = false;
    return label;
}

Engine::UI::Image* PrizeGameLayout::Panel(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                          Platform::Vector2 size, Platform::Color colour) {
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

UIButton* PrizeGameLayout::Button(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                  Platform::Vector2 size, Platform::Color colour, Platform::Color edge,
                                  const std::string& caption, float fontSize) {
    Engine::UI::Image* frame = Panel(parent, name, position, {size.x + 12, size.y + 12}, edge);
    GameObject* object = frame->GetGameObject();
    Panel(object, name + "Face", {0, 0}, size, colour)->raycastTarget = false;
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    auto* label = Text(object, name + "Label", {0, 0}, size, fontSize, {0.1f, 0.1f, 0.15f, 1});
    label->bold = true;
    label->SetText(caption);
    button->SetLabel(label);
    return button;
}

UICheatButton* PrizeGameLayout::CheatButton(GameObject* parent, Platform::Vector2 position) {
    UIButton* hint = Button(parent, "CheatButton", position, {260, 100}, {1, 0.85f, 0.2f, 1}, {0.5f, 0.35f, 0, 1},
                            "Hint");
    auto* cheat = hint->GetGameObject()->AddComponent<UICheatButton>();
    GameObject* tag =
        Panel(hint->GetGameObject(), "PriceTag", {150, 45}, {100, 60}, {0.98f, 0.75f, 0.1f, 1})->GetGameObject();
    cheat->SetCostLabel(Text(tag, "Cost", {0, 0}, {96, 56}, 34, {0.1f, 0.1f, 0.1f, 1}));
    return cheat;
}

UIResultLabel* PrizeGameLayout::ResultLabel(GameObject* parent, Platform::Vector2 position) {
    GameObject* root = Rect(parent, "ResultLabel", position, {900, 240})->GetGameObject();
    auto* result = root->AddComponent<UIResultLabel>();
    auto verdict = [&](const std::string& name, const std::string& caption, Platform::Color fill) {
        Engine::UI::Image* panel = Panel(root, name, {0, 0}, {900, 240}, fill);
        panel->raycastTarget = false;
        GameObject* object = panel->GetGameObject();
        // The message label comes first: the result label writes its text into the first one.
        Text(object, name + "Message", {0, -60}, {880, 100}, 44, {1, 1, 1, 1});
        auto* title = Text(object, name + "Title", {0, 50}, {880, 100}, 84, {1, 1, 1, 1});
        title->bold = true;
        title->outlineWidth = 3;
        title->SetText(caption);
        object->SetActive(false);
        return panel->Rectangle();
    };
    auto* wrong = verdict("Wrong", "Wrong!", {0.75f, 0.15f, 0.2f, 0.92f});
    auto* correct = verdict("Correct", "Correct!", {0.15f, 0.6f, 0.25f, 0.92f});
    result->SetRectangles(wrong, correct);
    root->SetActive(false);
    return result;
}

Engine::SpritePtr PrizeGameLayout::RoundSprite(const std::string& name, const std::string& caption,
                                               Platform::Color fill, Platform::Color text) {
    if (auto existing = Engine::Sprites::Find(name)) return existing;
    auto sprite = Engine::ShapeSprites::Cap(name, caption, Engine::CapShape::Circle, fill, text);
    Engine::Sprites::Register(sprite);
    return sprite;
}

} // namespace QOVA
