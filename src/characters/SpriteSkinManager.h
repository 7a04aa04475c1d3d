#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/render/SpriteSkin.h"

namespace QOVA {

// Merges the bone transforms that several builders give one skinned sprite (springs fill their
// bones' indices, the facial-hair deformer its own) and hands them to the skin.
class SpriteSkinManager : public Engine::Component {
public:
    void SetRootBone(Engine::Transform* root);
    // Nones keep what is held; a list of another length starts from all nones.
    void AddBoneTransforms(const std::vector<Engine::Transform*>* bones);
    void UpdateSpriteSkin();
    const std::vector<Engine::Transform*>& BoneTransforms() const { return _boneTransforms; }
    Engine::SpriteSkin* Skin();

private:
    Engine::SpriteSkin* _spriteSkin = nullptr;
    std::vector<Engine::Transform*> _boneTransforms;
};

} // namespace QOVA
