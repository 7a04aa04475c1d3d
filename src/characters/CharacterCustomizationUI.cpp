/*
 * Builds the rows of the preview and spreads the randomise commands over them. Setup groups the
 * data by type, and Start turns each group into a bound row kept in _rows, so Setup has to come
 * before Start. Randomize and RandomizeAll then walk those rows and go on to the skin and scale
 * parts.
 */
#include "characters/CharacterCustomizationUI.h"

#include <algorithm>

#include "characters/RigLog.h"
#include "engine/ui/LayoutRebuilder.h"

namespace QOVA {

void CharacterCustomizationUI::Setup(std::vector<CustomizationDataPtr> customizationDataAssets,
                                     std::vector<CustomizationDataPtr> startCustomizations, Parts parts) {
    _customizationDataAssets = std::move(customizationDataAssets);
    _startCustomizations = std::move(startCustomizations);
    _parts = std::move(parts);
    _customizationTypeDatas.clear();
    for (auto& data : _customizationDataAssets) {
        if (!data) continue;
        auto& type = data->GetCustomizationType();
        if (!type) {
            RigWarning("customization type for " + data->Name() + " was null.", GetGameObject());
            continue;
        }
        // Types are matched by comparing their pointers, not their names. Searching a vector keeps
        // the groups in order of first appearance: types A, B, A give A with two entries, then B
        // with one.
        auto it = std::find_if(_customizationTypeDatas.begin(), _customizationTypeDatas.end(),
                               [&](const auto& entry) { return entry.first == type; });
        if (it == _customizationTypeDatas.end())
            _customizationTypeDatas.push_back({type, {data}});
        else
            it->second.push_back(data);
    }
}

void CharacterCustomizationUI::Start() {
    if (!_parts.customizationDisplay) return;
    for (auto& [type, datas] : _customizationTypeDatas) {
        auto* row = _parts.customizationDisplay(_parts.typeParent, type);
        if (!row) continue;
        row->GetGameObject()->SetActive(true);
        CustomizationDataPtr start;
        // The last start entry of this type wins; with none, Bind receives null and looks for an
        // "Empty" option instead.
        for (auto& data : _startCustomizations)
            if (data && data->GetCustomizationType() == type) start = data;
        row->Bind(type, datas, start);
        _rows.push_back(row);
    }
    // Done once after the loop, when all the rows have been added and filled.
    if (_parts.rectTransform) Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(_parts.rectTransform);
}

void CharacterCustomizationUI::Randomize() {
    for (auto* row : _rows)
        if (row->GetGameObject()->ActiveSelf()) row->Randomize();
    if (_parts.characterSkinUI) _parts.characterSkinUI->Randomize();
    if (_parts.scaleCustomizationUI) _parts.scaleCustomizationUI->Randomize();
}

void CharacterCustomizationUI::RandomizeAll() {
    for (auto* row : _rows)
        if (row->GetGameObject()->ActiveSelf()) row->RandomizeAll();
    if (_parts.characterSkinUI) _parts.characterSkinUI->RandomizeAll();
    if (_parts.scaleCustomizationUI) _parts.scaleCustomizationUI->RandomizeAll();
}

} // namespace QOVA
