/*
 * Places a splat at an impact point, tints it, gives it a random shape and lets it grow from
 * nothing to full size. SetParts must come first, as it supplies the renderer, the shapes and the
 * limits that Show uses.
 */
#include "minigames/physics/FlingFoodMiniGameFoodSplat.h"

#include <algorithm>

#include "core/toolbox/RandomToolbox.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"

namespace QOVA {

void FlingFoodMiniGameFoodSplat::Show(Platform::Vector3 impactPosition, Platform::Color colour) {
    Engine::Transform& t = GetTransform();
    Platform::Vector3 local = t.Parent() ? t.Parent()->InverseTransformPoint(impactPosition) : impactPosition;
    // Keeps the splat within its allowed area even if the hit lies outside it; std::max guards
    // std::clamp against reversed limits.
    local.x = std::clamp(local.x, _minMaxLocalPosX.x, std::max(_minMaxLocalPosX.x, _minMaxLocalPosX.y));
    local.y = std::clamp(local.y, _minMaxLocalPosY.x, std::max(_minMaxLocalPosY.x, _minMaxLocalPosY.y));
    t.SetLocalPosition(local);
    Engine::SpriteRenderer* renderer = _spriteRenderer.Get();
    if (renderer) {
        renderer->color = colour;
        // Without shapes the renderer keeps the sprite it has.
        if (!_foodSprites.empty())
            renderer->SetSprite(_foodSprites[static_cast<std::size_t>(
                VXToolbox::RandomToolbox::Next(static_cast<std::int32_t>(_foodSprites.size())))]);
    }
    GetGameObject()->SetActive(true);
    if (renderer) {
        Engine::GameObject* art = renderer->GetGameObject();
        // The full scale is read just once, because on a later call the art may still be part-way
        // through growing.
        if (!_scaleKnown) {
            _fullScale = art->GetTransform().LocalScale();
            _scaleKnown = true;
        }
        // Ends an earlier growth first, or it would go on changing the scale reset below.
        Engine::Tweens::Kill(art);
        art->GetTransform().SetLocalScale({0, 0, _fullScale.z});
        Engine::ObjectTweens::Scale(art, _fullScale, GrowSeconds)->SetEase(Engine::Ease::OutExpo);
    }
    // The stain the candidate keeps at the restaurant belongs to the date's scene, which places it.
}

void FlingFoodMiniGameFoodSplat::SetParts(const Parts& parts) {
    _spriteRenderer = parts.spriteRenderer;
    _foodSprites = parts.foodSprites;
    _minMaxLocalPosX = parts.minMaxLocalPosX;
    _minMaxLocalPosY = parts.minMaxLocalPosY;
}

} // namespace QOVA
