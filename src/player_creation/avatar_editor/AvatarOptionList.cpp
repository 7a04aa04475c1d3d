/*
 * Turns the rows of a category's table into selectable options by applying each row to its own
 * copy of a base appearance through AvatarOptionRules, then finds which option matches the current
 * look. An option's Index is its table row, while selection, filtering and paging work with
 * positions in the option vector; the two drift apart wherever rows are skipped. The generated
 * list goes to GetSelectedButtonIndex and Filter, and PositionOf translates a full-list position
 * into one among the options shown. No state is kept between calls, so everything about the editor
 * arrives in the OptionListContext.
 */
#include "player_creation/avatar_editor/AvatarOptionList.h"

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"

namespace QOVA {

using Model::CharacterAppearance;
using C = Model::CharacterClothingStrings;
using F = Model::CharacterFeatureStrings;
using S = Model::AppearanceSheetsStrings;

namespace {

bool Lookup(const CharacterAppearance::ValueMap& map, const std::string& key, std::int32_t& value) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    value = it->second;
    return true;
}

// The fallback is handed back as given, without a check against the size of the list.
int PositionWithIndex(const std::vector<CharacterChangeOption>& options, int index, int fallback) {
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].Index == index) return static_cast<int>(i);
    return fallback;
}

} // namespace

std::shared_ptr<Model::Character> AvatarOptionList::NewCharacter(const CharacterAppearance& appearance) {
    auto character = Model::Character::Create(0);
    character->Appearance = appearance;
    return character;
}

void AvatarOptionList::CopyAppearance(const CharacterAppearance& source, CharacterAppearance& target) {
    if (&source != &target) target = source;
}

// The fallback subtractions in GetSelectedButtonIndex mirror these first rows, so change both
// together. A hat in row 5 has position 5 - 2 = 3 when no row before it was skipped. Colour tables
// start at row 0 because their rows are picked by the item they belong to.
int AvatarOptionList::FirstRowOffered(const AvatarCategory& category, bool colourMode) {
    const std::string& table = category.SpreadsheetName;
    switch (category.Type) {
    case OptionType::Clothing:
        if (colourMode) return 0;
        return table == S::innerClothesSheet ? 1 : 2;
    case OptionType::Makeup:
        for (const auto* sheet : {&S::blushColorSheet, &S::eyeshadowColorSheet, &S::makeupHeavinessSheet,
                                  &S::lipstickColorSheet, &S::lipglossSheet})
            if (table == *sheet) return 1;
        return 2;
    default:
        return 1;
    }
}

void AvatarOptionList::PrepareAppearanceForPreview(CharacterAppearance& appearance, const AvatarCategory& category) {
    const std::string& table = category.SpreadsheetName;
    // Only the previewed look loses its headwear; the data character was copied before this call
    // and keeps it.
    if (category.Type != OptionType::Clothing) appearance.ClearHeadwear();
    if (table == S::innerClothesSheet || table == S::colorsInnerClothesSheet) {
        appearance.ClearOuterClothing();
        appearance.ClearBodyAccessories();
    }
    // Outer clothing stays on only for an accessory in the outer slot; one in the inner or skin
    // slot is shown without it.
    if ((table == S::bodyAccessoriesSheet || table == S::colorsBodyAccessoriesSheet) &&
        appearance.Clothing.find(C::outerBodyAccessory[0]) == appearance.Clothing.end())
        appearance.ClearOuterClothing();
}

CharacterAppearance AvatarOptionList::CreateMannequinAppearance(const CharacterAppearance& source,
                                                                const AvatarCategory& category,
                                                                const OptionListContext& context) {
    // Starts from an empty appearance, so the mannequin shows just the skin colour, the body type
    // and the items of this category.
    CharacterAppearance mannequin;
    std::int32_t value = 0;
    if (Lookup(source.Features, F::skinColor, value)) mannequin.Features[F::skinColor] = value;
    auto copyIfPresent = [&](const std::string& key) {
        std::int32_t v = 0;
        if (Lookup(source.Clothing, key, v)) mannequin.Clothing[key] = v;
    };
    for (const auto& key : category.PrimaryKeys) copyIfPresent(key);
    // Compares addresses, so the context must point at the very category objects the editor uses,
    // not at equal copies. All three slots are copied because the accessory's layer decides which
    // one is filled.
    if (&category == context.bodyAccessoriesCategory || &category == context.bodyAccessoriesColorsCategory)
        for (const auto* slot : {&C::innerBodyAccessory, &C::outerBodyAccessory, &C::skinBodyAccessory})
            for (const auto& key : *slot) copyIfPresent(key);
    mannequin.BodyType = source.BodyType;
    return mannequin;
}

// A missing category or table gives an empty list. `committed` must be set unless this is a
// follow-up page with an `inbetween` look, since it is dereferenced without a check.
std::vector<CharacterChangeOption> AvatarOptionList::GenerateOptionsFromSheet(const OptionListContext& context) {
    std::vector<CharacterChangeOption> options;
    if (!context.category) return options;
    const AvatarCategory& category = *context.category;
    auto& db = SpreadsheetDatabase::Instance();
    if (!db.DoesTableExist(category.SpreadsheetName)) return options;
    std::shared_ptr<SpreadsheetTable> table = db.GetTable(category.SpreadsheetName);
    if (!table) return options;

    const std::vector<std::int32_t>* genderScores = nullptr;
    if (table->intDataColumnsDict) {
        auto it = table->intDataColumnsDict->find(S::genderScoreColumnHeader);
        if (it != table->intDataColumnsDict->end()) genderScores = &it->second;
    }
    const bool colourMode = context.colourMode;
    const CharacterAppearance& base = context.isFollowUp && context.inbetween ? *context.inbetween : *context.committed;

    // Colour rows are offered only for the item worn in the base look. With nothing worn this
    // stays -1, which a row with an unreadable first cell also yields; ProcessClothingColor then
    // turns that row down because the item key is absent.
    std::int32_t wornItem = -1;
    if (colourMode) {
        AvatarOptionRules::Keys itemKeys = category.SpreadsheetName == S::colorsBodyAccessoriesSheet
                                               ? AvatarOptionRules::GetBodyAccessoryKeys(context.followUpLayer)
                                               : category.PrimaryKeys;
        if (itemKeys.empty() || !Lookup(base.Clothing, itemKeys[0], wornItem)) wornItem = -1;
    }

    for (int r = FirstRowOffered(category, colourMode); r < table->Length(); ++r) {
        // A score column shorter than the table filters nothing in the rows beyond its end.
        if (genderScores && static_cast<std::size_t>(r) < genderScores->size() &&
            (*genderScores)[static_cast<std::size_t>(r)] == S::blacklistGenderScore)
            continue;
        // The skin colours past the sixth are not offered.
        if (category.SpreadsheetName == S::skinColorsSheet && r >= 7) continue;
        // ProcessClothingColor makes the same comparison again; doing it here first spares copying
        // the appearance for each row of other items.
        if (colourMode && AvatarOptionRules::IntCell(table->Item(r), 0, category.SpreadsheetName, r, -1) != wornItem)
            continue;
        // Each row gets a fresh copy, so items removed to make one option fit do not go missing
        // from the next.
        CharacterAppearance applied = base;
        OptionResult result = AvatarOptionRules::ProcessOptionForCharacter(
            applied, *table, r, category.SpreadsheetName, category.PrimaryKeys, category.Type, colourMode,
            context.followUpLayer, context.gender);
        if (!result.makesOption) continue;
        CharacterChangeOption option;
        // The order matters: the data character takes the complete result, and only then is
        // `applied` stripped for the preview. Character and the mannequin are built from the
        // stripped look.
        option.DataCharacter = NewCharacter(applied);
        PrepareAppearanceForPreview(applied, category);
        option.Character = NewCharacter(applied);
        option.Index = r;
        option.Valid = result.valid;
        if (category.Type == OptionType::Clothing)
            option.MannequinAppearance = std::make_shared<CharacterAppearance>(
                CreateMannequinAppearance(applied, category, context));
        options.push_back(std::move(option));
    }
    return options;
}

// The data character keeps the committed clothes and changes only its body type, while the shown
// one wears the basic shirt. Masculine must stay first, as GetSelectedButtonIndex answers 0 for it
// and 1 otherwise.
std::vector<CharacterChangeOption> AvatarOptionList::GenerateBodyTypeOptions(const CharacterAppearance& committed) {
    std::vector<CharacterChangeOption> options;
    int index = 0;
    for (Model::BodyType type : {Model::BodyType::Masculine, Model::BodyType::Feminine}) {
        CharacterAppearance data = committed;
        data.BodyType = type;
        CharacterAppearance shown = data;
        AvatarOptionRules::ApplyBasicShirtForBodyType(shown);
        CharacterChangeOption option;
        option.DataCharacter = NewCharacter(data);
        option.Character = NewCharacter(shown);
        option.Index = index++;
        options.push_back(std::move(option));
    }
    return options;
}

// Clothing is compared with the `inbetween` look, features and body type with the `temporary` one;
// when the look needed is null the answer is -1.
int AvatarOptionList::GetSelectedButtonIndex(const std::vector<CharacterChangeOption>& options,
                                             const OptionListContext& context, OptionType type, bool colourMode) {
    if (!context.category) return -1;
    const AvatarCategory& category = *context.category;
    // Guards the PrimaryKeys[0] reads further down; body types need no key.
    if (category.PrimaryKeys.empty() && type != OptionType::BodyType) return -1;
    std::int32_t value = 0;
    if (type == OptionType::Clothing && colourMode) {
        if (!context.inbetween) return -1;
        // Picks the first option without a contradicting key. A key missing on either side is
        // ignored, so an option with colours 2 and 3 matches a look with 2, 3 and a third colour
        // the option lacks.
        for (std::size_t i = 0; i < options.size(); ++i) {
            const CharacterAppearance& shown = options[i].Character->Appearance;
            bool differs = false;
            for (const auto& key : category.PrimaryKeys) {
                std::int32_t a = 0, b = 0;
                if (Lookup(context.inbetween->Clothing, key, a) && Lookup(shown.Clothing, key, b) && a != b)
                    differs = true;
            }
            if (!differs) return static_cast<int>(i);
        }
        return -1;
    }
    if (type == OptionType::Clothing) {
        if (!context.inbetween) return -1;
        const std::string& key = category.PrimaryKeys[0];
        if (AvatarOptionRules::IsBodyAccessoryKey(key)) {
            // ApplyBodyAccessory empties all three slots before it fills one, so the first slot
            // found holds the accessory worn.
            for (const auto* slot : {&C::innerBodyAccessory, &C::outerBodyAccessory, &C::skinBodyAccessory})
                if (Lookup(context.inbetween->Clothing, (*slot)[0], value))
                    return PositionWithIndex(options, value, value - 2);
            return -1;
        }
        if (!Lookup(context.inbetween->Clothing, key, value)) return -1;
        return PositionWithIndex(options, value, value - (key == C::innerClothes[0] ? 1 : 2));
    }
    if (type == OptionType::BodyType) {
        if (!context.temporary) return -1;
        return context.temporary->BodyType == Model::BodyType::Masculine ? 0 : 1;
    }
    if (!context.temporary) return -1;
    const std::string& key = category.PrimaryKeys[0];
    // ApplyFeature stores the "none" row of the lipstick table by erasing the key, so for that
    // category an absent key means the first option.
    if (!Lookup(context.temporary->Features, key, value)) return &category == context.lipstickCategory ? 0 : -1;
    return PositionWithIndex(options, value, value - (key == F::blush || key == F::eyeshadow ? 2 : 1));
}

// With a valid, an invalid and a valid option this gives {0, 2}, or {0, 1, 2} when incompatible
// ones are shown too.
std::vector<int> AvatarOptionList::Filter(const std::vector<CharacterChangeOption>& options, bool showIncompatible) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < options.size(); ++i)
        if (showIncompatible || options[i].Valid) shown.push_back(static_cast<int>(i));
    return shown;
}

int AvatarOptionList::TotalPages(int shownCount, int pageSize) {
    if (shownCount <= 0 || pageSize <= 0) return 0;
    // Rounds up so a partly filled last page counts: 13 options at 6 a page give 18 / 6 = 3.
    return (shownCount + pageSize - 1) / pageSize;
}

// Reverses Filter: in {0, 2} the full position 2 is found at 1, and position 1, which was filtered
// out, gives -1.
int AvatarOptionList::PositionOf(const std::vector<int>& shown, int fullPosition) {
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == fullPosition) return static_cast<int>(i);
    return -1;
}

} // namespace QOVA
