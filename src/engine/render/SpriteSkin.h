#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSkinMesh.h"

namespace Engine {

// Binds transforms to the bones of the sprite drawn on the same object: a root bone and one
// transform per bone of the sprite (none where nothing drives that bone). Valid when a sprite
// renderer is on the object and the list is as long as the sprite's bone list. The sprite renderer
// draws a valid skin's sprite deformed by its bones when the sprite has a skin mesh and a bone has
// left the place the sprite was authored with; at rest it draws the flat sprite.
class SpriteSkin : public Component {
public:
    // What a bent skin draws: the moved points and the triangles over them, and the part that did
    // not move, drawn flat (none when everything is in the triangles).
    struct Drawing {
        std::vector<MeshVertex> vertices;
        const std::vector<int>* triangles = nullptr;
        const Sprite* still = nullptr;
    };

    Transform* RootBone() const { return _rootBone; }
    void SetRootBone(Transform* root) { _rootBone = root; }
    const std::vector<Transform*>& BoneTransforms() const { return _boneTransforms; }
    void SetBoneTransforms(std::vector<Transform*> bones) { _boneTransforms = std::move(bones); }
    bool IsValid() const;

    // The mesh's points moved by the bound bones, in the sprite's local units, mirrored by the flips;
    // false when the skin is not valid, the sprite has no mesh or no point moved farther than
    // `tolerance` (local units) from where the sprite was authored. `world` is the renderer's map to
    // world space.
    bool Deform(const Sprite& sprite, const Affine2D& world, Platform::Color tint, bool flipX, bool flipY, Drawing& out,
                float tolerance = 0) const;

    // Each bone's place in the sprite's local units as authored, following the parent indices.
    static std::vector<Affine2D> BindPoses(const std::vector<SpriteBone>& bones);
    // A grid of columns x rows cells over the sprite (on whole pixels), each point weighted to the bone
    // whose length it lies along, blended with the bone it hangs from over `blend` units either side
    // of their joint; empty cells are left out, and the top rows that only the first bone moves are
    // kept as a flat band when that bone has no parent.
    static std::shared_ptr<const SpriteSkinMesh> WeightedGrid(const Sprite& sprite, int columns, int rows, float blend);

private:
    Transform* _rootBone = nullptr;
    std::vector<Transform*> _boneTransforms;
};

} // namespace Engine
