#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace QOVA {

class RendererStrategy;
using RendererStrategyPtr = std::shared_ptr<RendererStrategy>;

// Values are stored in content; they are not in declaration order on purpose.
enum class SpriteType : std::int32_t { Default = 0, Skin = 1, Untinted = 2, Overlay = 3, Masked = 4 };
enum class SpriteSorting : std::int32_t { Default = 0, InFront = 1, Behind = 2 };

std::string SpriteTypeName(SpriteType type);
std::string SpriteSortingName(SpriteSorting sorting);
// Content names ("Skin", "Behind"); false for an unknown name.
bool ParseSpriteType(const std::string& name, SpriteType& type);
bool ParseSpriteSorting(const std::string& name, SpriteSorting& sorting);

// One sprite of a data asset or overlay, with the renderer it goes to (type, index, sorting).
// Index 0 is the front copy of a part, 1 the back copy.
class CustomizationSprite {
public:
    CustomizationSprite() = default;
    CustomizationSprite(Engine::SpritePtr sprite, SpriteType spriteType, std::int32_t spriteIndex,
                        SpriteSorting sorting)
        : _sprite(std::move(sprite)), _spriteType(spriteType), _spriteIndex(spriteIndex), _sorting(sorting) {}

    const Engine::SpritePtr& Sprite() const { return _sprite; }
    SpriteType GetSpriteType() const { return _spriteType; }
    std::int32_t SpriteIndex() const { return _spriteIndex; }
    SpriteSorting Sorting() const { return _sorting; }
    const RendererStrategyPtr& SpriteRendererStrategy() const { return _spriteRendererStrategy; }
    bool HasRenderStrategy() const { return _spriteRendererStrategy != nullptr; }
    void SetRenderStrategy(RendererStrategyPtr strategy) { _spriteRendererStrategy = std::move(strategy); }

private:
    Engine::SpritePtr _sprite;
    SpriteType _spriteType = SpriteType::Default;
    std::int32_t _spriteIndex = 0;
    SpriteSorting _sorting = SpriteSorting::Default;
    RendererStrategyPtr _spriteRendererStrategy;
};

} // namespace QOVA
