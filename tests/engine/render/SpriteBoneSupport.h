#pragma once
#include <string>

#include "engine/render/Sprite.h"

namespace EngineTest {

// A bone as a sprite is authored with it.
inline Engine::SpriteBone Bone(const std::string& name, int parent, Platform::Vector2 position = {0, 0},
                               float rotation = 0, float length = 1) {
    Engine::SpriteBone bone;
    bone.name = name;
    bone.parent = parent;
    bone.position = position;
    bone.rotation = rotation;
    bone.length = length;
    return bone;
}

} // namespace EngineTest
