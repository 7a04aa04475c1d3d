#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/Math.h"

namespace QOVA {

// A mini-game's keyboard play of what a pad plays with its stick and its south button. While it holds
// the interface's focus, the held arrows (or W, A, S, D) are a stick and Return or Space a press; the
// interface then neither moves its focus nor presses a button with them. Other keys go on as usual.
class KeyboardStick : public Engine::Component {
public:
    // Every frame while it holds the focus, the held direction (x and y each -1, 0 or 1; zero when no
    // arrow is held), and once with zero when it loses the focus with an arrow held.
    Engine::Event<Platform::Vector2> OnStick;
    Engine::Event<> OnPress;

    // Takes the interface's focus, so the keys come here.
    void Take();
    // Gives the focus up, to `next` when given (the control that follows the keys' play).
    void GiveUp(Engine::GameObject* next = nullptr);
    bool HasFocus() const;
    Platform::Vector2 Held() const { return _held; }

    // Mouse-and-keyboard input with the keyboard the device last used.
    static bool KeyboardInUse();

    // Called by the key handler on the same object.
    bool TakeKey(int key);

protected:
    void Update() override;
    void OnDisable() override;

private:
    Platform::Vector2 _held;
};

} // namespace QOVA
