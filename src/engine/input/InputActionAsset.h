#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"

namespace Engine {

class InputDevice;

// A set of action maps and control schemes read from a JSON definition ("name", "maps" with their
// "actions" and "bindings", "controlSchemes"). A binding mask restricts the active bindings to one
// scheme's group; a device list restricts the controls to those devices.
class InputActionAsset {
public:
    InputActionAsset();
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    // Null (with the reason in `error`) when the text is not a definition.
    static std::unique_ptr<InputActionAsset> FromJson(const std::string& text, std::string* error = nullptr);

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _schemes; }
    // By name (ignoring case) or id; null when absent.
    InputActionMap* FindActionMap(const std::string& nameOrId) const;
    // "Map/Action", an action's name (the first map that has it) or its id; null when absent.
    InputAction* FindAction(const std::string& path) const;
    // The first binding whose effective path is `path`, with its action; null when none.
    const InputBinding* FindBinding(const std::string& path, InputAction** action = nullptr) const;
    const InputControlScheme* FindControlScheme(const std::string& name) const;
    int FindControlSchemeIndex(const std::string& name) const;
    bool Contains(const InputAction* action) const;
    std::vector<InputAction*> AllActions() const;
    std::size_t BindingCount() const;

    const std::optional<std::string>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<std::string> group);
    const std::optional<std::vector<InputDevice*>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<InputDevice*>> devices);
    // Changes with every mask or device change (resolved controls are redone then).
    unsigned long long Generation() const { return _generation; }

    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _schemes;
    std::optional<std::string> _bindingMask;
    std::optional<std::vector<InputDevice*>> _devices;
    unsigned long long _generation = 0;
};

} // namespace Engine
