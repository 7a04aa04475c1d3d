#pragma once

namespace QOVA {

// A main scene that can throw the current game away for a new one in a fresh slot and load itself
// again: the main menu, the only place the card's reset works from.
class GameResetHost {
public:
    virtual ~GameResetHost() = default;
    virtual void ResetGameAndReload() = 0;
};

} // namespace QOVA
