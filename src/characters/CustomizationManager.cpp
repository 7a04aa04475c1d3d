/*
 * Routes requests for a slot kind to the first matching slot in a list that is either handed in or
 * gathered from the rig. ApplyCustomization takes the kind from the data itself, while the overlay
 * and colour calls get it as an argument; all of these go through TryFindSlotOfCustomizationType.
 * When that finds nothing it has already logged a warning, so the callers just do nothing.
 */
#include "characters/CustomizationManager.h"

#include "characters/RigLog.h"

namespace QOVA {

// Replaces the list, so slots added or activated later are missing until the next call.
void CustomizationManager::FindAllSlots() { _customizationSlots = GetComponentsInChildren<CustomizationSlot>(false); }

// Kinds are compared as pointers, so two type objects with the same name count as different here.
// On a miss slot is set to null.
bool CustomizationManager::TryFindSlotOfCustomizationType(const CustomizationTypePtr& type,
                                                          CustomizationSlot*& slot) const {
    for (auto* candidate : _customizationSlots)
        if (candidate && candidate->GetCustomizationType() == type) {
            slot = candidate;
            return true;
        }
    RigWarning("No slot with customization type " + TypeName(type) + " was found.", GetGameObject());
    slot = nullptr;
    return false;
}

// Compares names instead of type objects and, unlike the search by type, returns null without
// logging.
CustomizationSlot* CustomizationManager::FindSlotByTypeName(const std::string& typeName) const {
    for (auto* slot : _customizationSlots)
        if (slot && slot->GetCustomizationType() && slot->GetCustomizationType()->Name() == typeName) return slot;
    return nullptr;
}

void CustomizationManager::ApplyCustomization(const CustomizationDataPtr& data) {
    if (!data) {
        RigError("Applied a null CustomizationData", GetGameObject());
        return;
    }
    CustomizationSlot* slot = nullptr;
    if (TryFindSlotOfCustomizationType(data->GetCustomizationType(), slot)) slot->ApplyCustomization(data);
}

void CustomizationManager::ApplyOverlay(const CustomizationTypePtr& type, const CustomizationOverlayDataPtr& overlay) {
    CustomizationSlot* slot = nullptr;
    if (TryFindSlotOfCustomizationType(type, slot)) slot->ApplyOverlay(overlay);
}

void CustomizationManager::SetCustomizationColor(const CustomizationTypePtr& type, Platform::Color color) {
    CustomizationSlot* slot = nullptr;
    if (TryFindSlotOfCustomizationType(type, slot)) slot->ApplyColorToCustomization(color);
}

void CustomizationManager::SetSecondCustomizationColor(const CustomizationTypePtr& type, Platform::Color color) {
    CustomizationSlot* slot = nullptr;
    if (TryFindSlotOfCustomizationType(type, slot)) slot->ApplyColorToSecondCustomization(color);
}

void CustomizationManager::SetOverlayColor(const CustomizationTypePtr& type, Platform::Color color) {
    CustomizationSlot* slot = nullptr;
    if (TryFindSlotOfCustomizationType(type, slot)) slot->ApplyColorToOverlay(color);
}

} // namespace QOVA
