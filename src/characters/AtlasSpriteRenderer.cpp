#include "characters/AtlasSpriteRenderer.h"

#include "engine/GameObject.h"
#include "engine/render/Sprites.h"
#include "platform/Log.h"

namespace QOVA {

void AtlasSpriteRenderer::Awake() {
    _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    // It cannot work without one: an object given none gets its own.
    if (!_spriteRenderer) _spriteRenderer = GetGameObject()->AddComponent<Engine::SpriteRenderer>();
}

void AtlasSpriteRenderer::ChangeSprite(const std::string& spriteName) {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    // The object's name tells the log which of many such components spoke.
    const std::string context = " (" + GetGameObject()->Name() + ")";
    if (atlas.empty()) {
        Platform::Log::Warning("AtlasSpriteRenderer: No SpriteAtlas is assigned!" + context);
        return;
    }
    Engine::SpritePtr sprite = Engine::Sprites::Find(atlas, spriteName);
    if (!sprite) {
        Platform::Log::Warning("AtlasSpriteRenderer: Sprite '" + spriteName + "' not found in atlas '" + atlas + "'." +
                               context);
        return;
    }
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSprite(sprite);
}

} // namespace QOVA
