#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class Label;
class InputCaret;

enum class InputContentType { Standard, Alphanumeric, EmailAddress, IntegerNumber, DecimalNumber, Password };

// A one-line text field. Selecting it starts SDL text input (the platform's composition shows at
// the caret); typing, the caret keys, selection with shift, clipboard keys and deleting edit the
// text, filtered by the content type and cut at the character limit. Return ends the edit,
// Escape ends it and restores the text it started with. A password shows dots.
class InputField : public Selectable, public IPointerClickHandler, public IKeyDownHandler, public ITextInputHandler {
public:
    ObjectRef<Label> textComponent;
    ObjectRef<Graphic> placeholder;
    InputContentType contentType = InputContentType::Standard;
    // 0: no limit. Counted in characters (code points).
    int characterLimit = 0;
    Color caretColor{0.1f, 0.1f, 0.1f, 1};
    Color selectionColor{0.65f, 0.8f, 1, 0.75f};
    float caretWidth = 2;
    float caretBlinkRate = 0.85f; // blinks per second

    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;
    Listeners<const std::string&> onSelect;
    Listeners<const std::string&> onSubmit;

    const std::string& Text() const { return _text; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
    // What the field shows (dots for a password, the composition at the caret).
    std::string DisplayText() const;

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Types text at the caret as if entered (the on-screen keyboard uses it); filtered and cut.
    void InsertText(const std::string& text);
    void Backspace();

    int CaretPosition() const { return _caret; }
    void SetCaretPosition(int position);
    int SelectionAnchor() const { return _anchor; }
    void SelectAll();
    std::string SelectedText() const;
    const std::string& Composition() const { return _composition; }

    // Whether a character may go in at `position` of the current text.
    bool Accepts(char32_t c, int position) const;

    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerClick(PointerEventData& data) override;
    bool OnKeyDown(SDL_Keycode key, Uint16 mod) override;
    void OnTextInput(const std::string& text) override;
    void OnTextComposition(const std::string& text, int cursor) override;

    // For the caret drawing: whether it shows this frame.
    bool CaretVisible() const;

protected:
    void Start() override;
    void OnDisable() override;
    void Update() override;

private:
    void Set(const std::string& text, bool notify);
    void EnsureSetup();
    void Changed();
    void DeleteSelection();
    void UpdateLabel();
    int Length() const;
    std::string _text;
    std::string _original;
    std::string _composition;
    int _caret = 0;
    int _anchor = 0;
    bool _focused = false;
    double _focusTime = 0;
    ObjectRef<InputCaret> _caretGraphic;
};

} // namespace Engine::UI
