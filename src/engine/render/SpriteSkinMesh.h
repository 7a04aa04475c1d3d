#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "platform/Math.h"

namespace Engine {

// The triangles a skinned sprite is drawn with: points in the sprite's local units (its pivot at
// the origin), their place in the picture, and up to two bones that move each point by weight.
// Cells where the picture is empty have no triangles.
struct SpriteSkinMesh {
    struct Vertex {
        Platform::Vector2 position;
        Platform::Vector2 uv; // 0..1 over the texture, from its top-left
        std::array<int, 2> bones{0, 0};
        std::array<float, 2> weights{1, 0};
    };
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // The band along the top that only `stillBone` moves, as a sprite of its own that is drawn flat
    // while that bone rests, and the triangles of the rest of the mesh; none when there is no band.
    int stillBone = -1;
    SpritePtr still;
    std::vector<int> movingIndices;
};

} // namespace Engine
