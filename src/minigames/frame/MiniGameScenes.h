#pragma once

namespace QOVA {

// Start-up of the mini-games: the currency messages on the spending controllers and each game's
// stand-alone scene under its name.
class MiniGameScenes {
public:
    static void Register();
};

} // namespace QOVA
