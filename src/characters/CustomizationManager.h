#pragma once
#include <vector>

#include "characters/CustomizationSlot.h"
#include "engine/Component.h"

namespace QOVA {

// Finds the rig's slot of a kind and lets it do the work. The face controllers call it directly
// to change a face part without the customizer's notifications.
class CustomizationManager : public Engine::Component {
public:
    // Search order.
    void SetSlots(std::vector<CustomizationSlot*> slots) { _customizationSlots = std::move(slots); }
    const std::vector<CustomizationSlot*>& Slots() const { return _customizationSlots; }
    // Every slot among the rig's active descendants, this object included, in hierarchy order.
    void FindAllSlots();

    bool TryFindSlotOfCustomizationType(const CustomizationTypePtr& type, CustomizationSlot*& slot) const;
    // The slot whose kind has this name, or none (the mini-games aim at "Head" by name).
    CustomizationSlot* FindSlotByTypeName(const std::string& typeName) const;

    void ApplyCustomization(const CustomizationDataPtr& data);
    void ApplyOverlay(const CustomizationTypePtr& type, const CustomizationOverlayDataPtr& overlay);
    void SetCustomizationColor(const CustomizationTypePtr& type, Platform::Color color);
    void SetSecondCustomizationColor(const CustomizationTypePtr& type, Platform::Color color);
    void SetOverlayColor(const CustomizationTypePtr& type, Platform::Color color);

private:
    std::vector<CustomizationSlot*> _customizationSlots;
};

} // namespace QOVA
