/*
 * Ties a paid action to a button and shows its cost on a tag that can pulse. The tag is the parent
 * object of the cost label, so without a label there is nothing to scale or animate.
 */
#include "ui/UICheatButton.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/tween/ObjectTweens.h"
#include "ui/UIButton.h"

namespace QOVA {

QOVA::UIButton* UICheatButton::UIButton() const {
    // Looked up on first use and then cached, hence the mutable field.
    if (!_uiButton) _uiButton = GetComponent<QOVA::UIButton>();
    return _uiButton.Get();
}

void UICheatButton::SetCost(int cost) {
    _cost = cost;
    if (auto* label = _costLabel.Get()) label->SetText(std::to_string(cost));
}

Engine::GameObject* UICheatButton::PriceTag() const {
    auto* label = _costLabel.Get();
    if (!label) return nullptr;
    Engine::Transform* parent = label->GetTransform().Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

void UICheatButton::Setup(int cost, std::function<void()> action, bool animatePriceTag) {
    SetCost(cost);
    if (auto* button = UIButton()) button->AssignOnClick(std::move(action));
    Engine::GameObject* tag = PriceTag();
    if (!tag) return;
    // A pulse from an earlier Setup never ends by itself; left running, it would fight the scale
    // reset and the new pulse.
    Engine::Tweens::Kill(tag);
    tag->GetTransform().SetLocalScale({1, 1, 1});
    if (animatePriceTag)
        Engine::ObjectTweens::Scale(tag, {1.1f, 1.1f, 1}, 0.5f)
            ->SetEase(Engine::Ease::OutCubic)
            .SetLoops(-1, Engine::LoopType::Yoyo);
}

// Stops the endless pulse when the component goes away.
void UICheatButton::OnDestroy() {
    if (Engine::GameObject* tag = PriceTag()) Engine::Tweens::Kill(tag);
}

} // namespace QOVA
