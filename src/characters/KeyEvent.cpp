/*
 * Polls one key per frame and runs its actions in order, skipping empty ones; without a keyboard
 * nothing happens.
 */
#include "characters/KeyEvent.h"

#include "engine/input/Keyboard.h"

namespace QOVA {

void KeyEvent::Update() {
    auto* keyboard = Engine::Keyboard::Current();
    auto* key = keyboard ? keyboard->Key(_keyCode) : nullptr;
    if (!key || !key->WasPressedThisFrame()) return;
    for (auto& action : _onDown)
        if (action) action();
}

} // namespace QOVA
