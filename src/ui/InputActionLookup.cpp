/*
 * Resolves an action path through a manager's player input; a missing manager, missing player
 * input or empty path gives null.
 */
#include "ui/InputActionLookup.h"

#include "engine/input/PlayerInput.h"
#include "input/InputManager.h"

namespace QOVA {

Engine::InputAction* InputActionLookup::Find(InputManager* manager, const std::string& actionPath) {
    if (!manager || !manager->PlayerInput() || actionPath.empty()) return nullptr;
    return manager->PlayerInput()->FindAction(actionPath);
}

Engine::SpritePtr InputActionLookup::BindingSprite(InputManager* manager, const std::string& actionPath) {
    Engine::InputAction* action = Find(manager, actionPath);
    // Find returns an action only when the manager exists, so this one test covers both.
    return action ? manager->GetBindingSprite(action) : nullptr;
}

} // namespace QOVA
