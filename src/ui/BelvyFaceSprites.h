#pragma once
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/BelvyFaceType.h"

namespace QOVA {

// Stand-in drawings of the hostess's face, made at run time until authored art exists: two
// drawings per expression (her eyes glance one way, then the other), so cycling is visible.
class BelvyFaceSprites {
public:
    static constexpr int Size = 128;
    static constexpr int VariantCount = 2;

    // The drawings of one expression, registered under "BelvyFace_<Expression>_<n>"; none for NoBelvy.
    static std::vector<Engine::SpritePtr> Get(BelvyFaceType faceType);
    static std::string SpriteName(BelvyFaceType faceType, int variant);
};

} // namespace QOVA
