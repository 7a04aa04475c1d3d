#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace QOVA {

// Placeholder art of the shared overlays, drawn by code and registered by name, so the loading
// screen and the achievement pop-up look finished until painted art replaces them.
class ShellSprites {
public:
    // "IC_Coin", "IC_Pearl" (the pack's when it has them), "IC_Challenge", "IC_Trophy_Bronze",
    // "IC_Trophy_Silver", "IC_Trophy_Gold", "IC_Trophy_Platinum", "IC_Lock", "secret", "UI_Heart",
    // "UI_PopupPanel", "UI_Glow"; other names are looked up as usual.
    static Engine::SpritePtr Get(const std::string& name);
    // An achievement's icon: its own art when there is some, else a rosette coloured by its name.
    static Engine::SpritePtr AchievementIcon(const std::string& name);
};

} // namespace QOVA
