#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/Sprite.h"

namespace Engine {
class SpriteRenderer;
}

namespace QOVA {

// Shows a weighted random sprite on a sprite renderer: once when created and again whenever enabled.
class RandomSprite : public Engine::Component {
public:
    class WeightedSprite {
    public:
        WeightedSprite() = default;
        WeightedSprite(float weight, Engine::SpritePtr sprite) : _weight(weight), _sprite(std::move(sprite)) {}
        float Weight() const { return _weight; }
        const Engine::SpritePtr& Sprite() const { return _sprite; }

    private:
        float _weight = 0;
        Engine::SpritePtr _sprite;
    };

    // Set by the screen's builder.
    void SetSpriteRenderer(Engine::ObjectRef<Engine::SpriteRenderer> renderer) {
        _spriteRenderer = std::move(renderer);
    }
    const std::vector<WeightedSprite>& WeightedSprites() const { return _weightedSprites; }
    void SetWeightedSprites(std::vector<WeightedSprite> sprites) { _weightedSprites = std::move(sprites); }

    // Heaviest first (ties in any order).
    void SortWeightedSprites();
    void ApplyRandomSprite();
    float GetTotalWeight() const;
    // The sprite a drawn value in [0, total] picks; none for an empty list.
    Engine::SpritePtr GetSpriteAtWeight(float value) const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::ObjectRef<Engine::SpriteRenderer> _spriteRenderer;
    std::vector<WeightedSprite> _weightedSprites;
};

} // namespace QOVA
