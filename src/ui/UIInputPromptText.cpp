/*
 * Writes a prompt into a label, using either one raw text or one of three texts chosen by input
 * type, and has the input manager replace the action tags in it. The setters store texts and flags
 * and leave the choice to Refresh, which also runs on input type and device events while the
 * component is enabled.
 */
#include "ui/UIInputPromptText.h"

#include "input/InputManager.h"
#include "input/InputRoot.h"

namespace QOVA {

void UIInputPromptText::SetText(const std::string& rawText) {
    _rawText = rawText;
    _hasMultiInputText = false;
    Refresh();
}

void UIInputPromptText::SetText(const std::string& mouseKeyboardText, const std::string& gamepadText,
                                const std::string& touchText) {
    _mouseKeyboardText = mouseKeyboardText;
    _gamepadText = gamepadText;
    _touchText = touchText;
    _hasMultiInputText = true;
    // Cleared so that the keyboard rule of an earlier wait prompt does not carry over to an
    // ordinary three-text prompt.
    _pressOnKeyboard = false;
    Refresh();
}

void UIInputPromptText::SetWaitText(const std::string& clickText, const std::string& pressText,
                                    const std::string& tapText) {
    SetText(clickText, pressText, tapText);
    // Set after SetText, which clears it; the second Refresh is needed because the first ran
    // without the flag.
    _pressOnKeyboard = true;
    Refresh();
}

void UIInputPromptText::Refresh() {
    if (!_textComponent) _textComponent = GetComponent<Engine::UI::Label>();
    Engine::UI::Label* label = _textComponent.Get();
    InputManager* manager = InputRoot::CurrentInputManager();
    // The stored texts stay as they are and wait for the next Refresh.
    if (!label || !manager) return;
    const std::string* text = &_rawText;
    if (_hasMultiInputText) {
        switch (manager->CurrentInputType()) {
        case InputType::Touch:
            text = &_touchText;
            break;
        case InputType::Gamepad:
            text = &_gamepadText;
            break;
        case InputType::MouseKeyboard:
            text = _pressOnKeyboard && manager->IsKeyboardInUse() ? &_gamepadText : &_mouseKeyboardText;
            break;
        }
    }
    label->SetText(text->empty() ? std::string() : manager->ReplaceInputTags(*text));
}

void UIInputPromptText::OnEnable() {
    if (InputManager* manager = InputRoot::CurrentInputManager()) {
        _typeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType) { Refresh(); });
        _deviceChanged = manager->OnInputDeviceChanged.Subscribe([this](Engine::InputDevice*) { Refresh(); });
    }
    Refresh();
}

void UIInputPromptText::OnDisable() {
    _typeChanged.Reset();
    _deviceChanged.Reset();
}

} // namespace QOVA
