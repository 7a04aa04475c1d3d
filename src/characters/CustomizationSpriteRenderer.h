/*
 * Pairs an engine sprite renderer with the key of the sprites it takes and the list of those
 * hiding it. Hide and Show change that list, and SetSprite reports through ChangedSprite. The
 * engine renderer is held as a plain pointer, while the wrapper itself is shared through
 * CustomizationSpriteRendererPtr.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "characters/CustomizationSprite.h"
#include "engine/Event.h"
#include "engine/render/SpriteRenderer.h"

namespace QOVA {

// One engine sprite renderer of a slot and the sprites it accepts (type, index, sorting). It is
// drawn while no hider holds it: the slot, slot hiders and hide strategies hide independently.
class CustomizationSpriteRenderer {
public:
    CustomizationSpriteRenderer() = default;
    CustomizationSpriteRenderer(Engine::SpriteRenderer* spriteRenderer, SpriteType spriteType, std::int32_t spriteIndex,
                                SpriteSorting sorting);

    Engine::SpriteRenderer* SpriteRenderer() const { return _spriteRenderer; }
    SpriteType GetSpriteType() const { return _spriteType; }
    std::int32_t SpriteIndex() const { return _spriteIndex; }
    SpriteSorting Sorting() const { return _sorting; }
    Engine::SpritePtr Sprite() const;
    int SpriteRendererSortingOrder() const;
    // Default matches only Default here: a renderer for (Skin, 1, Behind) refuses (Skin, 1,
    // Default).
    bool Accepts(const CustomizationSprite& entry) const {
        return entry.GetSpriteType() == _spriteType && entry.SpriteIndex() == _spriteIndex &&
               entry.Sorting() == _sorting;
    }

    void Hide(const void* hider);
    void Show(const void* hider);
    bool IsHiddenBy(const void* hider) const;
    bool IsHidden() const { return !_hiders.empty(); }
    void UpdateSpriteRendererEnabled();
    // Does not consult Accepts, so the caller has to pick the matching renderer.
    void SetSprite(const Engine::SpritePtr& sprite);
    void SetColor(Platform::Color color);

    Engine::Event<CustomizationSpriteRenderer*> ChangedSprite;

private:
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    SpriteType _spriteType = SpriteType::Default;
    std::int32_t _spriteIndex = 0;
    SpriteSorting _sorting = SpriteSorting::Default;
    // Addresses serve only as identities. One that is not withdrawn with Show keeps the renderer
    // disabled.
    std::vector<const void*> _hiders;
};

using CustomizationSpriteRendererPtr = std::shared_ptr<CustomizationSpriteRenderer>;
using RendererSet = std::vector<CustomizationSpriteRendererPtr>;

} // namespace QOVA
