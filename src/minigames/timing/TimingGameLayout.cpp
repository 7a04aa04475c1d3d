#include "minigames/timing/TimingGameLayout.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UIButton.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UIWidgetTemplates.h"

namespace QOVA {

using Engine::GameObject;

Engine::UI::RectTransform* TimingGameLayout::Rect(GameObject* parent, const std::string& name,
                                                  Platform::Vector2 position, Platform::Vector2 size) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    auto* rect = object->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

Engine::UI::Image* TimingGameLayout::Panel(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                           Platform::Vector2 size, Platform::Color colour) {
    auto* image = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    return image;
}

Engine::UI::Label* TimingGameLayout::Text(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                          Platform::Vector2 size, float fontSize, Platform::Color colour,
                                          Engine::TextAlignment alignment) {
    auto* label = Rect(parent, name, position, size)->GetGameObject()->AddComponent<Engine::UI::Label>();
    label->fontSize = fontSize;
    label->SetColor(colour);
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

UIButton* TimingGameLayout::Button(GameObject* parent, const std::string& name, Platform::Vector2 position,
                                   Platform::Vector2 size, Platform::Color fill, Platform::Color edge,
                                   const std::string& caption, float fontSize) {
    // The dark edge tells the buttons' outlines apart as well as their colours.
    Engine::UI::Image* frame = Panel(parent, name, position, {size.x + 12, size.y + 12}, edge);
    GameObject* object = frame->GetGameObject();
    Panel(object, name + "Face", {0, 0}, size, fill)->raycastTarget = false;
    object->AddComponent<Engine::UI::Button>();
    auto* button = object->AddComponent<UIButton>();
    auto* label = Text(object, name + "Label", {0, 0}, size, fontSize, {0.1f, 0.1f, 0.15f, 1});
    label->bold = true;
    label->SetText(caption);
    button->SetLabel(label);
    return button;
}

UICheatButton* TimingGameLayout::CheatButton(GameObject* parent, Platform::Vector2 position) {
    UIButton* hint = Button(parent, "CheatButton", position, {300, 100}, {1, 0.85f, 0.2f, 1}, {0.5f, 0.35f, 0, 1},
                            "Hint", 44);
    auto* cheat = hint->GetGameObject()->AddComponent<UICheatButton>();
    GameObject* tag =
        Panel(hint->GetGameObject(), "PriceTag", {170, 40}, {100, 64}, {0.98f, 0.75f, 0.1f, 1})->GetGameObject();
    cheat->SetCostLabel(Text(tag, "Cost", {0, 0}, {96, 56}, 34, {0.1f, 0.1f, 0.1f, 1}));
    hint->GetGameObject()->SetActive(false);
    return cheat;
}

UIResultLabel* TimingGameLayout::ResultLabel(GameObject* parent, Platform::Vector2 position) {
    GameObject* root = Rect(parent, "ResultLabel", position, {900, 200})->GetGameObject();
    auto verdict = [&](const std::string& name, const std::string& caption, Platform::Color fill) {
        Engine::UI::Image* panel = Panel(root, name, {0, 0}, {900, 200}, fill);
        auto* label = Text(panel->GetGameObject(), name + "Text", {0, 0}, {860, 180}, 64, {1, 1, 1, 1});
        label->bold = true;
        label->SetText(caption);
        panel->raycastTarget = false;
        panel->GetGameObject()->SetActive(false);
        return panel->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    };
    auto* wrong = verdict("Wrong", "Wrong!", {0.75f, 0.12f, 0.15f, 0.95f});
    auto* correct = verdict("Correct", "Correct!", {0.1f, 0.6f, 0.2f, 0.95f});
    auto* label = root->AddComponent<UIResultLabel>();
    label->SetRectangles(wrong, correct);
    root->SetActive(false);
    return label;
}

BelvyMessageTitle* TimingGameLayout::Title(GameObject* parent, Platform::Vector2 position) {
    GameObject* object = Rect(parent, "BelvyMessageTitle", position, {1200, 160})->GetGameObject();
    BelvyMessageTitle* title = UIWidgetTemplates::BuildBelvyMessageTitle(*object);
    object->SetActive(false);
    return title;
}

} // namespace QOVA
