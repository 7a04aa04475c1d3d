/*
 * Passes text reads, text writes and the end of editing on to the linked field; without a field,
 * reading gives an empty string and the other calls do nothing.
 */
#include "engine/ui/OnScreenKeyboardReceiver.h"

#include "engine/ui/InputField.h"

namespace Engine::UI {

std::string OnScreenKeyboardReceiver::Text() const {
    InputField* f = field.Get();
    return f ? f->Text() : std::string();
}

void OnScreenKeyboardReceiver::SetText(const std::string& text) {
    if (InputField* f = field.Get()) f->SetText(text);
}

void OnScreenKeyboardReceiver::SetTextWithoutNotify(const std::string& text) {
    if (InputField* f = field.Get()) f->SetTextWithoutNotify(text);
}

void OnScreenKeyboardReceiver::LoseFocus() {
    if (InputField* f = field.Get()) f->DeactivateInputField();
}

} // namespace Engine::UI
