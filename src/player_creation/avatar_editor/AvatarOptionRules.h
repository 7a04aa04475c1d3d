#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "model/characters/BodyAccessoryLayer.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/Gender.h"

namespace QOVA {

class SpreadsheetTable;

// Which map of the look a category writes and which rules apply to its rows.
enum class OptionType { Feature = 0, Clothing = 1, Makeup = 2, BodyType = 3 };

struct BodyAccessoryHelper {
    // "Skin", "Inner" and "Outer"; anything else is no layer.
    static Model::BodyAccessoryLayer ParseLayer(const std::string& text);
    // The slot's four keys; empty for no layer.
    static std::vector<std::string> GetKeysForLayer(Model::BodyAccessoryLayer layer);
};

// What applying one table row to a look gave.
struct OptionResult {
    bool makesOption = false;
    bool valid = true;
};

// The rules that put one row of an appearance table on a look and keep what is worn together
// wearable: hairstyles and hair accessories share a tag, hats and hair accessories exclude each
// other, clothes and body accessories agree by their tags, and a new item gets one of its colour sets.
// Each rule reports the option invalid when it had to change or take off something else.
struct AvatarOptionRules {
    static constexpr std::int32_t DEFAULT_MAKEUP_HEAVINESS = 1;
    static constexpr std::int32_t DEFAULT_BLUSH_COLOR = 1;
    static constexpr std::int32_t DEFAULT_EYESHADOW_COLOR = 1;

    using Tags = std::vector<std::string>;
    using Keys = std::vector<std::string>;

    // `gender` is the edited character's, which picks the hairstyle fallbacks.
    static OptionResult ProcessOptionForCharacter(Model::CharacterAppearance& appearance, const SpreadsheetTable& table,
                                                  int row, const std::string& tableName, const Keys& primaryKeys,
                                                  OptionType type, bool colourMode, Model::BodyAccessoryLayer layer,
                                                  Model::Gender gender);

    static bool ApplyFeature(Model::CharacterAppearance& appearance, const std::string& key, std::int32_t row);
    static bool ApplyClothing(Model::CharacterAppearance& appearance, const std::string& tableName,
                              const std::string& key, std::int32_t row, Model::Gender gender);
    static bool ApplyHat(Model::CharacterAppearance& appearance, const std::string& key, std::int32_t row);
    static bool ApplyHairAccessory(Model::CharacterAppearance& appearance, const std::string& key, std::int32_t row,
                                   Model::Gender gender);
    static bool ApplyGenericClothing(Model::CharacterAppearance& appearance, const std::string& tableName,
                                     const std::string& key, std::int32_t row);
    static bool ApplyBodyAccessory(Model::CharacterAppearance& appearance, const std::string& tableName,
                                   std::int32_t row);
    // False when the row makes no option (the slot's item is not the row's item).
    static bool ProcessClothingColor(Model::CharacterAppearance& appearance, const SpreadsheetTable& colourTable,
                                     int row, const std::string& tableName, const Keys& primaryKeys,
                                     Model::BodyAccessoryLayer layer);
    static void ApplyClothingColors(Model::CharacterAppearance& appearance, const std::string& tableName,
                                    const std::vector<std::string>& cells, const Keys& primaryKeys,
                                    Model::BodyAccessoryLayer layer);
    static void AssignDefaultColors(Model::CharacterAppearance& appearance, const Keys& slotKeys,
                                    const std::string& colourTable, std::int32_t itemRow);
    static void ApplyBasicShirtForBodyType(Model::CharacterAppearance& appearance);

    static bool IsAccessoryIncompatible(const Tags& accessoryTags, const Tags& accessoryInvalidTags,
                                        const Tags& clothingTags);
    static bool HasMatchingTags(const Tags& tags, const Tags& other);
    static void ReplaceInnerClothingWithTags(const Tags& tags, const std::string& tableName,
                                             Model::CharacterAppearance& appearance);
    static void ReplaceInnerClothingWithoutTags(const Tags& tags, const std::string& tableName,
                                                Model::CharacterAppearance& appearance);
    static void HandleMakeupDefaults(Model::CharacterAppearance& appearance, const std::string& key);
    static void EnsureMakeupConsistency(Model::CharacterAppearance& appearance);
    static bool IsBodyAccessoryKey(const std::string& key);
    // The editor's own slot choice: no layer counts as the inner slot.
    static Keys GetBodyAccessoryKeys(Model::BodyAccessoryLayer layer);

    // Row `row` of a tag table, without empty cells; none when the row is missing or its first cell empty.
    static Tags TagRow(const std::string& tagTable, std::int32_t row);
    // A "Clothing Tags" cell split at ", ".
    static Tags SplitClothingTags(const std::string& cell);
    // An integer cell; a bad cell is logged with its table and row and gives `fallback`.
    static std::int32_t IntCell(const std::vector<std::string>& cells, std::size_t column, const std::string& table,
                                int row, std::int32_t fallback);
    static Keys SlotKeys(const Model::CharacterClothingStrings::Keys& keys) { return {keys.begin(), keys.end()}; }
    static void RemoveKeys(Model::CharacterAppearance::ValueMap& map, const Keys& keys);
};

} // namespace QOVA
