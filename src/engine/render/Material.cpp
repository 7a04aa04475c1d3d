/*
 * Looks up named values, giving the caller's fallback for a missing name, and folds them into one
 * tint in Apply.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace Engine {

float Material::GetFloat(const std::string& key, float fallback) const {
    auto it = _floats.find(key);
    return it == _floats.end() ? fallback : it->second;
}

Platform::Color Material::GetColor(const std::string& key, Platform::Color fallback) const {
    auto it = _colors.find(key);
    return it == _colors.end() ? fallback : it->second;
}

Platform::Color Material::Apply(Platform::Color tint) const {
    Platform::Color result = tint * GetColor("_Color");
    if (HasFloat("_Contrast")) {
        float k = std::clamp(GetFloat("_Contrast"), 0.0f, 1.0f);
        Platform::Color toward = GetColor("_ContrastTint");
        // Moves each channel's factor from 1 toward the tint: k 0.5 with a red of 0.2 gives 0.6.
        // Alpha's factor stays 1, so contrast never changes transparency.
        Platform::Color mod(1 + (toward.r - 1) * k, 1 + (toward.g - 1) * k, 1 + (toward.b - 1) * k, 1);
        result = result * mod;
    }
    return result;
}

} // namespace Engine
