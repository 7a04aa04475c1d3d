#pragma once
#include <functional>
#include <vector>

#include "characters/CharacterCustomizationDisplay.h"
#include "characters/CharacterScaleCustomizationUI.h"
#include "characters/CharacterSkinUI.h"

namespace QOVA {

// The customization preview: a row per body part, the skin row and the proportion sliders.
class CharacterCustomizationUI : public Engine::Component {
public:
    // Makes one row for a type under the given parent (the row template; the type picks its colours).
    using RowTemplate =
        std::function<CharacterCustomizationDisplay*(Engine::Transform* parent, const CustomizationTypePtr& type)>;
    struct Parts {
        CharacterCustomizer* characterCustomizer = nullptr;
        Engine::UI::RectTransform* rectTransform = nullptr;
        RowTemplate customizationDisplay;
        Engine::Transform* typeParent = nullptr;
        CharacterSkinUI* characterSkinUI = nullptr;
        CharacterScaleCustomizationUI* scaleCustomizationUI = nullptr;
    };
    // Groups the data by type, keeping their order.
    void Setup(std::vector<CustomizationDataPtr> customizationDataAssets,
               std::vector<CustomizationDataPtr> startCustomizations, Parts parts);
    void Randomize();
    void RandomizeAll();

    const std::vector<CharacterCustomizationDisplay*>& Rows() const { return _rows; }
    const std::vector<std::pair<CustomizationTypePtr, std::vector<CustomizationDataPtr>>>&
    CustomizationTypeDatas() const {
        return _customizationTypeDatas;
    }

protected:
    void Start() override;

private:
    std::vector<CustomizationDataPtr> _customizationDataAssets;
    std::vector<CustomizationDataPtr> _startCustomizations;
    Parts _parts;
    std::vector<std::pair<CustomizationTypePtr, std::vector<CustomizationDataPtr>>> _customizationTypeDatas;
    std::vector<CharacterCustomizationDisplay*> _rows;
};

} // namespace QOVA
