#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace QOVA {

// Tuning of a spring: pull toward its rest direction and downward pull.
struct SpringBoneSettings {
    float Stiffness = 0;
    float Gravity = 0;
};

using SpringBoneSettingsPtr = std::shared_ptr<const SpringBoneSettings>;

// Settings for the sprites that use them.
struct SpriteSpringBoneSettings {
    SpringBoneSettingsPtr Settings;
    std::vector<Engine::SpritePtr> Sprites;
};

} // namespace QOVA
