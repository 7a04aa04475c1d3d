/*
 * Tests devices against a scheme's requirements and picks one distinct device for each requirement
 * that can be met, in the order of the requirements.
 */
#include "engine/input/InputControlScheme.h"

#include <algorithm>

#include "engine/input/InputControlPath.h"
#include "engine/input/InputDevice.h"

namespace Engine {

bool InputControlScheme::SupportsDevice(const InputDevice& device) const {
    return std::any_of(devices.begin(), devices.end(), [&](const DeviceRequirement& r) {
        return InputControlPath::MatchesDevice(r.devicePath, device);
    });
}

std::vector<InputDevice*> InputControlScheme::PickDevices(InputDevice* first,
                                                          const std::vector<InputDevice*>& available) const {
    std::vector<InputDevice*> picked;
    for (auto& requirement : devices) {
        InputDevice* chosen = nullptr;
        // The preferred device goes to the first requirement it fits; it need not be in the
        // available list.
        if (first && InputControlPath::MatchesDevice(requirement.devicePath, *first) &&
            std::find(picked.begin(), picked.end(), first) == picked.end())
            chosen = first;
        // Searched from the back, so of several fitting devices the one latest in the list wins.
        for (auto it = available.rbegin(); !chosen && it != available.rend(); ++it)
            if (InputControlPath::MatchesDevice(requirement.devicePath, **it) &&
                std::find(picked.begin(), picked.end(), *it) == picked.end())
                chosen = *it;
        if (chosen)
            picked.push_back(chosen);
        else if (!requirement.isOptional)
            return {};
    }
    return picked;
}

} // namespace Engine
