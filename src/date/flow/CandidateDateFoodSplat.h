#pragma once
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"
#include "platform/Math.h"
#include "shell/ISceneLoadedCallback.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// Food that hit the candidate, shown where it landed but never below the lowest height that is
// still on the candidate.
class CandidateDateFoodSplat : public Engine::Component, public ISceneLoadedCallback {
public:
    float minPosY = 0;
    void SetSpriteRenderer(Engine::SpriteRenderer* renderer) { _spriteRenderer = renderer; }

    void OnSceneLoaded() override;
    void Setup(Engine::SpritePtr foodSprite, Platform::Color tintColor, Platform::Vector3 localPosition);

private:
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
};

} // namespace QOVA
