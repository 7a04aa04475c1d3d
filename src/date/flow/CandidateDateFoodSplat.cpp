/*
 * Keeps the splat hidden from scene load until Setup gives it a sprite, tint and place.
 */
#include "date/flow/CandidateDateFoodSplat.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

void CandidateDateFoodSplat::OnSceneLoaded() { GetGameObject()->SetActive(false); }

void CandidateDateFoodSplat::Setup(Engine::SpritePtr foodSprite, Platform::Color tintColor,
                                   Platform::Vector3 localPosition) {
    if (auto* renderer = _spriteRenderer.Get()) {
        renderer->SetSprite(std::move(foodSprite));
        renderer->color = tintColor;
    }
    // Only height is limited: with minPosY at -1.5, a hit at -2 moves up to -1.5 and one at 0.3
    // stays.
    localPosition.y = std::max(localPosition.y, minPosY);
    GetTransform().SetLocalPosition(localPosition);
    GetGameObject()->SetActive(true);
}

} // namespace QOVA
