/*
 * Turns keys into stick and button input while this object is the event system's selected one. Key
 * events arrive through a helper component that Take adds: it raises OnPress and consumes the
 * direction keys. The direction itself comes from Update, which polls the held keys each frame and
 * raises OnStick.
 */
#include "minigames/frame/KeyboardStick.h"

#include <SDL.h>

#include "engine/GameObject.h"
#include "engine/input/Keyboard.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "input/InputManager.h"
#include "input/InputRoot.h"

namespace QOVA {

namespace {

// The interface hands the focused object its key presses; this one passes them to the stick.
class KeyboardStickKeys : public Engine::Component, public Engine::UI::IKeyDownHandler {
public:
    bool OnKeyDown(SDL_Keycode key, Uint16) override {
        // Returning false for a missing or disabled stick leaves the key to the interface.
        auto* stick = GetComponent<KeyboardStick>();
        return stick && stick->Enabled() && stick->TakeKey(static_cast<int>(key));
    }
};

bool IsHeld(Engine::Keyboard* keyboard, const char* a, const char* b) {
    for (const char* name : {a, b})
        if (Engine::InputControl* key = keyboard->Key(name); key && key->IsPressed()) return true;
    return false;
}

} // namespace

bool KeyboardStick::KeyboardInUse() {
    InputManager* manager = InputRoot::CurrentInputManager();
    return manager && manager->CurrentInputType() == InputType::MouseKeyboard &&
           dynamic_cast<Engine::Keyboard*>(manager->CurrentDevice()) != nullptr;
}

void KeyboardStick::Take() {
    // Repeated calls add the helper just once.
    if (!GetComponent<KeyboardStickKeys>()) GetGameObject()->AddComponent<KeyboardStickKeys>();
    if (auto* events = Engine::UI::EventSystem::Current(); events && !HasFocus())
        events->SetSelectedGameObject(GetGameObject());
}

void KeyboardStick::GiveUp(Engine::GameObject* next) {
    auto* events = Engine::UI::EventSystem::Current();
    if (!events) return;
    // A given `next` is selected even when the stick has no focus; without one, the selection is
    // cleared only if it is still this object, so another control keeps its focus.
    if (next)
        events->SetSelectedGameObject(next);
    else if (HasFocus())
        events->SetSelectedGameObject(nullptr);
}

bool KeyboardStick::HasFocus() const {
    auto* events = Engine::UI::EventSystem::Current();
    return events && events->CurrentSelectedGameObject() == GetGameObject();
}

bool KeyboardStick::TakeKey(int key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE:
        OnPress.Invoke();
        return true;
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_w:
    case SDLK_a:
    case SDLK_s:
    case SDLK_d:
        return true; // read as held keys each frame
    default:
        return false;
    }
}

void KeyboardStick::Update() {
    Engine::Keyboard* keyboard = Engine::Keyboard::Current();
    Platform::Vector2 held;
    const bool focused = HasFocus();
    if (keyboard && focused) {
        // Opposite keys cancel: left and right together give 1 - 1 = 0. Up with right gives (1,
        // 1), which is not normalised.
        held.x = (IsHeld(keyboard, "rightArrow", "d") ? 1.0f : 0.0f) - (IsHeld(keyboard, "leftArrow", "a") ? 1.0f : 0.0f);
        held.y = (IsHeld(keyboard, "upArrow", "w") ? 1.0f : 0.0f) - (IsHeld(keyboard, "downArrow", "s") ? 1.0f : 0.0f);
    }
    // Read before _held is overwritten. If focus goes while right is held, (1, 0) becomes (0, 0)
    // and one last zero is sent; the next frame sends nothing.
    const bool was = _held.x != 0 || _held.y != 0;
    _held = held;
    if (focused || was) OnStick.Invoke(held);
}

void KeyboardStick::OnDisable() {
    if (_held.x != 0 || _held.y != 0) {
        // Cleared before the event, so a listener that reads Held() also sees zero.
        _held = {};
        OnStick.Invoke(_held);
    }
}

} // namespace QOVA
