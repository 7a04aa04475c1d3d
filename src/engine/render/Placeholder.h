#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace Engine {

// Stand-in art for a sprite whose image is missing: a shape and colour chosen from the name,
// with the name's initials on it, so every missing sprite looks different but stable.
class Placeholder {
public:
    static constexpr int Size = 64;
    static SpritePtr MakeSprite(const std::string& name, float pixelsPerUnit = 100);
    // "IC_Shop_Edgy" -> "SE"; at most two letters, upper case.
    static std::string Initials(const std::string& name);
    // The fill colour the name maps to.
    static Platform::Color ColorFor(const std::string& name);
};

} // namespace Engine
