#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace QOVA {

// National flags for the language buttons and the restaurants of each country: the pack's
// "Flags" atlas, or flags drawn from shapes (96 x 64 pixels) where it has none. Names are the venues' names: "British", "French", "American",
// "Italian", "Chinese", "Spanish", "Jamaican", "Indian", "German", "Japanese", "Greek", "Swedish",
// "Australian", "SouthAfrican", "Thai".
class FlagSprites {
public:
    // A plain grey card for a name without a flag.
    static Engine::SpritePtr Get(const std::string& country);
    static bool Has(const std::string& country);
};

} // namespace QOVA
