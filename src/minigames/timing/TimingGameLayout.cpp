/*
 * Builds the shared pieces of the timing games' screens as plain object trees and returns the
 * component a game needs to drive them. World blocks hang under a set's root, while the hint,
 * verdict and title go under the object that Canvas returns. Those three are handed back inactive,
 * so the game decides when each appears. The class keeps no state, and each call makes a new
 * object under its parent, which must not be null.
 */
#include "minigames/timing/TimingGameLayout.h"

#include "engine/GameObject.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "minigames/frame/MiniGameUi.h"
#include "ui/BelvyMessageTitle.h"
#include "ui/UICheatButton.h"
#include "ui/UIResultLabel.h"
#include "ui/UIWidgetTemplates.h"
#include "model/text/GameText.h"

namespace QOVA {

using Engine::GameObject;

// The position is local to the parent. The size goes to the sliced renderer and not to the
// transform's scale, so the rounded corners keep their shape on long, thin blocks such as a 14 by
// 1.6 panel.
Engine::SpriteRenderer* TimingGameLayout::Block(GameObject* parent, const std::string& name, Platform::Vector3 position,
                                                Platform::Vector2 size, Platform::Color colour, int sortingOrder) {
    GameObject* object = GameObject::Create(name, &parent->GetTransform());
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(Engine::ShapeSprites::RoundedPanel("TimingBlock", 12, 0));
    renderer->drawMode = Engine::SpriteDrawMode::Sliced;
    renderer->size = size;
    renderer->color = colour;
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

Engine::GameObject* TimingGameLayout::Canvas(Engine::GameObject* parent, const std::string& name) {
    Engine::GameObject* canvasObject = Engine::GameObject::Create(name, &parent->GetTransform());
    auto* canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    // Positions given to the other helpers are in these units, measured from the centre: a hint
    // button at (760, -440), 300 by 100, spans x 610 to 910 and so stays inside the right edge at
    // 960.
    canvas->referenceResolution = {1920, 1080};
    canvas->sortingOrder = 10;
    canvasObject->AddComponent<Engine::UI::RectTransform>();
    return canvasObject;
}

UICheatButton* TimingGameLayout::HintButton(GameObject* parent, Platform::Vector2 position) {
    UICheatButton* hint = MiniGameUi::HintButton(parent, "CheatButton", position, {300, 100});
    hint->GetGameObject()->SetActive(false);
    return hint;
}

UIResultLabel* TimingGameLayout::ResultLabel(GameObject* parent, Platform::Vector2 position, Platform::Vector2 size) {
    GameObject* root = MiniGameUi::Rect(parent, "ResultLabel", position, size)->GetGameObject();
    // Builds one verdict panel with its caption and returns its rectangle. The font follows the
    // height but stops at 64: the default height of 200 would give 90 and is held to 64, while a
    // height of 100 gives 45. Both panels lie at the same spot, so they start hidden and are meant
    // to be shown one at a time.
    auto verdict = [&](const std::string& name, const std::string& caption, Platform::Color fill) {
        Engine::UI::Image* panel = MiniGameUi::Panel(root, name, {0, 0}, size, fill);
        auto* label = MiniGameUi::Text(panel->GetGameObject(), name + "Text", {0, 0}, {size.x - 40, size.y - 20},
                                       std::min(64.0f, size.y * 0.45f), {1, 1, 1, 1});
        label->bold = true;
        label->SetText(caption);
        panel->raycastTarget = false;
        panel->GetGameObject()->SetActive(false);
        return Engine::UI::RectTransform::Of(panel->GetGameObject());
    };
    auto* wrong = verdict("Wrong", Model::GameText::GetString("#minigameResultWrong"), {0.75f, 0.12f, 0.15f, 0.95f});
    auto* correct = verdict("Correct", Model::GameText::GetString("#minigameResultCorrect"), {0.1f, 0.6f, 0.2f, 0.95f});
    auto* label = root->AddComponent<UIResultLabel>();
    // Wrong goes first, correct second. Both have the same type, so swapping them would still
    // compile and show the opposite verdict.
    label->SetRectangles(wrong, correct);
    // The root is hidden as well as the two panels, so a verdict is visible only once both its
    // panel and this root are active.
    root->SetActive(false);
    return label;
}

// The widget template fills the object with the title's contents first; hiding it comes last.
BelvyMessageTitle* TimingGameLayout::Title(GameObject* parent, Platform::Vector2 position) {
    GameObject* object = MiniGameUi::Rect(parent, "BelvyMessageTitle", position, {1200, 160})->GetGameObject();
    BelvyMessageTitle* title = UIWidgetTemplates::BuildBelvyMessageTitle(*object);
    object->SetActive(false);
    return title;
}

} // namespace QOVA
