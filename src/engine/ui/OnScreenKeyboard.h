#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/ui/UIListeners.h"

namespace Engine::UI {

class Button;
class InputField;
class Label;
class OnScreenKeyboardReceiver;

// A grid of keys for typing into a receiver's text field with a gamepad: digits, letters, "@",
// ".", space, shift (the next letter in capitals), back and submit (raises the receiver's submit
// and closes the keyboard). Opening it binds a receiver, sets shift and selects the key "Q";
// cancel on any key closes it.
class OnScreenKeyboard : public Component {
public:
    float keySize = 96;
    float spacing = 8;
    float fontSize = 40;
    Color keyColor{0.95f, 0.95f, 0.97f, 1};
    Color textColor{0.1f, 0.1f, 0.15f, 1};
    Color backgroundColor{0.2f, 0.2f, 0.25f, 0.95f};
    // What a key shows in place of its name ("Space" -> the player's word for it); letters keep their case rule.
    std::map<std::string, std::string> captions;
    Listeners<const std::string&> onSubmit;
    Listeners<> onClosed;

    void Open(OnScreenKeyboardReceiver* receiver);
    // The receiver the keys type into (its focus event is raised).
    void Bind(OnScreenKeyboardReceiver* receiver);
    void Show();
    void Close();
    bool IsOpen() const;
    // While Close gives the focus back (a field selected then does not open the keyboard again).
    bool IsClosing() const { return _closing; }
    OnScreenKeyboardReceiver* Receiver() const { return _receiver.Get(); }
    InputField* Field() const;
    void SelectKey(const std::string& name);
    bool Shift() const { return _shift; }
    void SetShift(bool shift);
    // The key with that name ("Q", "1", "@", "Space", "Shift", "Back", "Submit"), built on first use.
    Button* Key(const std::string& name);
    void PressKey(const std::string& name);

    static const std::vector<std::vector<std::string>>& Rows();

private:
    void Build();
    void RefreshLabels();
    ObjectRef<OnScreenKeyboardReceiver> _receiver;
    bool _shift = true;
    bool _closing = false;
    bool _built = false;
    struct KeyEntry {
        std::string name;
        ObjectRef<Button> button;
        ObjectRef<Label> label;
    };
    std::vector<KeyEntry> _keys;
};

} // namespace Engine::UI
