#pragma once
#include <string>

namespace QOVA {

// The creation screens' tuning, "tuning/PlayerCreation.json"; bad values are logged and the defaults kept.
struct PlayerCreationTuning {
    // Random names drawn before giving up on a clean one.
    int nameRedrawLimit = 25;
    // The welcome's continue button bobs this high, once each way per period.
    float continueBobHeight = 20;
    float continueBobSeconds = 1;

    static PlayerCreationTuning Load(const std::string& address = "tuning/PlayerCreation.json");
    static const PlayerCreationTuning& Current();
};

} // namespace QOVA
