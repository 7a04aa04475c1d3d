#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "model/characters/BodyType.h"
#include "model/characters/CharacterClothingStrings.h"

namespace Platform {
template <typename T>
class DataTreeSchema;
}

namespace QOVA::Model {

// A look as small integers: each appearance key maps to a row of that key's design table
// (row 0 is the header, so the first item is row 1). An absent key is an empty slot.
class CharacterAppearance {
public:
    // Kept in a vector: a look is filled once and read often.
    using ValueMap = tsl::ordered_map<std::string, std::int32_t, std::hash<std::string>, std::equal_to<std::string>,
                                      std::allocator<std::pair<std::string, std::int32_t>>,
                                      std::vector<std::pair<std::string, std::int32_t>>>;

    // A look holds a dozen or so of each, so the maps are sized once rather than grown key by key.
    CharacterAppearance();

    float BodyScale = 0.5f;
    float NoseScale = 0.5f;
    float EarsScale = 0.5f;
    float EyesScale = 0.5f;
    ValueMap Features;
    ValueMap Clothing;
    Model::BodyType BodyType = Model::BodyType::Unknown;

    // Looks up the slot's item key (entry 0 of the key array).
    bool TryGetClothing(const CharacterClothingStrings::Keys& keys, std::int32_t& index) const;
    bool TryGetClothing(const std::string& key, std::int32_t& index) const;
    bool TryGetFeature(const std::string& key, std::int32_t& index) const;

    void ClearAll();
    void ClearClothing();
    void ClearOuterClothing();
    void ClearBodyAccessories();
    void ClearHeadwear();
    void ClearHairAccessories();
    void ClearHats();
    // Every feature except make-up.
    void ClearFeatures();
    void ClearMakeup();

    bool HasMakeup() const;
    bool HasBodyAccessory() const;
    // The skin colour's "ethnic_black" cell differs from "0"; false without a skin colour.
    bool IsBlackEthnicity() const;

    // Saved members, by the names the save file uses.
    static void Describe(Platform::DataTreeSchema<CharacterAppearance>& s);

private:
    void RemoveClothingKeys(const CharacterClothingStrings::Keys& keys);
};

} // namespace QOVA::Model
