/*
 * Holds a list of colour overrides per customization type and pushes them into a customizer. The
 * calls overwrite colours, so apply them after the table colours are set.
 */
#pragma once
#include <vector>

#include "characters/CharacterCustomizer.h"

namespace QOVA {

// The hostess's fixed colours, laid over her table colours. A colour with alpha 0 leaves that
// channel alone.
class BelvyAppearanceCustomizationData {
public:
    // The defaults are fully transparent, so an entry changes just the channels it fills in.
    struct CustomizationAndColorData {
        CustomizationTypePtr customizationType;
        Platform::Color primaryColor{0, 0, 0, 0};
        Platform::Color secondaryColor{0, 0, 0, 0};
        Platform::Color overlayColor{0, 0, 0, 0};
    };
    std::vector<CustomizationAndColorData> customizationsList;

    void ApplyCustomizations(CharacterCustomizer& customizer) const {
        for (auto& entry : customizationsList) {
            // An entry without a type has nothing to colour and is skipped whole.
            if (!entry.customizationType) continue;
            // Alpha acts as the switch, but the colour is passed on as it stands: an alpha of 0.3
            // counts as set and stays 0.3.
            if (entry.primaryColor.a > 0) customizer.SetCustomizationColor(entry.customizationType, entry.primaryColor);
            if (entry.secondaryColor.a > 0)
                customizer.SetSecondCustomizationColor(entry.customizationType, entry.secondaryColor);
            if (entry.overlayColor.a > 0) customizer.SetOverlayColor(entry.customizationType, entry.overlayColor);
        }
    }
};

} // namespace QOVA
