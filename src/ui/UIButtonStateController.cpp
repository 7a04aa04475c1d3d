/*
 * Turns pointer, selection, interactable and input device changes into a base state and an input
 * state, and has the style draw that pair. Handlers change one of the two fields and then go
 * through UpdateState, the one place here that asks the style to draw. The toolkit button's own
 * flag is polled as well, so a change made directly on it is noticed within about a tenth of a
 * second. Polling and input subscriptions run only between OnEnable and OnDisable.
 */
#include "ui/UIButtonStateController.h"

#include "engine/Wait.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/SimulateTouchOnlyInput.h"
#include "platform/Log.h"
#include "ui/UIButton.h"

namespace QOVA {

QOVA::UIButton* UIButtonStateController::UIButton() const {
    if (!_uiButton) {
        _uiButton = GetComponent<QOVA::UIButton>();
        if (!_uiButton) _uiButton = GetComponentInChildren<QOVA::UIButton>(true);
    }
    return _uiButton.Get();
}

Engine::UI::Button* UIButtonStateController::ToolkitButton() const {
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    return _button.Get();
}

bool UIButtonStateController::Interactable() const {
    auto* button = ToolkitButton();
    return button && button->IsInteractable();
}

void UIButtonStateController::SetInteractable(bool interactable) {
    auto* button = ToolkitButton();
    if (!button) return;
    bool before = button->IsInteractable();
    button->SetInteractable(interactable);
    if (interactable != before)
        UpdateState(interactable ? UIButtonBaseState::Normal : UIButtonBaseState::Disabled, true);
}

void UIButtonStateController::UpdateState(UIButtonBaseState state, bool animate) {
    // Records that a state has been chosen, so an Awake that runs later does not replace it with
    // Normal or Disabled.
    _pendingFirstState = false;
    // Without a root (tests of a lone widget, tools) buttons look as they do with a gamepad.
    InputManager* manager = InputRoot::CurrentInputManager();
    InputType inputType = manager ? manager->CurrentInputType() : InputType::Gamepad;
    // Stored before the style check, so a style given later through ChangeStyle draws the right
    // state.
    _state = state;
    if (!_style) {
        Platform::Log::Warning("UIButtonStateController on " + Name() + " has no style.");
        return;
    }
    _style->UpdateButtonFromStateController(_state, _inputState, UIButton(), animate, inputType, nullptr);
}

void UIButtonStateController::Highlight() {
    if (!_style || _style->HighlightBehaviour() != UIButtonHighlightBehaviour::Explicit) return;
    if (auto* button = ToolkitButton()) button->SetInteractable(true);
    // Kept in step with the flag just set. Otherwise the next poll would see a change from false
    // to true and replace Highlighted with Normal.
    _wasInteractable = true;
    UpdateState(UIButtonBaseState::Highlighted, true);
}

void UIButtonStateController::Unhighlight() {
    if (!_style || _style->HighlightBehaviour() != UIButtonHighlightBehaviour::Explicit) return;
    if (auto* button = ToolkitButton()) button->SetInteractable(true);
    _wasInteractable = true;
    UpdateState(UIButtonBaseState::Normal, true);
}

void UIButtonStateController::ChangeStyle(UIButtonStyle style) {
    if (style == _style) return;
    _style = std::move(style);
    Reapply();
}

void UIButtonStateController::ForceInputStateChange(UIButtonInputState inputState) {
    // Unlike the pointer handlers, this does not ask whether the button is interactable.
    _inputState = inputState;
    Reapply();
}

void UIButtonStateController::ForceRecalculateInputState() { Reapply(); }

void UIButtonStateController::OnPointerDown(Engine::UI::PointerEventData&) {
    if (!Interactable()) return;
    _inputState = UIButtonInputState::Pressed;
    Reapply();
}

void UIButtonStateController::OnPointerUp(Engine::UI::PointerEventData&) {
    if (!Interactable()) return;
    // Releasing over the button returns it to Hovered; releasing after the pointer was dragged off
    // gives None.
    _inputState = _inputOverButton ? UIButtonInputState::Hovered : UIButtonInputState::None;
    Reapply();
}

void UIButtonStateController::OnPointerEnter(Engine::UI::PointerEventData&) {
    if (!Interactable()) return;
    _inputOverButton = true;
    // Simulated touch records that the pointer is over the button but shows no hover for it.
    if (SimulateTouchOnlyInput::Enabled) return;
    _inputState = UIButtonInputState::Hovered;
    Reapply();
}

void UIButtonStateController::OnPointerExit(Engine::UI::PointerEventData&) {
    if (!Interactable()) return;
    // A press dragged off the button stays pressed until it is released.
    if (_inputState != UIButtonInputState::Pressed) _inputState = UIButtonInputState::None;
    _inputOverButton = false;
    Reapply();
}

void UIButtonStateController::OnPointerClick(Engine::UI::PointerEventData&) {
    if (!Interactable()) return;
    // Only OnClick styles highlight here; Explicit ones wait for a call to Highlight.
    if (_style && _style->HighlightBehaviour() == UIButtonHighlightBehaviour::OnClick)
        UpdateState(UIButtonBaseState::Highlighted, true);
}

void UIButtonStateController::OnSelect() {
    _inputState = UIButtonInputState::Hovered;
    Reapply();
}

void UIButtonStateController::OnDeselect() {
    _inputState = UIButtonInputState::None;
    // An OnClick highlight ends with the selection, while an Explicit one lasts until Unhighlight
    // or another state change.
    if (!_style || _style->HighlightBehaviour() != UIButtonHighlightBehaviour::Explicit)
        _state = UIButtonBaseState::Normal;
    Reapply();
}

void UIButtonStateController::CompareInteractable() {
    auto* button = ToolkitButton();
    if (!button) return;
    // Reads the button's own flag and not IsInteractable, so a canvas group that blocks input for
    // a while does not switch the look to Disabled.
    bool own = button->Interactable();
    if (own == _wasInteractable) return;
    UpdateState(own ? UIButtonBaseState::Normal : UIButtonBaseState::Disabled, true);
    _wasInteractable = own;
}

Engine::Routine UIButtonStateController::PollInteractable() {
    while (true) {
        co_await Engine::Wait::Seconds(InteractablePollSeconds);
        CompareInteractable();
    }
}

void UIButtonStateController::Awake() {
    auto* button = ToolkitButton();
    if (!button) {
        Platform::Log::Warning("UIButtonStateController on " + Name() + " has no button.");
        return;
    }
    // Every button visual comes from the style.
    button->transition = Engine::UI::SelectionTransition::None;
    if (_pendingFirstState)
        UpdateState(button->Interactable() ? UIButtonBaseState::Normal : UIButtonBaseState::Disabled, true);
    // The starting value for the poll, so the first comparison does not take the initial flag for
    // a change.
    _wasInteractable = button->Interactable();
}

void UIButtonStateController::OnEnable() {
    // A hover or press left from before the object was hidden must not show when it returns. The
    // base state is kept and drawn without animation.
    _inputState = UIButtonInputState::None;
    UpdateState(_state, false);
    // Catches a flag changed while the component was disabled, without waiting for the first poll.
    CompareInteractable();
    _poll.Stop();
    _poll = StartRoutine(PollInteractable());
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        // Style entries are filtered by input type, so a switch from mouse to gamepad can pick
        // other entries for the same state. The callbacks capture this, which is why OnDisable
        // must drop both subscriptions.
        _inputTypeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType) { Reapply(); });
        _inputDeviceChanged = manager->OnInputDeviceChanged.Subscribe([this](Engine::InputDevice*) { Reapply(); });
    }
}

void UIButtonStateController::OnDisable() {
    _inputTypeChanged.Reset();
    _inputDeviceChanged.Reset();
    _poll.Stop();
}

} // namespace QOVA
