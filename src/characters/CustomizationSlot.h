#pragma once
#include <array>
#include <vector>

#include "characters/CustomizationData.h"
#include "characters/CustomizationSpriteRenderer.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace QOVA {

// The three renderer sets of a slot.
enum class RendererSetKind { First = 0, Second = 1, Overlay = 2 };

// Shows one slot kind of the rig: places a data asset's sprites on its first and second renderer
// sets and an overlay variant on its overlay set, and announces every change.
class CustomizationSlot : public Engine::Component {
public:
    CustomizationSlot() = default;
    explicit CustomizationSlot(CustomizationTypePtr type) : _customizationType(std::move(type)) {}

    const CustomizationTypePtr& GetCustomizationType() const { return _customizationType; }
    void SetCustomizationType(CustomizationTypePtr type) { _customizationType = std::move(type); }
    // Authored sets; the slot relays each record's sprite changes from here on.
    void SetRenderers(RendererSet first, RendererSet second, RendererSet overlay);

    const RendererSet& SpriteRenderers() const { return _sets[0]; }
    const RendererSet& SecondSpriteRenderers() const { return _sets[1]; }
    const RendererSet& OverlaySpriteRenderers() const { return _sets[2]; }
    const RendererSet& Set(RendererSetKind kind) const { return _sets[static_cast<int>(kind)]; }
    const CustomizationDataPtr& GetCustomizationData() const { return _customizationData; }
    const CustomizationOverlayDataPtr& GetCustomizationOverlayData() const { return _customizationOverlayData; }
    bool HasData() const { return _customizationData != nullptr; }

    void ApplyCustomization(const CustomizationDataPtr& data);
    void ApplyOverlay(const CustomizationOverlayDataPtr& overlay);
    void ApplyColorToCustomization(Platform::Color color);
    void ApplyColorToSecondCustomization(Platform::Color color);
    void ApplyColorToOverlay(Platform::Color color);
    void ClearAllSprites();

    // First set, then second, then overlay.
    RendererSet GetAllSpriteRenderers() const;
    // The record of the set that accepts the entry; a miss logs and gives the temporary renderer
    // kept for that set and entry kind.
    CustomizationSpriteRendererPtr GetSpriteRendererForSprite(const CustomizationSprite& entry, RendererSetKind kind);
    // Whether the record is one of the set's, its temporaries included.
    bool BelongsTo(const CustomizationSpriteRenderer* record, RendererSetKind kind) const;
    static bool IsSpriteRendererTintable(const CustomizationSpriteRenderer& record);
    // Temporary renderers made so far for a set (kept and reused, cleared with the set).
    const RendererSet& TemporaryRenderers(RendererSetKind kind) const { return _temporaries[static_cast<int>(kind)]; }

    Engine::Event<CustomizationSpriteRenderer*> ChangedRendererSprite;
    Engine::Event<CustomizationDataPtr, CustomizationDataPtr> PreApplyCustomizationFromTo;
    Engine::Event<CustomizationDataPtr, CustomizationDataPtr> AppliedCustomizationFromTo;
    Engine::Event<CustomizationOverlayDataPtr, CustomizationOverlayDataPtr> PreApplyOverlayFromTo;
    Engine::Event<CustomizationOverlayDataPtr, CustomizationOverlayDataPtr> AppliedOverlayFromTo;

private:
    void ClearSet(RendererSetKind kind);
    void SetSpritesToRenderers(const std::vector<CustomizationSprite>& sprites, RendererSetKind kind);
    void SetColorToRenderers(const RendererSet& set, Platform::Color color);
    void Relay(const CustomizationSpriteRendererPtr& record);

    CustomizationTypePtr _customizationType;
    std::array<RendererSet, 3> _sets;
    std::array<RendererSet, 3> _temporaries;
    std::vector<Engine::Subscription> _relays;
    CustomizationDataPtr _customizationData;
    CustomizationOverlayDataPtr _customizationOverlayData;
};

} // namespace QOVA
