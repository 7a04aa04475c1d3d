#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace Engine {

// Binds transforms to the bones of the sprite drawn on the same object: a root bone and one
// transform per bone of the sprite (none where nothing drives that bone). Valid when a sprite
// renderer is on the object and the list is as long as the sprite's bone list.
class SpriteSkin : public Component {
public:
    Transform* RootBone() const { return _rootBone; }
    void SetRootBone(Transform* root) { _rootBone = root; }
    const std::vector<Transform*>& BoneTransforms() const { return _boneTransforms; }
    void SetBoneTransforms(std::vector<Transform*> bones) { _boneTransforms = std::move(bones); }
    bool IsValid() const;

private:
    Transform* _rootBone = nullptr;
    std::vector<Transform*> _boneTransforms;
};

} // namespace Engine
