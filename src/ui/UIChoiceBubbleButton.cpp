/*
 * Dresses one option slot from its config item and passes its click up to the bubble. Setup runs
 * again for each choice that uses the slot. It takes the state controller from the inner button
 * when none is held yet; until then IsInteractable answers false.
 */
#include "ui/UIChoiceBubbleButton.h"

#include "engine/GameObject.h"
#include "ui/UIButton.h"
#include "ui/UIButtonStateController.h"
#include "ui/UIImage.h"

namespace QOVA {

void UIChoiceBubbleButton::SetParts(Engine::UI::Label* optionLabel, UIImage* icon,
                                    Engine::UI::RectTransform* iconBacking, Engine::UI::RectTransform* lieParent,
                                    Engine::UI::RectTransform* truthParent, UIButton* innerButton) {
    _optionLabel = optionLabel;
    _iconImage = icon;
    _iconBackingRT = iconBacking;
    _lieParent = lieParent;
    _truthParent = truthParent;
    _innerButton = innerButton;
}

bool UIChoiceBubbleButton::IsInteractable() const {
    return _buttonStateController && _buttonStateController->Interactable();
}

void UIChoiceBubbleButton::Setup(const UIChoiceBubble::ConfigItem& item, const UIButtonStyle& styleData) {
    if (!_buttonStateController && _innerButton) _buttonStateController = _innerButton->ButtonStateController();
    if (_optionLabel) _optionLabel->SetText(item.displayText);
    if (_buttonStateController) _buttonStateController->ChangeStyle(styleData);
    if (_lieParent) _lieParent->GetGameObject()->SetActive(item.truthOrLie == UIChoiceBubble::TruthOrLie::Lie);
    if (_truthParent) _truthParent->GetGameObject()->SetActive(item.truthOrLie == UIChoiceBubble::TruthOrLie::Truth);
    // Without a name the old sprite stays, and the backing is switched off instead.
    if (!item.iconName.empty() && _iconImage) _iconImage->ChangeSprite(item.iconName);
    if (_iconBackingRT) _iconBackingRT->GetGameObject()->SetActive(!item.iconName.empty());
    // Written for both outcomes, so a slot disabled by one choice can be chosen again in the next.
    if (_buttonStateController)
        _buttonStateController->SetInteractable(item.style != UIChoiceBubble::ButtonStyle::Disabled);
}

// The bubble is looked up at click time, so the slot stores no link to it; without a bubble above
// it the click does nothing.
void UIChoiceBubbleButton::Clicked() {
    if (auto* bubble = GetGameObject()->GetComponentInParent<UIChoiceBubble>()) bubble->ButtonClicked(this);
}

} // namespace QOVA
