/*
 * Refills the stored renderer list from the object's hierarchy, replacing what it held before.
 */
#include "core/helpers/SpriteRendererCollection.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

void SpriteRendererCollection::Collect() {
    _spriteRenderers = GetGameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true);
}

} // namespace QOVA
