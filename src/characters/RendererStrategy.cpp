/*
 * Changes one sprite record and takes the change back, by hiding it or by swapping its sprite. The
 * swapping kinds store the record's sprite on apply and restore it on revert, so a revert has to
 * follow its own apply. IsApplied is set here but not checked, which leaves the pairing to the
 * caller.
 */
#include "characters/RendererStrategy.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace QOVA {

std::vector<CustomizationTypePtr> RendererStrategy::GetCustomizationTypes() const {
    std::vector<CustomizationTypePtr> types;
    for (auto& data : _customizationDatas) {
        if (!data) continue;
        auto type = data->GetCustomizationType();
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

// Null data counts as not listed, so it gives false for Is and true for IsNot.
bool RendererStrategy::CanBeAppliedWith(const CustomizationDataPtr& data) const {
    bool contained = data && std::find(_customizationDatas.begin(), _customizationDatas.end(), data) !=
                                 _customizationDatas.end();
    return _appliedComparision == AppliedComparision::Is ? contained : !contained;
}

void HideSpriteStrategy::ApplyStrategy(CustomizationSpriteRenderer& record) {
    // Passes itself as the key, so the Show in RevertStrategy names the same hider.
    record.Hide(this);
    IsApplied = true;
}

void HideSpriteStrategy::RevertStrategy(CustomizationSpriteRenderer& record) {
    record.Show(this);
    IsApplied = false;
}

void ReplaceSpriteStrategy::ApplyStrategy(CustomizationSpriteRenderer& record) {
    // Applying twice without a revert would store the replacement here and lose the original.
    _replacedSprite = record.Sprite();
    record.SetSprite(_sprite);
    IsApplied = true;
}

void ReplaceSpriteStrategy::RevertStrategy(CustomizationSpriteRenderer& record) {
    record.SetSprite(_replacedSprite);
    IsApplied = false;
}

void InvertScaleSpriteStrategy::ApplyStrategy(CustomizationSpriteRenderer& record) {
    // Stored even when the renderer is not mirrored, because RevertStrategy puts it back in both
    // cases.
    _replacedSprite = record.Sprite();
    auto* renderer = record.SpriteRenderer();
    if (renderer && renderer->GetTransform().LossyScale().x < 0) record.SetSprite(_sprite);
    IsApplied = true;
}

void InvertScaleSpriteStrategy::RevertStrategy(CustomizationSpriteRenderer& record) {
    record.SetSprite(_replacedSprite);
    IsApplied = false;
}

void InvertScaleSpriteStrategy::Reset(CustomizationSpriteRenderer&) {
    IsApplied = false;
    _replacedSprite = nullptr;
}

} // namespace QOVA
