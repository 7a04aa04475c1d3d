#pragma once

namespace QOVA {

// The unlocks shop's sub-scene, built in code; the main menu loads it beside itself.
class ShopScenes {
public:
    static constexpr const char* ShopScene = "Shop";
    // The hostess's pins shop with the row of worn pins, as the main menu's pins screen shows it.
    static constexpr const char* PinsShopScene = "BelvyPinsShop";
    static void Register();
};

} // namespace QOVA
