#pragma once

namespace QOVA {

// Registers the scenes of the main menu's pieces: the main menu, the agency building and the town map.
class MenuScenes {
public:
    static void Register();
};

} // namespace QOVA
