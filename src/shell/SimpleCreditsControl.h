#pragma once
#include "engine/Event.h"

namespace QOVA {

// What the shell's screens need of the main menu's scrolling credits panel, which lives in a
// later layer and implements this.
class SimpleCreditsControl {
public:
    virtual ~SimpleCreditsControl() = default;
    // Fades the panel in and starts its scroll.
    virtual void ShowAndPlay() = 0;
    // Raised once the panel has faded out and been switched off.
    Engine::Event<> OnCreditsQuit;
};

} // namespace QOVA
