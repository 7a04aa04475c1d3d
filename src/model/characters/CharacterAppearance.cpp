/*
 * Holds a look as two maps, features and clothing, and offers lookups, clearing by group and a few
 * queries. A clothing slot owns an array of keys whose entry 0 is the item itself: lookups and
 * presence tests read entry 0, while removal erases the whole array so that nothing of the slot
 * outlives its item. Clearing something that is not worn does nothing.
 */
#include "model/characters/CharacterAppearance.h"

#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/GenerationTable.h"
#include "platform/serialization/DataTreeSerializer.h"

namespace QOVA::Model {

namespace {
// Room to start with, not a limit: a look with more keys makes the maps grow.
constexpr size_t ExpectedKeys = 16;
}

CharacterAppearance::CharacterAppearance() {
    Features.reserve(ExpectedKeys);
    Clothing.reserve(ExpectedKeys);
}

bool CharacterAppearance::TryGetClothing(const CharacterClothingStrings::Keys& keys, std::int32_t& index) const {
    return TryGetClothing(keys[0], index);
}

bool CharacterAppearance::TryGetClothing(const std::string& key, std::int32_t& index) const {
    auto it = Clothing.find(key);
    // On a miss index keeps the caller's old value, so the result must be checked before index is
    // used.
    if (it == Clothing.end()) return false;
    index = it->second;
    return true;
}

bool CharacterAppearance::TryGetFeature(const std::string& key, std::int32_t& index) const {
    auto it = Features.find(key);
    if (it == Features.end()) return false;
    index = it->second;
    return true;
}

void CharacterAppearance::ClearAll() {
    // Only the maps are emptied; the scales and the body type stay as they were.
    Features.clear();
    Clothing.clear();
}

void CharacterAppearance::ClearClothing() { Clothing.clear(); }

void CharacterAppearance::RemoveClothingKeys(const CharacterClothingStrings::Keys& keys) {
    // Erasing an absent key has no effect, so a slot may be partly filled or empty.
    for (auto& key : keys) Clothing.erase(key);
}

void CharacterAppearance::ClearOuterClothing() { RemoveClothingKeys(CharacterClothingStrings::outerClothes); }

void CharacterAppearance::ClearBodyAccessories() {
    // Each of the three layers is a slot with its own keys, so all must go.
    RemoveClothingKeys(CharacterClothingStrings::outerBodyAccessory);
    RemoveClothingKeys(CharacterClothingStrings::innerBodyAccessory);
    RemoveClothingKeys(CharacterClothingStrings::skinBodyAccessory);
}

void CharacterAppearance::ClearHeadwear() {
    ClearHairAccessories();
    ClearHats();
    RemoveClothingKeys(CharacterClothingStrings::glasses);
    RemoveClothingKeys(CharacterClothingStrings::earrings);
}

void CharacterAppearance::ClearHairAccessories() { RemoveClothingKeys(CharacterClothingStrings::hairAccessory); }

void CharacterAppearance::ClearHats() { RemoveClothingKeys(CharacterClothingStrings::hat); }

void CharacterAppearance::ClearFeatures() {
    using F = CharacterFeatureStrings;
    // The list holds pointers to avoid copying the strings. A new feature key has to be added here
    // or in ClearMakeup, or only ClearAll will remove it.
    for (auto* key : {&F::skinColor, &F::eyeColor, &F::faceDetail, &F::head, &F::nose, &F::eyes, &F::eyebrows,
                      &F::mouth, &F::hairstyle, &F::facialHair, &F::hairColor})
        Features.erase(*key);
}

void CharacterAppearance::ClearMakeup() {
    using F = CharacterFeatureStrings;
    for (auto* key : {&F::blush, &F::blushColor, &F::eyeshadow, &F::eyeshadowColor, &F::lipstickColor, &F::lipgloss,
                      &F::makeupHeaviness})
        Features.erase(*key);
}

bool CharacterAppearance::HasMakeup() const {
    using F = CharacterFeatureStrings;
    // Lip gloss, make-up heaviness and the blush and eyeshadow colours do not count on their own,
    // although ClearMakeup removes them too.
    return Features.count(F::blush) || Features.count(F::eyeshadow) || Features.count(F::lipstickColor);
}

bool CharacterAppearance::HasBodyAccessory() const {
    using C = CharacterClothingStrings;
    return Clothing.count(C::innerBodyAccessory[0]) || Clothing.count(C::outerBodyAccessory[0]) ||
           Clothing.count(C::skinBodyAccessory[0]);
}

bool CharacterAppearance::IsBlackEthnicity() const {
    std::int32_t skin = 0;
    if (!TryGetFeature(CharacterFeatureStrings::skinColor, skin)) return false;
    // Read through the generators' view, so a look is judged against the tables it was made from.
    auto table = GenerationTable::Get(AppearanceSheetsStrings::skinColorsSheet);
    // The stored row may not exist in this table, so it is checked before the cell is read; an
    // unknown row gives false.
    if (!table.HasRow(skin)) return false;
    // A comparison with the exact text "0", not a number: "1" gives true, and so would "0.0".
    return table.Cell(skin, table.ColumnIndex(AppearanceSheetsStrings::ethnicityBlackColumnHeader)) != "0";
}

void CharacterAppearance::Describe(Platform::DataTreeSchema<CharacterAppearance>& s) {
    s.Member("BodyScale", &CharacterAppearance::BodyScale)
        .Member("NoseScale", &CharacterAppearance::NoseScale)
        .Member("EarsScale", &CharacterAppearance::EarsScale)
        .Member("EyesScale", &CharacterAppearance::EyesScale)
        .Member("Features", &CharacterAppearance::Features)
        .Member("Clothing", &CharacterAppearance::Clothing)
        .Member("BodyType", &CharacterAppearance::BodyType);
}

} // namespace QOVA::Model
