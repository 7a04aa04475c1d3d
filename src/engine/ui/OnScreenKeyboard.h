#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class Button;
class InputField;
class Label;

// A grid of keys for typing into a text field with a gamepad: digits, letters, "@", ".", space,
// shift (the next letter in capitals; on when it opens), back and submit. Opening it selects the
// key "Q"; cancel on any key closes it.
class OnScreenKeyboard : public Component {
public:
    float keySize = 96;
    float spacing = 8;
    float fontSize = 40;
    Color keyColor{0.95f, 0.95f, 0.97f, 1};
    Color textColor{0.1f, 0.1f, 0.15f, 1};
    Color backgroundColor{0.2f, 0.2f, 0.25f, 0.95f};
    Listeners<const std::string&> onSubmit;
    Listeners<> onClosed;

    void Open(InputField* field);
    void Close();
    bool IsOpen() const;
    InputField* Field() const { return _field.Get(); }
    bool Shift() const { return _shift; }
    void SetShift(bool shift);
    // The key with that name ("Q", "1", "@", "Space", "Shift", "Back", "Submit"), built on first use.
    Button* Key(const std::string& name);
    void PressKey(const std::string& name);

    static const std::vector<std::vector<std::string>>& Rows();

private:
    void Build();
    void RefreshLabels();
    ObjectRef<InputField> _field;
    bool _shift = true;
    bool _built = false;
    struct KeyEntry {
        std::string name;
        ObjectRef<Button> button;
        ObjectRef<Label> label;
    };
    std::vector<KeyEntry> _keys;
};

} // namespace Engine::UI
