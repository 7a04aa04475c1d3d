#pragma once
#include <memory>
#include <string>
#include <vector>

#include "model/characters/Character.h"
#include "platform/Math.h"
#include "player_creation/avatar_editor/AvatarOptionRules.h"

namespace QOVA {

// One thing to choose in the avatar editor: a hairstyle, a lipstick colour, a hat.
struct PlayerCreationScreenCharacterPersonalizeCategoryConfiguration {
    std::string Key;
    std::string Icon;
    OptionType Type = OptionType::Feature;
    Platform::Vector2 CharacterPosition{0, 0};
    Platform::Vector2 CharacterScale{1, 1};
    std::string SpreadsheetName;
    // The first is the category's main key; a clothing slot lists its four keys.
    std::vector<std::string> PrimaryKeys;
    bool Nullable = false;
    bool HasFollowUp = false;
    const PlayerCreationScreenCharacterPersonalizeCategoryConfiguration* FollowUpCategory = nullptr;
    bool IsClothingColor = false;
};

struct CategoryPair {
    const PlayerCreationScreenCharacterPersonalizeCategoryConfiguration* Left = nullptr;
    const PlayerCreationScreenCharacterPersonalizeCategoryConfiguration* Right = nullptr;
};

// A tab's categories, in the order of their buttons; a pair shares one row.
struct PlayerCreationScreenCharacterPersonalizeCategoryGroupConfiguration {
    std::string GroupName;
    std::vector<const PlayerCreationScreenCharacterPersonalizeCategoryConfiguration*> SubCategories;
    std::vector<CategoryPair> PairedCategories;
};

using AvatarCategory = PlayerCreationScreenCharacterPersonalizeCategoryConfiguration;
using AvatarCategoryGroup = PlayerCreationScreenCharacterPersonalizeCategoryGroupConfiguration;

// One option of the open category.
struct CharacterChangeOption {
    // Shown on the option's button: the row applied, then readied for the preview.
    std::shared_ptr<Model::Character> Character;
    // What a click takes: the row applied, nothing else.
    std::shared_ptr<Model::Character> DataCharacter;
    int Index = 0;
    bool Valid = true;
    std::shared_ptr<Model::CharacterAppearance> MannequinAppearance;
};

} // namespace QOVA
