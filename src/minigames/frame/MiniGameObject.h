#pragma once
#include <type_traits>

#include "minigames/frame/IMiniGameParams.h"
#include "minigames/frame/MiniGameFrame.h"

namespace QOVA {

// The base of each mini-game over its parameter record. Every game's Setup calls this one first.
template <class T>
class MiniGameObject : public MiniGameFrame {
    static_assert(std::is_base_of_v<IMiniGameParams, T>, "a mini-game's record is an IMiniGameParams");

public:
    using Params = T;
    virtual void Setup(const T& params) {
        (void)params;
        FrameSetup();
    }
};

} // namespace QOVA
