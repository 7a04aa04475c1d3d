#pragma once

namespace QOVA {

// The unlocks shop's sub-scene, built in code; the main menu loads it beside itself.
class ShopScenes {
public:
    static constexpr const char* ShopScene = "Shop";
    static void Register();
};

} // namespace QOVA
