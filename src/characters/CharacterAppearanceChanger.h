#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "characters/AppearanceChangeValues.h"
#include "model/characters/CharacterAppearance.h"
#include "model/characters/Gender.h"

namespace QOVA {

namespace Model {
class Character;
}

// Proposes and applies new looks by the rules of the appearance tables: which rows may replace a
// character's choice for one appearance key, and whole-appearance changes built on those draws.
// Draws are deterministic so that a date can be replayed. The characters read are never changed,
// except by ApplyChange and ChangeHairstyle.
class CharacterAppearanceChanger {
public:
    struct Mapping {
        std::string Table;
        bool SkipFirstRow = false;
    };

    // Appearance key to (table, whether row 1 is never offered); keys not listed cannot be changed.
    static const std::map<std::string, Mapping>& TableMapping();
    // ("", false) with an error for a key without a mapping.
    static Mapping GetTableNameAndSkipFirstRowValue(const std::string& key);

    static bool IsClothing(const std::string& key);
    static bool IsMakeup(const std::string& key);
    static bool IsBodyAccessory(const std::string& key);

    // Comma-separated tags, trimmed, line breaks removed, empty ones dropped.
    static std::vector<std::string> ParseTags(const std::string& raw);

    static AppearanceChangeValues GetAppearanceChangeValues(const Model::Character& character,
                                                            const std::string& appearanceChange,
                                                            bool forcePreviouslyWorn);
    // The gender rule judged for forceGender instead of the character's own.
    static AppearanceChangeValues GetAppearanceChangeValues(const Model::Character& character,
                                                            const std::string& appearanceChange,
                                                            bool forcePreviouslyWorn, Model::Gender forceGender);

    // A copy of previousAppearance with one newly drawn row for each key (a key with no candidate
    // keeps its value), optionally without the clothing and features not in the list.
    static Model::CharacterAppearance ChangeAppearance(const Model::Character& character,
                                                       const Model::CharacterAppearance& previousAppearance,
                                                       const std::vector<std::string>& appliedChanges,
                                                       bool forcePreviouslyWorn, bool removeMissingFeatures,
                                                       bool removeMissingClothes);
    // New items and colours in every clothing key the other character wears.
    static Model::CharacterAppearance MimicCharacterClothingCategoriesAppearance(
        const Model::Character& character, const Model::Character& characterToMimic,
        const Model::CharacterAppearance& previousAppearance, bool removeMissingClothes);
    static Model::CharacterAppearance CopyCategoryAppearance(const Model::Character& characterToCopyFrom,
                                                             const Model::CharacterAppearance& previousAppearance,
                                                             const std::vector<std::string>& category);
    // Copies one clothing slot that previousAppearance wears, chosen at random.
    static Model::CharacterAppearance
    CopyRandomCategoryAppearance(const Model::Character& characterToCopyFrom,
                                 const Model::CharacterAppearance& previousAppearance);
    // The other character's features in a fresh appearance without clothing.
    static Model::CharacterAppearance CopyCharacterFeatures(const Model::Character& characterToCopyFrom);
    // Switches, in place, to a hairstyle carrying the tag that suits the worn hair accessory.
    static Model::CharacterAppearance& ChangeHairstyle(Model::CharacterAppearance& previousAppearance,
                                                       const std::string& tag);
    static void ApplyChange(const std::string& appearanceChange, std::int32_t newRow, Model::Character& character);
};

} // namespace QOVA
