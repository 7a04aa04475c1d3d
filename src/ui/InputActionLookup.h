#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {
class InputAction;
}

namespace QOVA {

class InputManager;

// Widgets name input actions as "Map/Action"; these find them through the root's input manager.
struct InputActionLookup {
    static Engine::InputAction* Find(InputManager* manager, const std::string& actionPath);
    // The prompt sprite of the action on the device in use; none without a manager or action.
    static Engine::SpritePtr BindingSprite(InputManager* manager, const std::string& actionPath);
};

} // namespace QOVA
