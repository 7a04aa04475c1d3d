/*
 * Looks up, adds and switches the actions a map owns; enabling and disabling go to each action in
 * turn, and the map keeps no on/off flag of its own.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputControlPath.h"

namespace Engine {

InputActionMap::InputActionMap(InputActionAsset* asset, std::string name, std::string id)
    : _asset(asset), _name(std::move(name)), _id(std::move(id)) {}

InputAction* InputActionMap::FindAction(const std::string& nameOrId) const {
    for (auto& action : _actions)
        if (InputControlPath::NamesEqual(action->Name(), nameOrId) || (!nameOrId.empty() && action->Id() == nameOrId))
            return action.get();
    return nullptr;
}

bool InputActionMap::Enabled() const {
    for (auto& action : _actions)
        if (action->Enabled()) return true;
    return false;
}

void InputActionMap::Enable() {
    for (auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    for (auto& action : _actions) action->Disable();
}

InputAction* InputActionMap::AddAction(std::string name, std::string id, InputActionType type) {
    _actions.push_back(std::make_unique<InputAction>(this, std::move(name), std::move(id), type));
    // Each action is its own heap object, so the returned pointer stays valid when the vector
    // grows.
    return _actions.back().get();
}

} // namespace Engine
