#include "engine/render/SpriteSkin.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {

bool SpriteSkin::IsValid() const {
    auto* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->GetSprite() || !_rootBone) return false;
    return renderer->GetSprite()->Bones().size() == _boneTransforms.size();
}

} // namespace Engine
