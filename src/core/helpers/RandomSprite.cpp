/*
 * Picks a sprite with a chance in proportion to its weight, by laying the weights end to end and
 * finding where a random value falls. Awake sorts the list and applies a sprite; OnEnable draws
 * again without sorting.
 */
#include "core/helpers/RandomSprite.h"

#include <algorithm>

#include "core/toolbox/RandomToolbox.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

void RandomSprite::SortWeightedSprites() {
    std::stable_sort(_weightedSprites.begin(), _weightedSprites.end(),
                     [](const WeightedSprite& a, const WeightedSprite& b) { return a.Weight() > b.Weight(); });
}

float RandomSprite::GetTotalWeight() const {
    float total = 0;
    for (auto& w : _weightedSprites) total += w.Weight();
    return total;
}

Engine::SpritePtr RandomSprite::GetSpriteAtWeight(float value) const {
    float before = 0;
    for (size_t i = 0; i < _weightedSprites.size(); ++i) {
        const WeightedSprite& entry = _weightedSprites[i];
        // The last entry takes any value that no earlier range held, so rounding in the total
        // cannot leave a draw without an entry.
        if (i + 1 == _weightedSprites.size()) return entry.Sprite();
        // With weights 5, 3 and 2, a value of 6 misses (0, 5] and lands in (5, 8], the second
        // entry.
        if (value > before && value <= before + entry.Weight()) return entry.Sprite();
        before += entry.Weight();
    }
    return nullptr;
}

void RandomSprite::ApplyRandomSprite() {
    float value = VXToolbox::RandomToolbox::Range(0.0f, GetTotalWeight());
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetSprite(GetSpriteAtWeight(value));
}

void RandomSprite::Awake() {
    SortWeightedSprites();
    ApplyRandomSprite();
}

void RandomSprite::OnEnable() { ApplyRandomSprite(); }

} // namespace QOVA
