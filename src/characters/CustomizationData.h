#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CustomizationOverlayData.h"
#include "characters/CustomizationSprite.h"
#include "characters/CustomizationType.h"

namespace QOVA {

// One option of a slot kind (a hairstyle, a shirt): its sprites for the slot's first and second
// renderer sets, its overlay variants by index, and whether its first and second colours swap.
// Shared and read-only while the game runs.
class CustomizationData {
public:
    CustomizationData() = default;
    explicit CustomizationData(std::string name) : _name(std::move(name)) {}

    // The asset name the tables' "Filename" cells refer to.
    const std::string& Name() const { return _name; }
    const CustomizationTypePtr& GetCustomizationType() const { return _customizationType; }
    const std::vector<CustomizationSprite>& CustomizationSprites() const { return _customizationSprites; }
    const std::vector<CustomizationSprite>& CustomizationSecondSprites() const { return _customizationSecondSprites; }
    const std::vector<CustomizationOverlayDataPtr>& OverlayDatas() const { return _overlayDatas; }
    bool SwitchFirstAndSecondColors() const { return _switchFirstAndSecondColors; }

    void SetData(CustomizationTypePtr type, std::vector<CustomizationSprite> sprites,
                 std::vector<CustomizationSprite> second, std::vector<CustomizationOverlayDataPtr> overlayDatas);
    void SetSwitchFirstAndSecondColors(bool value) { _switchFirstAndSecondColors = value; }

    // An entry from a sprite's name: "overlay", "skin", "masked", "untinted" give the type (in that
    // order of precedence), "back" index 1, "behind" / "infront" the sorting.
    static CustomizationSprite CreateCustomizationSprite(const Engine::SpritePtr& sprite);

private:
    std::string _name;
    CustomizationTypePtr _customizationType;
    std::vector<CustomizationSprite> _customizationSprites;
    std::vector<CustomizationSprite> _customizationSecondSprites;
    std::vector<CustomizationOverlayDataPtr> _overlayDatas;
    bool _switchFirstAndSecondColors = false;
};

using CustomizationDataPtr = std::shared_ptr<CustomizationData>;

inline std::string DataName(const std::shared_ptr<const CustomizationData>& data) {
    return data ? data->Name() : std::string("None");
}

} // namespace QOVA
