#pragma once
#include <string>
#include <vector>

namespace Engine {

class InputDevice;

// A named set of devices the player plays with ("Gamepad": a gamepad required), and the binding
// group whose bindings belong to it.
struct InputControlScheme {
    struct DeviceRequirement {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<DeviceRequirement> devices;

    bool SupportsDevice(const InputDevice& device) const;
    // Picks devices for every requirement from those given, `first` taking its requirement when
    // it fits; empty when a required device is missing.
    std::vector<InputDevice*> PickDevices(InputDevice* first, const std::vector<InputDevice*>& available) const;
};

} // namespace Engine
