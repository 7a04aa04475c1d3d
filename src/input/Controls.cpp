/*
 * Builds the action set from JSON, resolves each map and action in Names() once, and keeps the
 * pointers in tables addressed by number. _maps, _actions and _callbacks share the same map index,
 * so accessors and callback methods agree on the map they mean. Each map's listeners are held as
 * one set of subscriptions per instance.
 */
#include "input/Controls.h"

#include <algorithm>

namespace QOVA {

Controls::Controls() : Controls(std::string(DefinitionJson)) {}

Controls::Controls(const std::string& definitionJson) {
    std::string error;
    _asset = Engine::InputActionAsset::FromJson(definitionJson, &error);
    if (!_asset) throw InputActionNotFound("Cannot read the input actions: " + error);
    // A missing name fails here, at construction, rather than at first use.
    for (auto& names : Names()) {
        Engine::InputActionMap* map = _asset->FindActionMap(names.map);
        if (!map)
            throw InputActionNotFound(std::string("Cannot find action map '") + names.map + "' in the input actions");
        std::vector<Engine::InputAction*> actions;
        for (const char* name : names.actions) {
            Engine::InputAction* action = map->FindAction(name);
            if (!action)
                throw InputActionNotFound(std::string("Cannot find action '") + names.map + "/" + name +
                                          "' in the input actions");
            actions.push_back(action);
        }
        _maps.push_back(map);
        _actions.push_back(std::move(actions));
    }
    _callbacks.resize(_maps.size());
}

Controls::~Controls() { Dispose(); }

void Controls::Dispose() {
    // Subscriptions go before the asset their actions belong to. Resizing back to one empty list
    // per map keeps map indices valid, and a second call, such as the destructor's after an
    // explicit Dispose, finds nothing left to release.
    _callbacks.clear();
    _callbacks.resize(_maps.size());
    _asset.reset();
}

std::vector<Engine::InputBinding> Controls::bindings() const {
    std::vector<Engine::InputBinding> all;
    for (auto& map : _asset->ActionMaps()) all.insert(all.end(), map->Bindings().begin(), map->Bindings().end());
    return all;
}

const Engine::InputControlScheme& Controls::Scheme(int& cache, const char* name) {
    // Once found, the index is reused without looking at the name, so each cache must serve one
    // name only.
    if (cache < 0) cache = _asset->FindControlSchemeIndex(name);
    if (cache < 0) throw InputActionNotFound(std::string("Cannot find control scheme '") + name + "'");
    return _asset->ControlSchemes()[cache];
}

const Engine::InputControlScheme& Controls::GamepadScheme() { return Scheme(_gamepadSchemeIndex, "Gamepad"); }
const Engine::InputControlScheme& Controls::MouseKeyboardScheme() {
    return Scheme(_mouseKeyboardSchemeIndex, "MouseKeyboard");
}
const Engine::InputControlScheme& Controls::TouchscreenScheme() {
    return Scheme(_touchscreenSchemeIndex, "Touchscreen");
}

void Controls::AddCallbacks(int map, const void* instance, std::vector<Handler> handlers) {
    auto& sets = _callbacks[map];
    // A null or already registered instance is ignored, so its handlers are not subscribed twice.
    if (!instance || std::any_of(sets.begin(), sets.end(), [&](auto& s) { return s.instance == instance; })) return;
    CallbackSet set{instance, {}};
    // Handlers pair with actions by position, and a surplus on either side is skipped; two
    // handlers make six subscriptions, one per phase each.
    for (std::size_t i = 0; i < handlers.size() && i < _actions[map].size(); ++i) {
        Engine::InputAction* action = _actions[map][i];
        set.subscriptions.push_back(action->OnStarted.Subscribe(handlers[i]));
        set.subscriptions.push_back(action->OnPerformed.Subscribe(handlers[i]));
        set.subscriptions.push_back(action->OnCanceled.Subscribe(handlers[i]));
    }
    sets.push_back(std::move(set));
}

void Controls::RemoveCallbacks(int map, const void* instance) {
    auto& sets = _callbacks[map];
    sets.erase(std::remove_if(sets.begin(), sets.end(), [&](auto& s) { return s.instance == instance; }), sets.end());
}

void Controls::ClearCallbacks(int map) { _callbacks[map].clear(); }

} // namespace QOVA
