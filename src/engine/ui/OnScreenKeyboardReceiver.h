#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class InputField;

// What an on-screen keyboard types into: a text field of its own, raising focus when the
// keyboard is bound to it and submit with the text when the keyboard's submit key is pressed.
class OnScreenKeyboardReceiver : public Component {
public:
    ObjectRef<InputField> field;
    Listeners<> onFocus;
    Listeners<const std::string&> onSubmit;

    InputField* Field() const { return field.Get(); }
    std::string Text() const;
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // Ends editing in its field.
    void LoseFocus();
};

} // namespace Engine::UI
