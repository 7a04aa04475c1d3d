#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace Engine {

class InputActionAsset;

// A named group of actions with their bindings, switched on and off together.
class InputActionMap {
public:
    InputActionMap(InputActionAsset* asset, std::string name, std::string id);

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset* Asset() const { return _asset; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    // By name (ignoring case) or id; null when absent.
    InputAction* FindAction(const std::string& nameOrId) const;

    // On while any of its actions is on.
    bool Enabled() const;
    void Enable();
    void Disable();

    // Building (the loader's use).
    InputAction* AddAction(std::string name, std::string id, InputActionType type);
    void AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

private:
    InputActionAsset* _asset;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
};

} // namespace Engine
