#pragma once
#include <memory>
#include <string>
#include <vector>

#include "characters/CustomizationData.h"

namespace QOVA {

// Which rig data belongs to which table row's "Filename", and each slot kind's default. The game's
// catalogue is the content-built one; tests fill one by hand.
class SceneCharacterCustomizationData {
public:
    struct CustomizationDefinition {
        CustomizationTypePtr type;
        CustomizationDataPtr defaultData;
        std::string dataModelName;
    };

    void AddAsset(CustomizationDataPtr data) { _customizationDataAssets.push_back(std::move(data)); }
    void AddDefinition(CustomizationDefinition definition) {
        _customizationDefinitions.push_back(std::move(definition));
    }

    // Appends every definition's default, in order, to the list (a new one when none).
    std::vector<CustomizationDataPtr> GetDefaults(std::vector<CustomizationDataPtr>* dataList = nullptr) const;
    bool TryGetCustomizationDataByAssetName(const std::string& assetName, CustomizationDataPtr& data) const;

    // The game's, over the content-built catalogue.
    static std::shared_ptr<const SceneCharacterCustomizationData> Game();

private:
    bool _useGameCatalogue = false;
    std::vector<CustomizationDataPtr> _customizationDataAssets;
    std::vector<CustomizationDefinition> _customizationDefinitions;
};

using SceneCharacterCustomizationDataPtr = std::shared_ptr<const SceneCharacterCustomizationData>;

} // namespace QOVA
