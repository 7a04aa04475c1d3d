/*
 * Keeps one action set tied to a control scheme and a list of paired devices. Two subscriptions,
 * held while the component is enabled, drive it: use of an unpaired device may switch the scheme,
 * and removal of a paired one shrinks the pairing or starts a new pick. A switch of scheme ends in
 * Apply, which stores the name and devices, passes the binding group and devices to the actions
 * and then tells the listeners.
 */
#include "engine/input/PlayerInput.h"

#include <algorithm>

#include "engine/input/InputSystem.h"

namespace Engine {

namespace {
std::vector<InputDevice*> EnabledDevicesByLastUse() {
    std::vector<InputDevice*> devices;
    for (InputDevice* d : InputSystem::DevicesByLastUse())
        if (d->Enabled()) devices.push_back(d);
    return devices;
}
} // namespace

PlayerInput::~PlayerInput() = default;

void PlayerInput::SetActions(std::unique_ptr<InputActionAsset> actions) {
    // Read before the reset below, so that a new set is enabled only when input was active under
    // the old one.
    bool wasActive = _inputActive;
    if (_actions) _actions->Disable();
    _actions = std::move(actions);
    _inputActive = false;
    if (_actions && IsActiveAndEnabled()) {
        if (const InputControlScheme* scheme = _actions->FindControlScheme(_scheme)) {
            _actions->SetBindingMask(scheme->bindingGroup);
            _actions->SetDevices(_paired);
        }
        if (wasActive) ActivateInput();
    }
}

void PlayerInput::OnEnable() {
    _used = InputSystem::OnControlActuated().Subscribe([this](InputControl& c) { OnDeviceUsed(c); });
    _deviceChange = InputSystem::OnDeviceChange().Subscribe(
        [this](InputDevice* d, InputDeviceChange change) { OnDeviceChange(d, change); });
    // Comes before activation, so the mask and devices are in place when the actions are enabled.
    PickScheme();
    ActivateInput();
}

void PlayerInput::OnDisable() {
    _used.Reset();
    _deviceChange.Reset();
    DeactivateInput();
}

void PlayerInput::ActivateInput() {
    _inputActive = true;
    if (_actions) _actions->Enable();
}

void PlayerInput::DeactivateInput() {
    _inputActive = false;
    if (_actions) _actions->Disable();
}

bool PlayerInput::SwitchCurrentControlScheme(const std::string& scheme, std::vector<InputDevice*> devices) {
    if (!_actions) return false;
    const InputControlScheme* found = _actions->FindControlScheme(scheme);
    if (!found) return false;
    if (devices.empty()) devices = found->PickDevices(nullptr, EnabledDevicesByLastUse());
    if (devices.empty()) return false;
    Apply(*found, std::move(devices));
    return true;
}

void PlayerInput::Apply(const InputControlScheme& scheme, std::vector<InputDevice*> devices) {
    _scheme = scheme.name;
    _paired = std::move(devices);
    _actions->SetBindingMask(scheme.bindingGroup);
    _actions->SetDevices(_paired);
    OnControlsChanged.Invoke(*this);
}

bool PlayerInput::PickScheme() {
    if (!_actions) return false;
    auto devices = EnabledDevicesByLastUse();
    // Devices form the outer loop, so recent use outweighs scheme order: the second scheme wins
    // over the first if only it supports the device used last.
    for (InputDevice* device : devices)
        for (auto& scheme : _actions->ControlSchemes()) {
            if (!scheme.SupportsDevice(*device)) continue;
            auto picked = scheme.PickDevices(device, devices);
            if (picked.empty()) continue;
            Apply(scheme, std::move(picked));
            return true;
        }
    return false;
}

void PlayerInput::OnDeviceUsed(InputControl& control) {
    InputDevice* device = control.Device();
    if (!_actions || !device || _neverAutoSwitch) return;
    // Input from a paired device is ordinary play; without this return each use would apply a
    // scheme again and raise OnControlsChanged.
    if (std::find(_paired.begin(), _paired.end(), device) != _paired.end()) return;
    for (auto& scheme : _actions->ControlSchemes()) {
        if (!scheme.SupportsDevice(*device)) continue;
        auto picked = scheme.PickDevices(device, EnabledDevicesByLastUse());
        if (picked.empty()) continue;
        Apply(scheme, std::move(picked));
        return;
    }
}

void PlayerInput::OnDeviceChange(InputDevice* device, InputDeviceChange change) {
    if (change != InputDeviceChange::Removed) return;
    auto it = std::find(_paired.begin(), _paired.end(), device);
    if (it == _paired.end()) return;
    // Erased first, so the fit test below judges only the devices that remain.
    _paired.erase(it);
    if (!_actions) return;
    const InputControlScheme* scheme = _actions->FindControlScheme(_scheme);
    bool stillFits = scheme && !scheme->PickDevices(nullptr, _paired).empty();
    if (stillFits) {
        _actions->SetDevices(_paired);
        OnControlsChanged.Invoke(*this);
    } else if (!PickScheme()) {
        // Listeners are told here because a failed PickScheme never reached Apply.
        _scheme.clear();
        _actions->SetDevices(_paired);
        OnControlsChanged.Invoke(*this);
    }
}

} // namespace Engine
