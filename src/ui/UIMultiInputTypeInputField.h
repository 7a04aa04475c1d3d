#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/OnScreenKeyboard.h"
#include "engine/ui/OnScreenKeyboardReceiver.h"
#include "engine/ui/UIListeners.h"
#include "input/InputType.h"

namespace QOVA {

// One text entry with two faces: a text field for pointer, keyboard and touch, and a twin bound
// to the on-screen keyboard for a gamepad. Only the face of the input in use shows; the events
// carry the text trimmed of white space.
class UIMultiInputTypeInputField : public Engine::Component {
public:
    Engine::UI::Listeners<> OnFocused;
    Engine::UI::Listeners<const std::string&> OnTextUpdated;
    Engine::UI::Listeners<const std::string&> OnTextUpdateComplete;

    void SetFaces(Engine::UI::InputField* field, Engine::UI::OnScreenKeyboardReceiver* gamepadField,
                  Engine::UI::Button* gamepadInteractionButton = nullptr) {
        _inputField = field;
        _gamepadInputField = gamepadField;
        _gamepadInteractionButton = gamepadInteractionButton;
    }
    Engine::UI::InputField* Field() const { return _inputField.Get(); }
    Engine::UI::OnScreenKeyboardReceiver* GamepadField() const { return _gamepadInputField.Get(); }

    // Keyboard and header kept; validation (the password type when asked) on both faces; every
    // listener it adds is removed first, so a second Setup never doubles one.
    void Setup(Engine::UI::OnScreenKeyboard* keyboard, Engine::UI::InputContentType characterValidation,
               const std::string& header, bool isPassword);
    void SetText(const std::string& text);
    std::string Text() const;
    void ForceReset(std::function<void()> onReset);

    void ApplyInputType(InputType type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveListeners();
    void TextChanged(const std::string& text);
    void EditingEnded(const std::string& text);
    void OpenKeyboard();
    void KeyboardSubmitted(const std::string& text);
    Engine::Routine ResetRoutine(std::function<void()> onReset);
    Engine::Routine SelectFirstKeyLater();

    Engine::ObjectRef<Engine::UI::InputField> _inputField;
    Engine::ObjectRef<Engine::UI::OnScreenKeyboardReceiver> _gamepadInputField;
    Engine::ObjectRef<Engine::UI::Button> _gamepadInteractionButton;
    std::string _headerString;
    Engine::ObjectRef<Engine::UI::OnScreenKeyboard> _virtualKeyboard;
    std::vector<std::function<void()>> _removers;
    Engine::Subscription _typeChanged;
};

} // namespace QOVA
