#pragma once

namespace QOVA {

// The main menu's scene and its set, which takes player creation in when that is registered first.
class MainMenuScenes {
public:
    static constexpr const char* CreditsSet = "CreditsSet";
    static void Register();
};

} // namespace QOVA
