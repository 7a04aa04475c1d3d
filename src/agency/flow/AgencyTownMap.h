#pragma once

#include "platform/Event.h"

namespace QOVA {

// The town map as the agency opens it from the lobby. The map is built with the menus, which come
// after the agency, so the agency knows it only by this: browsing mode, and the event of its close.
class AgencyTownMap {
public:
    static constexpr const char* SceneName = "TownMap";

    virtual ~AgencyTownMap() = default;
    // The next begin shows the unlocked places to browse, with the back button.
    virtual void UseViewMode() = 0;
    virtual Platform::Event<>& Closed() = 0;
};

} // namespace QOVA
