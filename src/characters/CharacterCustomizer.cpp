/*
 * Passes each change on to the customization manager or the skin and, for some changes, tells
 * listeners. The manager is called before the event, so listeners run after the change was handed
 * on. A missing manager or skin is skipped quietly, and the events are raised even without a
 * manager. Null data and bad overlay indexes are logged and stop there, without an event.
 */
#include "characters/CharacterCustomizer.h"

#include "characters/RigLog.h"

namespace QOVA {

void CharacterCustomizer::ApplyCustomization(const CustomizationDataPtr& data) {
    if (!data) {
        RigError("Applied a null CustomizationData", GetGameObject());
        return;
    }
    if (_customizationManager) _customizationManager->ApplyCustomization(data);
    AppliedCustomization.Invoke(data);
}

void CharacterCustomizer::ApplyOverlay(const CustomizationDataPtr& data, std::int32_t overlayIndex) {
    if (!data) {
        RigError("Applied an overlay of a null CustomizationData", GetGameObject());
        return;
    }
    const auto& overlays = data->OverlayDatas();
    // With 3 overlays, 0 to 2 pass while -1 and 3 are logged; with an empty list no index passes.
    if (overlayIndex < 0 || overlayIndex >= static_cast<std::int32_t>(overlays.size())) {
        RigWarning("Overlay index " + std::to_string(overlayIndex) + " is outside the " +
                       std::to_string(overlays.size()) + " overlays of " + data->Name() +
                       ", the overlay is left as it was.",
                   GetGameObject());
        return;
    }
    if (_customizationManager)
        _customizationManager->ApplyOverlay(data->GetCustomizationType(), overlays[overlayIndex]);
    AppliedOverlay.Invoke(data, overlayIndex);
}

void CharacterCustomizer::SetCustomizationColor(const CustomizationTypePtr& type, Platform::Color color) {
    if (_customizationManager) _customizationManager->SetCustomizationColor(type, color);
    SetColor.Invoke(type, color);
}

void CharacterCustomizer::SetSecondCustomizationColor(const CustomizationTypePtr& type, Platform::Color color) {
    // No event is raised here or for the overlay colour; SetColor reports the main colour only.
    if (_customizationManager) _customizationManager->SetSecondCustomizationColor(type, color);
}

void CharacterCustomizer::SetOverlayColor(const CustomizationTypePtr& type, Platform::Color color) {
    if (_customizationManager) _customizationManager->SetOverlayColor(type, color);
}

void CharacterCustomizer::SetSkinColor(Platform::Color color) {
    if (_characterSkin) _characterSkin->ApplyBodyColor(color);
}

} // namespace QOVA
