/*
 * Holds the member toggles as unowned pointers without duplicates; when one comes on, it turns the
 * other lit ones off, with allowSwitchOff raised around each of those calls.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace Engine::UI {

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), toggle) == _toggles.end()) _toggles.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    _toggles.erase(std::remove(_toggles.begin(), _toggles.end(), toggle), _toggles.end());
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // A copy is walked because SetIsOn can run listeners that register or unregister toggles,
    // which would invalidate iterators into _toggles.
    for (Toggle* t : std::vector<Toggle*>(_toggles)) {
        if (t == toggle || !t->IsOn()) continue;
        bool keep = allowSwitchOff;
        allowSwitchOff = true; // the one switched on keeps the group valid
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
        allowSwitchOff = keep;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](Toggle* t) { return t->IsOn(); });
}

} // namespace Engine::UI
