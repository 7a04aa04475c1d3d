#pragma once
#include <array>
#include <vector>

#include "platform/Math.h"

namespace Engine {

// The triangles a skinned sprite is drawn with: points in the sprite's local units (its pivot at
// the origin), their place in the picture, and up to two bones that move each point by weight.
struct SpriteSkinMesh {
    struct Vertex {
        Platform::Vector2 position;
        Platform::Vector2 uv; // 0..1 over the texture, from its top-left
        std::array<int, 2> bones{0, 0};
        std::array<float, 2> weights{1, 0};
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

} // namespace Engine
