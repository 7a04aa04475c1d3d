#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"

namespace Engine {

class InputDevice;

// One player's copy of an action set, restricted to the bindings of its current control scheme and
// to the devices paired with it. When a device the scheme does not pair is used, it switches to the
// first scheme that device belongs to (unless automatic switching is off) and raises OnControlsChanged.
class PlayerInput : public Component {
public:
    PlayerInput() = default;
    ~PlayerInput() override;

    void SetActions(std::unique_ptr<InputActionAsset> actions);
    InputActionAsset* Actions() const { return _actions.get(); }
    InputAction* FindAction(const std::string& path) const { return _actions ? _actions->FindAction(path) : nullptr; }

    // Empty while no scheme applies.
    const std::string& CurrentControlScheme() const { return _scheme; }
    const std::vector<InputDevice*>& PairedDevices() const { return _paired; }
    // Pairs the scheme with those devices (found among the connected ones when empty); false when
    // the scheme is unknown or its required devices are missing.
    bool SwitchCurrentControlScheme(const std::string& scheme, std::vector<InputDevice*> devices = {});

    bool NeverAutoSwitchControlSchemes() const { return _neverAutoSwitch; }
    void SetNeverAutoSwitchControlSchemes(bool never) { _neverAutoSwitch = never; }

    bool InputIsActive() const { return _inputActive; }
    void ActivateInput();
    void DeactivateInput();

    Event<PlayerInput&> OnControlsChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDeviceUsed(InputControl& control);
    void OnDeviceChange(InputDevice* device, InputDeviceChange change);
    // Picks the scheme of the device used last; false when none fits.
    bool PickScheme();
    void Apply(const InputControlScheme& scheme, std::vector<InputDevice*> devices);

    std::unique_ptr<InputActionAsset> _actions;
    std::string _scheme;
    std::vector<InputDevice*> _paired;
    bool _neverAutoSwitch = false;
    bool _inputActive = false;
    Subscription _used;
    Subscription _deviceChange;
};

} // namespace Engine
