/*
 * Keeps one text entry working across two widgets, a text field and an on-screen keyboard
 * receiver, and shows the one that suits the input type. SetFaces has to come before Setup, which
 * wires the widgets' events to this component. Finished text from either widget ends in
 * EditingEnded, which trims it, writes it to both and raises OnTextUpdateComplete. On a gamepad
 * the button opens the keyboard, and the receiver's submit brings the text back through
 * KeyboardSubmitted. Opening, submitting and closing also move the focus, so the order of those
 * calls matters.
 */
#include "ui/UIMultiInputTypeInputField.h"

#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"
#include "ui/SteamDeckKeyboardManager.h"
#include "ui/TextFieldTools.h"

namespace QOVA {

namespace {
// Adds a listener to a widget's listeners and remembers how to take it away while the widget exists.
template <class L, class F>
void Listen(std::vector<std::function<void()>>& removers, Engine::Component* owner, L& listeners, F f) {
    int id = listeners.AddListener(std::move(f));
    // The remover holds the listeners by reference, and they belong to the owner. Once the owner
    // is gone that reference must not be touched, so the remover then does nothing.
    Engine::ObjectRef<Engine::Component> alive(owner);
    removers.push_back([alive, &listeners, id] {
        if (alive) listeners.RemoveListener(id);
    });
}
} // namespace

// The listeners capture this component, so they have to come off before it is destroyed. Clearing
// the list makes a second call do nothing.
void UIMultiInputTypeInputField::RemoveListeners() {
    for (auto& remove : _removers) remove();
    _removers.clear();
}

void UIMultiInputTypeInputField::Setup(Engine::UI::OnScreenKeyboard* keyboard,
                                       Engine::UI::InputContentType characterValidation, const std::string& header,
                                       bool isPassword) {
    _virtualKeyboard = keyboard;
    _headerString = header;
    // Falls back to a button on this object only when SetFaces gave none.
    if (!_gamepadInteractionButton) _gamepadInteractionButton = GetComponent<Engine::UI::Button>();
    Engine::UI::InputContentType type = isPassword ? Engine::UI::InputContentType::Password : characterValidation;
    Engine::UI::InputField* field = _inputField.Get();
    Engine::UI::OnScreenKeyboardReceiver* receiver = _gamepadInputField.Get();
    Engine::UI::InputField* receiverField = receiver ? receiver->Field() : nullptr;
    if (field) field->contentType = type;
    if (receiverField) receiverField->contentType = type;

    // Has to run before the first Listen below, because it empties the whole list and would take
    // new listeners off too.
    RemoveListeners();
    if (field) {
        Listen(_removers, field, field->onSelect, [this](const std::string&) { OnFocused.Invoke(); });
        Listen(_removers, field, field->onValueChanged, [this](const std::string& text) { TextChanged(text); });
        Listen(_removers, field, field->onEndEdit, [this](const std::string& text) { EditingEnded(text); });
    }
    if (auto* button = _gamepadInteractionButton.Get())
        Listen(_removers, button, button->onClick, [this] { OpenKeyboard(); });
    if (receiver) {
        Listen(_removers, receiver, receiver->onFocus, [this] {
            // Selecting the receiver's inner field leads to its onSelect listener below, which
            // shows the keyboard.
            if (auto* r = _gamepadInputField.Get(); r && r->Field()) r->Field()->Select();
            OnFocused.Invoke();
        });
        Listen(_removers, receiver, receiver->onSubmit, [this](const std::string& text) { KeyboardSubmitted(text); });
    }
    if (keyboard && receiver) {
        // A pad player who closes the keyboard stands on the entry again, as after typing.
        Listen(_removers, keyboard, keyboard->onClosed, [this] {
            // The keyboard may by now be bound to another entry's receiver, so the focus is taken
            // back only if it still serves this one, a gamepad is in use and this object is
            // active.
            auto* k = _virtualKeyboard.Get();
            InputManager* manager = InputRoot::CurrentInputManager();
            auto* events = Engine::UI::EventSystem::Current();
            if (k && events && k->Receiver() == _gamepadInputField.Get() && manager &&
                manager->CurrentInputType() == InputType::Gamepad && GetGameObject()->ActiveInHierarchy())
                events->SetSelectedGameObject(GetGameObject());
        });
    }
    // Only changes and selection are heard here; the end of typing on this face comes through the
    // receiver's onSubmit.
    if (receiverField) {
        Listen(_removers, receiverField, receiverField->onValueChanged,
               [this](const std::string& text) { TextChanged(text); });
        Listen(_removers, receiverField, receiverField->onSelect, [this](const std::string&) {
            // The focus coming back as the keyboard closes does not open it again.
            if (auto* k = _virtualKeyboard.Get(); k && !k->IsClosing()) {
                k->Show();
                // A selection made inside a select handler is refused; the key is selected a frame later then.
                auto* system = Engine::UI::EventSystem::Current();
                if (system && system->AlreadySelecting())
                    StartRoutine(SelectFirstKeyLater());
                else
                    k->SelectKey("Q");
            }
        });
    }
}

// Keeps both faces equal without raising their change events, so setting the text from code does
// not come back through TextChanged.
void UIMultiInputTypeInputField::SetText(const std::string& text) {
    if (auto* field = _inputField.Get()) field->SetTextWithoutNotify(text);
    if (auto* receiver = _gamepadInputField.Get()) receiver->SetTextWithoutNotify(text);
}

// Reads the text field even while the gamepad face shows. Text typed on the pad gets there through
// SetText, which KeyboardSubmitted reaches by way of EditingEnded.
std::string UIMultiInputTypeInputField::Text() const { return _inputField ? _inputField->Text() : std::string(); }

void UIMultiInputTypeInputField::TextChanged(const std::string& text) {
    // Only the reported text is trimmed; the widget keeps what was typed. "Anna " is reported as
    // "Anna", yet the space stays in place for a second word.
    OnTextUpdated.Invoke(TextFieldTools::Trimmed(text));
}

void UIMultiInputTypeInputField::EditingEnded(const std::string& text) {
    std::string trimmed = TextFieldTools::Trimmed(text);
    // Written back before the event, so a listener that calls Text() already gets the trimmed
    // text.
    SetText(trimmed);
    OnTextUpdateComplete.Invoke(trimmed);
}

void UIMultiInputTypeInputField::OpenKeyboard() {
    Engine::UI::OnScreenKeyboard* keyboard = _virtualKeyboard.Get();
    Engine::UI::OnScreenKeyboardReceiver* receiver = _gamepadInputField.Get();
    if (!keyboard) return;
    // The game's own keyboard only needs binding to the receiver; the rest of the method is for
    // the Steam keyboard.
    if (!SteamDeckKeyboardManager::ShouldUseSteamKeyboard()) {
        keyboard->Bind(receiver);
        return;
    }
    OnFocused.Invoke();
    int limit = _inputField ? _inputField->characterLimit : 0;
    // The callback runs when the Steam keyboard is done, and this component may be destroyed by
    // then.
    Engine::ObjectRef<UIMultiInputTypeInputField> self(this);
    SteamDeckKeyboardManager::Instance()->ShowKeyboard(receiver ? receiver->Text() : std::string(), _headerString,
                                                       limit < 0 ? 0 : limit, [self] {
                                                           if (!self) return;
                                                           // The callback brings no text of its own; the result
                                                           // is read from the receiver and then takes the same
                                                           // path as a submit on the game's keyboard.
                                                           if (auto* r = self->_gamepadInputField.Get()) {
                                                               r->LoseFocus();
                                                               self->KeyboardSubmitted(r->Text());
                                                           }
                                                       });
    // Selecting the field can show the game's own keyboard through the onSelect listener, so Close
    // has to come after it.
    if (receiver && receiver->Field()) receiver->Field()->Select();
    keyboard->Close();
}

// The finished text goes out at once through EditingEnded, while the receiver's reset and the
// return of the focus to this object wait for the next frame. Without a keyboard only the text is
// handled.
void UIMultiInputTypeInputField::KeyboardSubmitted(const std::string& text) {
    if (auto* keyboard = _virtualKeyboard.Get()) {
        keyboard->Close();
        Engine::ObjectRef<Engine::GameObject> self(GetGameObject());
        ForceReset([self] {
            if (auto* system = Engine::UI::EventSystem::Current(); system && self)
                system->SetSelectedGameObject(self.Get());
        });
    }
    EditingEnded(text);
}

void UIMultiInputTypeInputField::ForceReset(std::function<void()> onReset) {
    StartRoutine(ResetRoutine(std::move(onReset)));
}

Engine::Routine UIMultiInputTypeInputField::SelectFirstKeyLater() {
    co_await Engine::Wait::NextFrame();
    // The keyboard may have been closed during the frame waited.
    if (auto* keyboard = _virtualKeyboard.Get(); keyboard && keyboard->IsOpen()) keyboard->SelectKey("Q");
}

Engine::Routine UIMultiInputTypeInputField::ResetRoutine(std::function<void()> onReset) {
    co_await Engine::Wait::NextFrame();
    if (auto* receiver = _gamepadInputField.Get()) {
        // Switching the object off and on restarts the receiver. The callback comes after that, so
        // a focus it sets is not disturbed by the restart.
        receiver->GetGameObject()->SetActive(false);
        receiver->GetGameObject()->SetActive(true);
    }
    if (onReset) onReset();
}

void UIMultiInputTypeInputField::ApplyInputType(InputType type) {
    bool pad = type == InputType::Gamepad;
    Engine::UI::InputField* field = _inputField.Get();
    Engine::UI::OnScreenKeyboardReceiver* receiver = _gamepadInputField.Get();
    // The focus stays on this entry when the pad takes over: hiding the focused field would drop it on
    // whatever comes first in the menu. The pad presses the entry itself, which opens the keyboard.
    auto* events = Engine::UI::EventSystem::Current();
    Engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // Worked out before the faces are switched, while the selection still shows where the focus
    // was.
    const bool fieldFocused = pad && selected && field && selected == field->GetGameObject();
    if (field) field->GetGameObject()->SetActive(!pad);
    if (receiver) receiver->GetGameObject()->SetActive(pad);
    if (fieldFocused && _gamepadInteractionButton && GetGameObject()->ActiveInHierarchy())
        events->SetSelectedGameObject(_gamepadInteractionButton->GetGameObject());
    if (!pad && _virtualKeyboard) {
        // Copies the field's text over the receiver's so both faces match again; pad text that
        // never reached the field is replaced.
        SetText(Text());
        _virtualKeyboard->Close();
    }
}

void UIMultiInputTypeInputField::OnEnable() {
    InputManager* manager = InputRoot::CurrentInputManager();
    // Without a manager both faces stay as they are, and nothing is subscribed until the next
    // enable.
    if (!manager) return;
    _typeChanged.Reset();
    _typeChanged = manager->OnInputTypeChanged.Subscribe([this](InputType type) { ApplyInputType(type); });
    // Catches up with a change of input type that happened while the component was disabled.
    ApplyInputType(manager->CurrentInputType());
}

void UIMultiInputTypeInputField::OnDisable() { _typeChanged.Reset(); }

// The widget listeners outlast a disable, since OnEnable does not add them again; only Setup does.
void UIMultiInputTypeInputField::OnDestroy() { RemoveListeners(); }

} // namespace QOVA
