#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"

namespace QOVA {

// Creation fails with this when the definition lacks a map or action the wrapper names.
class InputActionNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's action set, built from the compiled-in "Controls" definition, with typed access to
// every map and action. Every map starts off.
class Controls {
public:
    using CallbackContext = Engine::InputActionCallbackContext;
    static const char* const DefinitionJson;

    Controls();
    // Builds the action set from another definition text; throws InputActionNotFound when a map
    // or action the accessors name is missing.
    explicit Controls(const std::string& definitionJson);
    ~Controls();
    Controls(const Controls&) = delete;
    Controls& operator=(const Controls&) = delete;

    Engine::InputActionAsset& asset() const { return *_asset; }

    // The action collection, forwarded to the action set.
    std::vector<Engine::InputBinding> bindings() const;
    Engine::InputAction* FindAction(const std::string& nameOrPath) const { return _asset->FindAction(nameOrPath); }
    const Engine::InputBinding* FindBinding(const std::string& path, Engine::InputAction** action = nullptr) const {
        return _asset->FindBinding(path, action);
    }
    const std::optional<std::string>& bindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { _asset->SetBindingMask(std::move(group)); }
    const std::optional<std::vector<Engine::InputDevice*>>& devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<Engine::InputDevice*>> devices) {
        _asset->SetDevices(std::move(devices));
    }
    const std::vector<Engine::InputControlScheme>& controlSchemes() const { return _asset->ControlSchemes(); }
    bool Contains(const Engine::InputAction* action) const { return _asset->Contains(action); }
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }
    std::vector<Engine::InputAction*> Actions() const { return _asset->AllActions(); }
    // Destroys the action set; the wrapper is unusable afterwards.
    void Dispose();

    const Engine::InputControlScheme& GamepadScheme();
    const Engine::InputControlScheme& MouseKeyboardScheme();
    const Engine::InputControlScheme& TouchscreenScheme();

    // One nested accessor type per map: I<Map>Actions with an On<Action> per action, <Map>Actions
    // with an accessor per action, and <Map>(). Generated from content/input/Controls.inputactions.
#include "input/ControlsMaps.inc"

private:
    // Every map and action the accessors name, in the order of the definition file.
    struct MapNames {
        const char* map;
        std::vector<const char*> actions;
    };
    static const std::vector<MapNames>& Names();
    Engine::InputAction& ActionAt(int map, int action) const { return *_actions[map][action]; }
    Engine::InputActionMap& MapAt(int map) const { return *_maps[map]; }

    struct CallbackSet {
        const void* instance;
        std::vector<Engine::Subscription> subscriptions;
    };
    using Handler = std::function<void(const CallbackContext&)>;
    void AddCallbacks(int map, const void* instance, std::vector<Handler> handlers);
    void RemoveCallbacks(int map, const void* instance);
    void ClearCallbacks(int map);
    const Engine::InputControlScheme& Scheme(int& cache, const char* name);

    std::unique_ptr<Engine::InputActionAsset> _asset;
    std::vector<Engine::InputActionMap*> _maps;
    std::vector<std::vector<Engine::InputAction*>> _actions;
    std::vector<std::vector<CallbackSet>> _callbacks;
    int _gamepadSchemeIndex = -1;
    int _mouseKeyboardSchemeIndex = -1;
    int _touchscreenSchemeIndex = -1;
};

} // namespace QOVA
