/*
 * Builds an asset from its JSON text and answers lookups across the maps it owns. FromJson fills
 * the maps first, then the control schemes; entries of the wrong JSON type are skipped and missing
 * fields become empty text or false, so only text that isn't a JSON object makes it fail. Each
 * asset is registered with InputSystem from construction to destruction. Setting the binding mask
 * or the devices just stores the choice and raises the generation count, which tells holders of
 * resolved controls that theirs are out of date.
 */
#include "engine/input/InputActionAsset.h"

#include <nlohmann/json.hpp>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputSystem.h"

namespace Engine {

namespace {

// The match is exact, case included; any other text, such as the empty text of a missing "type",
// gives Value.
InputActionType ParseType(const std::string& type) {
    if (type == "Button") return InputActionType::Button;
    if (type == "PassThrough") return InputActionType::PassThrough;
    return InputActionType::Value;
}

// A value of another type counts as missing: a number under "name" reads as an empty string, where
// get<std::string>() alone would throw.
std::string Text(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only a JSON true gives true; the string "true" or the number 1 gives false.
bool Flag(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

} // namespace

InputActionAsset::InputActionAsset() { InputSystem::RegisterAsset(this); }

// The body runs before the members are destroyed, so the maps still exist while the asset is being
// unregistered.
InputActionAsset::~InputActionAsset() { InputSystem::UnregisterAsset(this); }

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const std::string& text, std::string* error) {
    // The game builds several assets from the same definition at start-up: it is read once.
    static std::string lastText;
    static nlohmann::json lastRoot;
    // The null test forces a parse on the first call, whatever the text. A failed parse leaves a
    // discarded value, not a null one, so the same bad text isn't parsed again either.
    if (lastText != text || lastRoot.is_null()) {
        // The false turns exceptions off: bad text comes back as a discarded value, which is
        // tested below.
        lastRoot = nlohmann::json::parse(text, nullptr, false);
        lastText = text;
    }
    const nlohmann::json& root = lastRoot;
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = "the input actions are not a JSON object";
        return nullptr;
    }
    auto asset = std::make_unique<InputActionAsset>();
    asset->_name = Text(root, "name");
    auto maps = root.find("maps");
    if (maps != root.end() && maps->is_array()) {
        for (auto& m : *maps) {
            if (!m.is_object()) continue;
            // The map keeps a raw pointer to the asset; it stays valid after the return, since
            // only the unique_ptr moves and not the asset.
            auto map = std::make_unique<InputActionMap>(asset.get(), Text(m, "name"), Text(m, "id"));
            if (auto actions = m.find("actions"); actions != m.end() && actions->is_array())
                for (auto& a : *actions) {
                    if (!a.is_object()) continue;
                    InputAction* action = map->AddAction(Text(a, "name"), Text(a, "id"), ParseType(Text(a, "type")));
                    action->expectedControlType = Text(a, "expectedControlType");
                    action->interactions = Text(a, "interactions");
                    action->initialStateCheck = Flag(a, "initialStateCheck");
                }
            if (auto bindings = m.find("bindings"); bindings != m.end() && bindings->is_array())
                for (auto& b : *bindings) {
                    if (!b.is_object()) continue;
                    InputBinding binding;
                    binding.name = Text(b, "name");
                    binding.id = Text(b, "id");
                    binding.path = Text(b, "path");
                    binding.interactions = Text(b, "interactions");
                    binding.processors = Text(b, "processors");
                    binding.groups = Text(b, "groups");
                    binding.action = Text(b, "action");
                    binding.isComposite = Flag(b, "isComposite");
                    binding.isPartOfComposite = Flag(b, "isPartOfComposite");
                    // Adding in JSON order keeps the parts of a composite directly behind their
                    // head.
                    map->AddBinding(std::move(binding));
                }
            asset->_maps.push_back(std::move(map));
        }
    }
    if (auto schemes = root.find("controlSchemes"); schemes != root.end() && schemes->is_array())
        for (auto& s : *schemes) {
            if (!s.is_object()) continue;
            InputControlScheme scheme;
            scheme.name = Text(s, "name");
            scheme.bindingGroup = Text(s, "bindingGroup");
            if (auto devices = s.find("devices"); devices != s.end() && devices->is_array())
                for (auto& d : *devices)
                    if (d.is_object())
                        scheme.devices.push_back({Text(d, "devicePath"), Flag(d, "isOptional"), Flag(d, "isOR")});
            asset->_schemes.push_back(std::move(scheme));
        }
    return asset;
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& nameOrId) const {
    // An empty id never matches, or an empty search text would find a map that was given no id.
    for (auto& map : _maps)
        if (InputControlPath::NamesEqual(map->Name(), nameOrId) || (!nameOrId.empty() && map->Id() == nameOrId))
            return map.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(const std::string& path) const {
    if (path.empty()) return nullptr;
    std::size_t slash = path.find('/');
    // Only the first slash splits: "Player/Move" looks for Move in the map Player, and no other
    // map is tried when that one lacks it.
    if (slash != std::string::npos) {
        InputActionMap* map = FindActionMap(path.substr(0, slash));
        return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
    }
    for (auto& map : _maps)
        if (InputAction* action = map->FindAction(path)) return action;
    return nullptr;
}

const InputBinding* InputActionAsset::FindBinding(const std::string& path, InputAction** action) const {
    for (auto& map : _maps)
        for (auto& binding : map->Bindings())
            if (binding.EffectivePath() == path) {
                // The action is looked up in the binding's own map and can be null even though a
                // binding is returned. When no binding matches, *action is left untouched.
                if (action) *action = map->FindAction(binding.action);
                return &binding;
            }
    return nullptr;
}

const InputControlScheme* InputActionAsset::FindControlScheme(const std::string& name) const {
    int index = FindControlSchemeIndex(name);
    return index >= 0 ? &_schemes[index] : nullptr;
}

int InputActionAsset::FindControlSchemeIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _schemes.size(); ++i)
        if (InputControlPath::NamesEqual(_schemes[i].name, name)) return static_cast<int>(i);
    return -1;
}

bool InputActionAsset::Contains(const InputAction* action) const {
    return action && action->ActionMap() && action->ActionMap()->Asset() == this;
}

std::vector<InputAction*> InputActionAsset::AllActions() const {
    std::vector<InputAction*> all;
    for (auto& map : _maps)
        for (auto& action : map->Actions()) all.push_back(action.get());
    return all;
}

std::size_t InputActionAsset::BindingCount() const {
    std::size_t count = 0;
    // Heads and parts count one each, so a composite with four parts adds 5.
    for (auto& map : _maps) count += map->Bindings().size();
    return count;
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    _bindingMask = std::move(group);
    // Counted up even when the new mask equals the old one.
    ++_generation;
}

void InputActionAsset::SetDevices(std::optional<std::vector<InputDevice*>> devices) {
    _devices = std::move(devices);
    ++_generation;
}

void InputActionAsset::Enable() {
    for (auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (auto& map : _maps) map->Disable();
}

} // namespace Engine
