#pragma once
#include <vector>

#include "engine/Component.h"

namespace Engine::UI {

class Toggle;

// At most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Switches the others off after `toggle` came on.
    void NotifyToggleOn(Toggle* toggle, bool notify);
    bool AnyTogglesOn() const;
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

private:
    std::vector<Toggle*> _toggles;
};

} // namespace Engine::UI
