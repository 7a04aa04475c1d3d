/*
 * Routes a normalized scale to the customizer of a given type. SetScale relies on the lookup
 * below, which takes the first match and otherwise logs a warning, so an unknown type changes
 * nothing.
 */
#include "characters/CharacterScaleManager.h"

#include "characters/RigLog.h"

namespace QOVA {

// Replaces the whole list, so positions then follow the search's order, not the one given to
// SetScaleCustomizers.
void CharacterScaleManager::FindAllScaleCustomizers() {
    _scaleCustomizers = GetComponentsInChildren<ScaleCustomizer>(false);
}

void CharacterScaleManager::SetScale(const CustomizationTypePtr& type, float normalizedScale) {
    ScaleCustomizer* customizer = nullptr;
    if (TryFindSlotOfCustomizationType(type, customizer)) customizer->SetScale(normalizedScale);
}

bool CharacterScaleManager::TryFindSlotOfCustomizationType(const CustomizationTypePtr& type,
                                                           ScaleCustomizer*& customizer) const {
    for (auto* candidate : _scaleCustomizers)
        if (candidate && candidate->GetCustomizationType() == type) {
            customizer = candidate;
            return true;
        }
    RigWarning("No slot with customization type " + TypeName(type) + " was found.", GetGameObject());
    customizer = nullptr;
    return false;
}

} // namespace QOVA
