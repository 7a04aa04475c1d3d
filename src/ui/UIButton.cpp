/*
 * Forwards clicks to the toolkit button and keeps its own listener lists for select, deselect and
 * cancel, which the event handlers at the end raise. Sibling components are looked up on first use
 * and then cached. The caption's margins depend on whether the prompt icon is showing, so they are
 * refitted both when margins are set and when the style updates the icon.
 */
#include "ui/UIButton.h"

#include "ui/UIButtonStateController.h"
#include "ui/UIButtonVisualDefinition.h"
#include "ui/UIImage.h"

namespace QOVA {

UIButtonStateController* UIButton::ButtonStateController() const {
    // A lookup that finds nothing is tried again on the next call, so the controller may be added
    // after this button.
    if (!_buttonStateController) _buttonStateController = GetComponent<UIButtonStateController>();
    return _buttonStateController.Get();
}

Engine::UI::Button* UIButton::Button() const {
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    return _button.Get();
}

void UIButton::SetImage(UIImage* image) { _image = image; }

void UIButton::SetLabelMargins(float plain, float left, float right) {
    _hasLabelMargins = true;
    _plainMargin = plain;
    _promptLeftMargin = left;
    _promptRightMargin = right;
    // Fits at once, since the icon may already be showing when the margins arrive.
    FitLabelToPrompt(_promptIcon && _promptIcon->GetGameObject()->ActiveSelf());
}

void UIButton::FitLabelToPrompt(bool promptShown) {
    if (!_hasLabelMargins || !_label) return;
    Engine::UI::RectTransform* rect = _label->Rectangle();
    if (!rect) return;
    rect->SetOffsetMin({promptShown ? _promptLeftMargin : _plainMargin, rect->OffsetMin().y});
    // The right offset is measured inwards as a negative number: a margin of 12 is stored as -12.
    // The y offsets are kept.
    rect->SetOffsetMax({-(promptShown ? _promptRightMargin : _plainMargin), rect->OffsetMax().y});
}

void UIButton::SetVisualDefinitionController(UIButtonVisualDefinitionController* controller) {
    _visualDefinitionController = controller;
    // Marks the search as done, so ApplyVisualDefinition uses this controller and does not look
    // for one itself.
    _visualControllerLooked = true;
}

void UIButton::AssignOnClick(Action action) {
    if (auto* button = Button()) button->onClick.SetListener(std::move(action));
}

void UIButton::ClearOnClick() {
    if (auto* button = Button()) button->onClick.RemoveAllListeners();
}

void UIButton::AssignOnSelect(Action action) { _onSelect.SetListener(std::move(action)); }
void UIButton::AssignOnDeselect(Action action) { _onDeselect.SetListener(std::move(action)); }
void UIButton::AssignOnCancel(Action action) { _onCancel.SetListener(std::move(action)); }

void UIButton::ApplyVisualDefinition(const UIButtonVisualDefinitionData* definition) {
    // Searched for once only, so a button without such a controller does not repeat the lookup at
    // each state change.
    if (!_visualControllerLooked) {
        _visualDefinitionController = GetComponent<UIButtonVisualDefinitionController>();
        _visualControllerLooked = true;
    }
    if (auto* controller = _visualDefinitionController.Get()) controller->Apply(definition);
}

void UIButton::OnSelect() { _onSelect.Invoke(); }
void UIButton::OnDeselect() { _onDeselect.Invoke(); }
void UIButton::OnCancel() { _onCancel.Invoke(); }

} // namespace QOVA
