/*
 * Answers default and by-name lookups from entries added by hand and, for the shared game
 * instance, from the content-built catalogue as well.
 */
#include "characters/SceneCharacterCustomizationData.h"

#include "characters/CustomizationCatalogue.h"

namespace QOVA {

std::vector<CustomizationDataPtr>
SceneCharacterCustomizationData::GetDefaults(std::vector<CustomizationDataPtr>* dataList) const {
    // Works on a copy of the caller's list and writes it back at the end, so the result also holds
    // what the caller passed in. Catalogue defaults come before those of the definitions.
    std::vector<CustomizationDataPtr> list = dataList ? *dataList : std::vector<CustomizationDataPtr>{};
    if (_useGameCatalogue) {
        for (auto& data : CustomizationCatalogue::Instance().GetDefaults())
            if (data) list.push_back(data);
    }
    for (auto& definition : _customizationDefinitions)
        if (definition.defaultData) list.push_back(definition.defaultData);
    if (dataList) *dataList = list;
    return list;
}

bool SceneCharacterCustomizationData::TryGetCustomizationDataByAssetName(const std::string& assetName,
                                                                         CustomizationDataPtr& data) const {
    // Assets added by hand win over catalogue assets of the same name. On failure the output is
    // cleared, so no earlier value survives in it.
    for (auto& asset : _customizationDataAssets)
        if (asset && asset->Name() == assetName) {
            data = asset;
            return true;
        }
    if (_useGameCatalogue && CustomizationCatalogue::Instance().TryGetCustomizationDataByAssetName(assetName, data))
        return true;
    data = nullptr;
    return false;
}

std::shared_ptr<const SceneCharacterCustomizationData> SceneCharacterCustomizationData::Game() {
    static const auto game = [] {
        auto data = std::make_shared<SceneCharacterCustomizationData>();
        data->_useGameCatalogue = true;
        return data;
    }();
    return game;
}

} // namespace QOVA
