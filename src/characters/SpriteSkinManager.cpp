/*
 * Keeps one merged list of bone transforms for a sprite and passes it to the skin component, which
 * is looked up, or added, on first use.
 */
#include "characters/SpriteSkinManager.h"

#include "characters/RigLog.h"
#include "engine/GameObject.h"

namespace QOVA {

Engine::SpriteSkin* SpriteSkinManager::Skin() {
    if (!_spriteSkin) {
        _spriteSkin = GetComponent<Engine::SpriteSkin>();
        if (!_spriteSkin) _spriteSkin = GetGameObject()->AddComponent<Engine::SpriteSkin>();
    }
    return _spriteSkin;
}

void SpriteSkinManager::SetRootBone(Engine::Transform* root) { Skin()->SetRootBone(root); }

void SpriteSkinManager::AddBoneTransforms(const std::vector<Engine::Transform*>* bones) {
    if (!bones) {
        RigWarning("Tried to add null bone transforms.", GetGameObject());
        return;
    }
    if (bones->size() != _boneTransforms.size()) _boneTransforms.assign(bones->size(), nullptr);
    // Merges by index: holding {A, null, B} and given {null, C, null}, the list becomes {A, C, B},
    // so one builder does not wipe another's bones.
    for (std::size_t i = 0; i < bones->size(); ++i)
        if ((*bones)[i]) _boneTransforms[i] = (*bones)[i];
    UpdateSpriteSkin();
}

void SpriteSkinManager::UpdateSpriteSkin() { Skin()->SetBoneTransforms(_boneTransforms); }

} // namespace QOVA
