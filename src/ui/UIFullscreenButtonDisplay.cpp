/*
 * Switches on the one of three hint objects that fits the input type in use and, for a gamepad,
 * puts the submit action's sprite on the glyph. Refresh works everything out afresh from the
 * current state; OnEnable runs it once, and again on type or device events until OnDisable ends
 * the subscriptions.
 */
#include "ui/UIFullscreenButtonDisplay.h"

#include "engine/GameObject.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "input/SimulateTouchOnlyInput.h"
#include "ui/InputActionLookup.h"

namespace QOVA {

namespace {
void Show(const Engine::ObjectRef<Engine::GameObject>& object, bool shown) {
    if (auto* go = object.Get()) go->SetActive(shown);
}
} // namespace

void UIFullscreenButtonDisplay::Refresh() {
    InputManager* manager = InputRoot::CurrentInputManager();
    // Simulated touch wins over whatever type the manager reports.
    if (SimulateTouchOnlyInput::Enabled) {
        Show(_touchDisplay, true);
        Show(_mouseDisplay, false);
        Show(_controllerDisplay, false);
        return;
    }
    // Without a manager the mouse hint shows, so a Gamepad type below implies a manager for the
    // sprite lookup.
    InputType type = manager ? manager->CurrentInputType() : InputType::MouseKeyboard;
    Show(_touchDisplay, type == InputType::Touch);
    Show(_mouseDisplay, type == InputType::MouseKeyboard);
    Show(_controllerDisplay, type == InputType::Gamepad);
    Engine::UI::Image* glyph = _controllerGlyph.Get();
    if (type != InputType::Gamepad || _submitAction.empty() || !glyph) return;
    Engine::SpritePtr sprite = InputActionLookup::BindingSprite(manager, _submitAction);
    glyph->sprite = sprite;
    // No sprite for the binding hides the glyph object; a later refresh that finds one shows it
    // again.
    glyph->GetGameObject()->SetActive(sprite != nullptr);
}

void UIFullscreenButtonDisplay::OnEnable() {
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        _typeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType) { Refresh(); });
        _deviceChanged = manager->OnInputDeviceChanged.Subscribe([this](Engine::InputDevice*) { Refresh(); });
    }
    Refresh();
}

void UIFullscreenButtonDisplay::OnDisable() {
    _typeChanged.Reset();
    _deviceChanged.Reset();
}

} // namespace QOVA
