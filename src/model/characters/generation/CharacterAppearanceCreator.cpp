/*
 * Draws a random appearance: scales, body type, features, then clothes. Most draws fill a pooled
 * list in which a table row stands as many times as its weight, and pick one entry. Later draws
 * read earlier results: hairstyle needs the skin colour, body accessories need the clothes, and
 * hair accessories need the hat and hairstyle. For the two accessory draws a static callback
 * rejects unsuitable rows. The pool, colour group, scratch appearance and callback are shared
 * statics without locks, so two generations must not run at the same time.
 */
#include "model/characters/generation/CharacterAppearanceCreator.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ListToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "core/toolbox/WeightedGroup.h"
#include "core/toolbox/WorkingListManager.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/BodyAccessoryLayer.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/ColorData.h"
#include "model/characters/generation/GenerationTable.h"
#include "model/characters/generation/GenerationTags.h"
#include "platform/EnumInfo.h"

namespace QOVA::Model {
namespace {

using VXToolbox::RandomToolbox;
using S = AppearanceSheetsStrings;
using F = CharacterFeatureStrings;
using C = CharacterClothingStrings;

using VXToolbox::Deterministic;

// One pool for all draws here, built on first use. A list taken with GetList has to go back
// through ReturnList, which PooledList takes care of.
VXToolbox::WorkingListManager<std::int32_t>& Lists() {
    static VXToolbox::WorkingListManager<std::int32_t> lists(4);
    return lists;
}

// Reused by every colour draw, so it has to be cleared before elements are added.
WeightedGroup<std::int32_t>& ColourGroup() {
    static WeightedGroup<std::int32_t> group(64);
    return group;
}

// Holds a body accessory until its layer, and so its real slot, is known. It outlives the call,
// which is why SetupBodyAccessory clears its clothing first.
CharacterAppearance& ScratchAppearance() {
    static CharacterAppearance scratch;
    return scratch;
}

// Hands a pooled list back when the draw that took it is done.
struct PooledList {
    // A reference, so the pool gets back the very list it handed out.
    std::vector<std::int32_t>& list;
    // Running in the destructor covers early returns too. Copying a guard would hand the same list
    // back twice.
    ~PooledList() { CharacterAppearanceCreator::ReturnProbabilityList(list); }
};

// Masculine and unisex non-binary characters give false, so GenerateAppearance treats them like
// male ones for body type and for the nose and ear limit.
bool IsFeminineBodied(const Character& c) {
    return c.Gender == Gender::Female || (c.Gender == Gender::NonBinary && c.NonBinaryType == NonBinaryType::Feminine);
}

bool HasFeature(const CharacterAppearance& a, const std::string& key, std::int32_t& value) {
    return a.TryGetFeature(key, value);
}

// The percentage in "non_binary_facial" at row 1 and the given column; 0 when not a number.
std::int32_t NonBinaryFacialChance(std::int32_t column) {
    auto table = GenerationTable::Get("non_binary_facial");
    std::int32_t value = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(1, column), value)) value = 0;
    return value;
}

// Returns null for a stereotype outside the headers, which callers handle like a missing column.
// The pointer refers into headers, so the array has to outlive its use.
const std::string* StereotypeColumn(const std::array<std::string, 10>& headers, Stereotype stereotype) {
    auto index = static_cast<int>(stereotype);
    if (index < 0 || index >= static_cast<int>(headers.size())) return nullptr;
    return &headers[static_cast<std::size_t>(index)];
}


} // namespace

// Optional extra test for GetProbabilityListFromTableForGenderAndType, called with the row and
// table name; false drops the row. It applies to every draw while set, so whoever sets it has to
// reset it right after the draw it is meant for.
std::function<bool(std::int32_t, const std::string&)> CharacterAppearanceCreator::onValidateSpreadsheetRow;

// Neutral keys for the scratch appearance, in the same part order as the real slots, so that
// SetupBodyAccessory can copy index by index.
const CharacterClothingStrings::Keys CharacterAppearanceCreator::bodyAccessoryKeys{
    "bodyAcc", "bodyAccColor", "bodyAccColor2", "bodyAccOverlayColor"};

// Settles which of the male or female columns to use. A non-binary character of type Unisex or
// None gets a new coin toss on each call, so the head and nose of one person may come from
// different columns.
bool CharacterAppearanceCreator::DrawMasculineSide(const Character& c) {
    if (c.Gender == Gender::Male) return true;
    if (c.Gender == Gender::Female) return false;
    if (c.NonBinaryType == NonBinaryType::Masculine) return true;
    if (c.NonBinaryType == NonBinaryType::Feminine) return false;
    return RandomToolbox::RandomBool(Deterministic);
}

// Leaves it to the caller to store the result in the character; the overload below does the work.
CharacterAppearance CharacterAppearanceCreator::GenerateAppearance(Character& character) {
    CharacterAppearance appearance;
    GenerateAppearance(character, appearance);
    return appearance;
}

// Refills the given appearance and returns the same reference. Both maps are cleared first because
// many draws leave their key unset when nothing is chosen, and an old value would then survive.
CharacterAppearance& CharacterAppearanceCreator::GenerateAppearance(Character& character, CharacterAppearance& a) {
    a.Features.clear();
    a.Clothing.clear();

    a.BodyScale = RandomToolbox::Next(1.0f, Deterministic);
    a.EyesScale = RandomToolbox::Next(1.0f, Deterministic);
    float limit = 1.0f;
    if (IsFeminineBodied(character)) {
        a.BodyType = BodyType::Feminine;
        // Lowers the limit for the nose and ear draws only; body and eye scales were drawn with
        // 1.0 above.
        limit = 0.5f;
    } else {
        a.BodyType = BodyType::Masculine;
    }
    a.NoseScale = RandomToolbox::Next(limit, Deterministic);
    a.EarsScale = RandomToolbox::Next(limit, Deterministic);

    // Skin colour has to be set before SetupHairstyle, and the hairstyle before GenerateClothes,
    // which matches hair accessories to it.
    SetupGenderFeatureItem(character, a, S::skinColorsSheet, F::skinColor);
    SetupGenderFeatureItem(character, a, S::headsSheet, F::head);
    SetupGenderFeatureItem(character, a, S::nosesSheet, F::nose);
    SetupGenderFeatureItem(character, a, S::eyesSheet, F::eyes);
    SetupGenderFeatureItem(character, a, S::eyebrowsSheet, F::eyebrows);
    SetupGenderFeatureItem(character, a, S::mouthsSheet, F::mouth);
    SetupGenderFeatureItem(character, a, S::eyeColorsSheet, F::eyeColor);
    SetupFaceDetail(a);
    // From here on the weights come from the stereotype's column, while the features above use a
    // male or female column.
    SetupFeatureByStereotype(character, character.NonBinaryType, a, S::hairColorsSheet, F::hairColor, nullptr);
    SetupHairstyle(character, a);
    SetupFacialHair(character, a);
    SetupMakeup(character, a, false);
    GenerateClothes(character, a);
    return a;
}

// Draws a feature by the weights in the male or female column. Weights 0, 2 and 1 for rows 1 to 3
// fill the list with 2, 2, 3, so row 2 holds two of the three entries and row 1 can't be drawn.
void CharacterAppearanceCreator::SetupGenderFeatureItem(const Character& character, CharacterAppearance& a,
                                                        const std::string& tableName, const std::string& featureKey) {
    bool masculine = DrawMasculineSide(character);
    const std::string& column = masculine ? S::maleColumnHeader : S::femaleColumnHeader;
    auto table = GenerationTable::Get(tableName);
    auto* weights = table.IntColumn(column);
    if (!weights) {
        Logger::Instance().LogError("Failed to get column " + column + " in " + tableName);
        return;
    }
    auto& list = Lists().GetList();
    PooledList pooled{list};
    for (std::int32_t r = 1; r < table.Length(); ++r) {
        auto w = GenerationTable::IntAt(*weights, r);
        for (std::int32_t i = 0; i < w; ++i) list.push_back(r);
    }
    // Without a positive weight the feature stays as it was.
    if (!list.empty()) a.Features[featureKey] = VXToolbox::ArrayToolbox::GetRandom(list, Deterministic);
}

// Tries the rows from 2 on in table order and takes the first that passes its own 1 in n roll, so
// earlier rows have precedence. With cells 4 and 2, row 2 has a chance of 1/4, row 3 of 3/4 * 1/2
// = 3/8, and row 1 gets the remaining 3/8.
void CharacterAppearanceCreator::SetupFaceDetail(CharacterAppearance& a) {
    auto table = GenerationTable::Get(S::faceDetailSheet);
    if (table.Length() < 2) return; // no face to choose: leave the feature unset
    auto column = table.ColumnIndex("Probability");
    for (std::int32_t r = 2; r < table.Length(); ++r) {
        std::int32_t n = 0;
        // A cell that is not a number takes its row out of the draw.
        if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(r, column), n, true)) continue;
        if (RandomToolbox::ProbabilityCheck(1, n, Deterministic)) {
            a.Features[F::faceDetail] = r;
            return;
        }
    }
    // Row 1 is the fallback when no later row passed; its own cell isn't read.
    a.Features[F::faceDetail] = 1;
}

// Builds the weighted row list for a stereotype. The list belongs to the pool and the caller has
// to return it, even when it is empty after a logged error. A filter has to be sorted in ascending
// order, since it is searched by bisection; null lets all rows through. The type is passed
// separately from the gender so that SetupHairstyle can settle a unisex character on one side.
std::vector<std::int32_t>& CharacterAppearanceCreator::GetProbabilityListFromTableForGenderAndType(
    Gender gender, NonBinaryType nonBinaryType, Model::Stereotype stereotype, const std::string& tableName,
    const std::vector<std::int32_t>* filter) {
    auto& list = Lists().GetList();
    list.clear();
    auto table = GenerationTable::Get(tableName);
    if (!table.Exists()) {
        Logger::Instance().LogError("Could not find sheet named " + tableName + ".");
        return list;
    }
    auto* columnName = StereotypeColumn(S::typeHeaders, stereotype);
    auto* weights = columnName ? table.IntColumn(*columnName) : nullptr;
    if (!weights) {
        Logger::Instance().LogError("Failed to get column " + (columnName ? *columnName : std::string()) + " in " +
                                    tableName);
        return list;
    }
    auto* genderScores = table.IntColumn(S::genderScoreColumnHeader);
    auto* modifiers = table.IntColumn(S::probabilityModifierColumnHeader);
    if (table.Length() <= 1) return list;

    bool unisex = gender == Gender::NonBinary && nonBinaryType == NonBinaryType::Unisex;
    // 0 is masculine, 1 feminine, and 2 stands for the non-binary types Unisex and None.
    int effectiveGender = 2;
    if (gender == Gender::Male || (gender == Gender::NonBinary && nonBinaryType == NonBinaryType::Masculine))
        effectiveGender = 0;
    else if (gender == Gender::Female || (gender == Gender::NonBinary && nonBinaryType == NonBinaryType::Feminine))
        effectiveGender = 1;

    for (std::int32_t r = 1; r < table.Length(); ++r) {
        if (filter && !std::binary_search(filter->begin(), filter->end(), r)) continue;
        auto w = GenerationTable::IntAt(*weights, r);
        if (w == 0) continue;
        if (modifiers) {
            // A modifier above 0 is the percentage chance that the row takes part in this draw at
            // all: 25 admits it about one time in four. With 0 or no such column the row isn't
            // rolled for.
            auto m = GenerationTable::IntAt(*modifiers, r);
            if (m > 0 && !RandomToolbox::ProbabilityCheck(m, 100, Deterministic)) continue;
        }
        // Asked only for rows that have a weight and passed the modifier roll.
        if (onValidateSpreadsheetRow && !onValidateSpreadsheetRow(r, tableName)) continue;
        if (genderScores) {
            auto g = GenerationTable::IntAt(*genderScores, r);
            // Tested before the sign is flipped below, so the exclusion holds for every gender.
            if (g == S::blacklistGenderScore) continue;
            // A unisex character takes only rows with a neutral score of 0.
            if (g != 0 && unisex) continue;
            // Scores are written from the feminine side, so flipping the sign lets one set of
            // rules serve both. A score of 2 doubles the weight for a feminine character and, as
            // -2, excludes the row for a masculine one.
            if (effectiveGender == 0) g = -g;
            // Halving is an integer division: weight 5 becomes 2, and weight 1 becomes 0, which
            // drops the row.
            if (g == 1 || g == 2)
                w *= 2;
            else if (g == -2)
                continue;
            else if (g == -1)
                w /= 2;
        }
        // Copies of a row stand next to each other, which SetupClothingItem relies on when it
        // removes a rejected item.
        for (std::int32_t i = 0; i < w; ++i) list.push_back(r);
    }
    return list;
}

// Counterpart of GetProbabilityListFromTableForGenderAndType: call it once per list and drop the
// reference afterwards.
void CharacterAppearanceCreator::ReturnProbabilityList(std::vector<std::int32_t>& list) { Lists().ReturnList(list); }

// Draws one feature from the stereotype's weighted list. When no row qualifies, the key keeps its
// earlier value or stays unset.
void CharacterAppearanceCreator::SetupFeatureByStereotype(const Character& character, NonBinaryType nonBinaryType,
                                                          CharacterAppearance& a, const std::string& tableName,
                                                          const std::string& featureKey,
                                                          const std::vector<std::int32_t>* filter) {
    auto& list = GetProbabilityListFromTableForGenderAndType(character.Gender, nonBinaryType, character.Stereotype,
                                                             tableName, filter);
    PooledList pooled{list};
    if (!list.empty()) a.Features[featureKey] = VXToolbox::ArrayToolbox::GetRandom(list, Deterministic, true);
}

// Works in two stages: the skin's row selects an ethnicity column, whose non-zero hairstyle rows
// become a filter, and the stereotype draw then picks among those. Missing skin colour or a
// missing column ends it with a logged error and no hairstyle drawn.
void CharacterAppearanceCreator::SetupHairstyle(const Character& character, CharacterAppearance& a) {
    std::int32_t skin = 0;
    if (!HasFeature(a, F::skinColor, skin)) {
        Logger::Instance().LogError("Trying to setup hairstyle before skin colour has been set.");
        return;
    }
    auto skinTable = GenerationTable::Get(S::skinColorsSheet);
    // Stays false for an invalid skin row, so after the error is logged the white column is used.
    bool dark = false;
    if (skinTable.HasRow(skin) && skin > 0) {
        auto column = skinTable.ColumnIndex(S::ethnicityBlackColumnHeader);
        // Compared as text: every value other than "0" selects the black column.
        dark = skinTable.Cell(skin, column) != "0";
    } else {
        Logger::Instance().LogError(fmt::format("Skin colour {0} is not a row of {1}.", skin, S::skinColorsSheet));
    }

    auto hairstyles = GenerationTable::Get(S::hairstylesSheet);
    auto* white = hairstyles.IntColumn(S::ethnicityWhiteColumnHeader);
    auto* black = hairstyles.IntColumn(S::ethnicityBlackColumnHeader);
    if (!white) {
        Logger::Instance().LogError("Failed to get column " + S::ethnicityWhiteColumnHeader + " in hairstyles table");
        return;
    }
    if (!black) {
        Logger::Instance().LogError("Failed to get column " + S::ethnicityBlackColumnHeader + " in hairstyles");
        return;
    }
    auto& filter = Lists().GetList();
    PooledList pooled{filter};
    auto& ethnic = dark ? *black : *white;
    // Ascending row order keeps the filter sorted for the binary search.
    for (std::int32_t r = 1; r < hairstyles.Length(); ++r)
        if (GenerationTable::IntAt(ethnic, r) != 0) filter.push_back(r);

    NonBinaryType type = character.NonBinaryType;
    // Settles on one side for this draw. Left as Unisex, every hairstyle with a gender score other
    // than 0 would be dropped.
    if (character.Gender == Gender::NonBinary && type == NonBinaryType::Unisex)
        type = RandomToolbox::RandomBool(Deterministic) ? NonBinaryType::Masculine : NonBinaryType::Feminine;
    SetupFeatureByStereotype(character, type, a, S::hairstylesSheet, F::hairstyle, &filter);
}

// Female and feminine characters are left without a draw, and unisex ones first have to pass the
// percentage in column 2 of "non_binary_facial". The rest go straight to the stereotype draw.
void CharacterAppearanceCreator::SetupFacialHair(const Character& character, CharacterAppearance& a) {
    if (character.Gender == Gender::Female || character.NonBinaryType == NonBinaryType::Feminine) return;
    if (character.Gender == Gender::NonBinary && character.NonBinaryType == NonBinaryType::Unisex &&
        !RandomToolbox::ProbabilityCheck(NonBinaryFacialChance(2), 100, Deterministic))
        return;
    SetupFeatureByStereotype(character, character.NonBinaryType, a, S::facialHairSheet, F::facialHair, nullptr);
    std::int32_t row = 0;
    // Row 1 counts as no facial hair, so its key is removed and a missing key means clean-shaven.
    if (HasFeature(a, F::facialHair, row) && row == 1) a.Features.erase(F::facialHair);
}

// Draws blush, eyeshadow and lipstick, then the features that depend on them. With force,
// non-binary characters skip the type test and the percentage roll, but male characters still get
// nothing.
void CharacterAppearanceCreator::SetupMakeup(const Character& character, CharacterAppearance& a, bool force) {
    if (character.Gender == Gender::Male) return;
    if (!force && character.Gender == Gender::NonBinary) {
        if (character.NonBinaryType == NonBinaryType::Masculine) return;
        if (character.NonBinaryType == NonBinaryType::Unisex &&
            !RandomToolbox::ProbabilityCheck(NonBinaryFacialChance(1), 100, Deterministic))
            return;
    }
    auto type = character.NonBinaryType;
    // A feature of the pair is kept only above row 1 (row 1 is "none").
    auto drawKept = [&](const std::string& table, const std::string& key) {
        SetupFeatureByStereotype(character, type, a, table, key, nullptr);
        std::int32_t row = 0;
        if (HasFeature(a, key, row) && row > 1) return true;
        a.Features.erase(key);
        return false;
    };
    bool blush = drawKept(S::blushSheet, F::blush);
    // The colour is drawn only for a blush that was kept; eyeshadow works the same way below.
    if (blush) SetupFeatureByStereotype(character, type, a, S::blushColorSheet, F::blushColor, nullptr);
    bool eyeshadow = drawKept(S::eyeshadowSheet, F::eyeshadow);
    if (eyeshadow) SetupFeatureByStereotype(character, type, a, S::eyeshadowColorSheet, F::eyeshadowColor, nullptr);
    // Gloss is tried only over a kept lipstick and is itself dropped at row 1.
    if (drawKept(S::lipstickColorSheet, F::lipstickColor)) drawKept(S::lipglossSheet, F::lipgloss);
    // Lipstick alone draws no heaviness; it takes blush or eyeshadow.
    if (blush || eyeshadow)
        SetupFeatureByStereotype(character, type, a, S::makeupHeavinessSheet, F::makeupHeaviness, nullptr);
}

// Redraws the whole outfit and leaves the features alone. Inner and outer clothes come before the
// body accessory, which is matched to their tags, and the hat comes before the hair accessory,
// which it can rule out.
CharacterAppearance& CharacterAppearanceCreator::GenerateClothes(Character& character, CharacterAppearance& a) {
    a.Clothing.clear();
    // NotApplicable lets row 1 be worn like any other item, whereas in the Allow slots below
    // drawing row 1 leaves the slot empty.
    SetupClothingItem(character, a, S::innerClothesSheet, C::innerClothes, EmptyItemHandling::NotApplicable);
    SetupClothingItem(character, a, S::outerClothesSheet, C::outerClothes, EmptyItemHandling::Allow);
    SetupClothingItem(character, a, S::hatsSheet, C::hat, EmptyItemHandling::Allow);
    SetupClothingItem(character, a, S::glassesSheet, C::glasses, EmptyItemHandling::Allow);
    std::int32_t item = 0;
    // Worn glasses get overlay colour 1 in place of whatever their colour combination stored.
    if (a.TryGetClothing(C::glasses, item)) a.Clothing[C::glasses[3]] = 1;
    SetupClothingItem(character, a, S::earringsSheet, C::earrings, EmptyItemHandling::Allow);
    SetupBodyAccessory(character, a, false);
    // A worn hat ends the outfit here, without a hair accessory.
    if (a.TryGetClothing(C::hat, item) && item > 1) return a;

    // A hair accessory must suit the hairstyle: the first of the hairstyle's tags that the
    // accessory lists decides, and it must not be one of the accessory's invalid tags.
    std::int32_t hairstyle = 0;
    if (!HasFeature(a, F::hairstyle, hairstyle)) hairstyle = 0;
    auto hairTags = GenerationTags::FromRow(GenerationTable::Get(S::hairstyleTagsSheet), hairstyle);
    auto accessoryTags = GenerationTable::Get(S::hairAccessoryTagsSheet);
    auto invalidTags = GenerationTable::Get(S::hairAccessoryInvalidTagsSheet);
    // With hair tags "long", "curly" and an accessory that lists only "curly", "curly" decides:
    // the row passes unless that tag is also among its invalid ones. Later hair tags aren't looked
    // at once one has matched.
    onValidateSpreadsheetRow = [&](std::int32_t row, const std::string&) {
        auto tags = GenerationTags::FromRow(accessoryTags, row);
        for (auto& tag : hairTags.Cells()) {
            if (tag.empty() || !tags.Contains(tag)) continue;
            return !GenerationTags::FromRow(invalidTags, row).Contains(tag);
        }
        // An accessory that shares no tag with the hairstyle is refused.
        return false;
    };
    SetupClothingItem(character, a, S::hairAccessoriesSheet, C::hairAccessory, EmptyItemHandling::Allow);
    // The callback refers to locals of this method, so it must not outlast them, and it would
    // filter later draws as well.
    onValidateSpreadsheetRow = nullptr;
    return a;
}

// Draws an item by weight and then its colours, trying another item while no colour combination
// can be used. The item key is written only after the colours succeeded, so a rejected item leaves
// no trace. Under Allow, drawing row 1 ends the search with nothing worn; ForceItem removes row 1
// and draws again.
void CharacterAppearanceCreator::SetupClothingItem(const Character& character, CharacterAppearance& a,
                                                   const std::string& tableName,
                                                   const CharacterClothingStrings::Keys& keys,
                                                   EmptyItemHandling handling) {
    auto& list = GetProbabilityListFromTableForGenderAndType(character.Gender, character.NonBinaryType,
                                                             character.Stereotype, tableName, nullptr);
    PooledList pooled{list};
    if (list.empty()) return;
    while (!list.empty()) {
        auto index = RandomToolbox::Next(static_cast<std::int32_t>(list.size()), Deterministic);
        auto item = list[static_cast<std::size_t>(index)];
        if (handling != EmptyItemHandling::NotApplicable && item <= 1) {
            if (handling == EmptyItemHandling::Allow) return;
            VXToolbox::ListToolbox::RemoveAllContiguousItemsThatMatchIndex(list, index);
            if (!list.empty()) continue;
            Logger::Instance().LogError(fmt::format("Failed to force clothing {0} for {1} who is {2} / {3}.", tableName,
                                                    character.DisplayName(), StereotypeName(character.Stereotype),
                                                    GenderName(character.Gender)));
        }
        if (SetupClothingItemColors(character, a, item, tableName, keys, 0)) {
            a.Clothing[keys[0]] = item;
            return;
        }
        // Takes out the adjacent copies of the rejected item, so the next pass draws a different
        // one and the loop ends once the candidates run out.
        VXToolbox::ListToolbox::RemoveAllContiguousItemsThatMatchIndex(list, index);
    }
    // Reached when candidates existed but none of them had usable colours.
    Logger::Instance().LogError(fmt::format("Failed to find {0} clothing for {1} who is {2}", tableName,
                                            character.DisplayName(), StereotypeName(character.Stereotype)));
}

// Draws one of the item's colour combinations and stores its colours; on false the appearance is
// unchanged. A combination weighs the product of its colours' weights for the stereotype, so
// weights 3 and 2 give 6. A weightForNonTypePrimaryColors above 0 replaces a product of 0, which
// lets combinations outside the stereotype take part; SetupClothingItem passes 0.
bool CharacterAppearanceCreator::SetupClothingItemColors(const Character& character, CharacterAppearance& a,
                                                         std::int32_t item, const std::string& tableName,
                                                         const CharacterClothingStrings::Keys& keys,
                                                         std::int32_t weightForNonTypePrimaryColors) {
    // Decided anew for each item tried, so a unisex character's items may take their colour
    // weights from different sides.
    bool masculine = DrawMasculineSide(character);
    auto& group = ColourGroup();
    group.Clear();

    auto* columnName = StereotypeColumn(masculine ? S::maleGenderTypeHeaders : S::femaleGenderTypeHeaders,
                                        character.Stereotype);
    auto colours = GenerationTable::Get(S::clothesColorsSheet);
    auto* colourWeights = columnName ? colours.IntColumn(*columnName) : nullptr;
    if (!colourWeights) {
        Logger::Instance().LogError("Failed to get column " + (columnName ? *columnName : std::string()) + " in " +
                                    S::clothesColorsSheet);
        return false;
    }
    // A colour of -1 (no such colour) or outside the colour table weighs nothing.
    auto weightOf = [&](std::int32_t colour) {
        return colour < 1 ? 0 : GenerationTable::IntAt(*colourWeights, colour);
    };
    // A row may have fewer than four cells; a missing one reads as -1, meaning no colour.
    auto cell = [](const ColorData::Row& row, std::size_t i) { return i < row.size() ? row[i] : -1; };

    auto& combos = ColorData::GetClothesColorDataArray(S::GetColorDataSheetNameForClothes(tableName));
    bool inItem = false;
    for (std::size_t i = 0; i < combos.size(); ++i) {
        auto& row = combos[i];
        // Relies on the rows of one item standing together: the scan stops at the first row after
        // them, and a later row for the same item would not be seen.
        if (cell(row, 0) != item) {
            if (inItem) break;
            continue;
        }
        inItem = true;
        auto primary = weightOf(cell(row, 1));
        // Held in 64 bits because a product of 32-bit weights can exceed 32 bits.
        std::int64_t weight = primary;
        // An absent colour is left out of the product; as a factor it would weigh 0 and cancel the
        // combination.
        if (cell(row, 2) != -1) weight *= weightOf(cell(row, 2));
        if (cell(row, 3) != -1) weight *= weightOf(cell(row, 3));
        if (weight == 0 && weightForNonTypePrimaryColors > 0) weight = weightForNonTypePrimaryColors;
        // A weighted primary colour keeps the combination in the group even if another colour
        // brought the product to 0. Such entries matter for the fallback below.
        if (primary != 0 || weight > 0)
            group.AddElement(static_cast<std::int32_t>(i), static_cast<float>(weight), true);
    }
    group.RecalculateWeighting();
    if (!group.HasElements()) return false;
    // Every kept combination weighs 0, so the primary colour alone decides. Two combinations with
    // primary weights 3 and 1 and unsuitable second colours are then weighted 3 to 1.
    if (group.GetTotalWeight() == 0) {
        // Copied before Clear, since the loop walks these elements while refilling the same group.
        auto elements = group.Elements;
        group.Clear();
        for (auto index : elements)
            group.AddElement(index, static_cast<float>(weightOf(cell(combos[static_cast<std::size_t>(index)], 1))),
                             true);
        group.RecalculateWeighting();
    }
    // The group's elements are indices into combos, not colour numbers.
    auto& chosen = combos[static_cast<std::size_t>(group.GetRandomElement(Deterministic))];
    // Replace the slot's colours as a whole, so no colour of an earlier item is left behind.
    a.Clothing.erase(keys[1]);
    a.Clothing.erase(keys[2]);
    a.Clothing.erase(keys[3]);
    // A colour that names no row of the colour table is logged and left out.
    auto store = [&](const std::string& key, std::int32_t colour) {
        if (colour >= 1 && colour < colours.Length()) {
            a.Clothing[key] = colour;
            return;
        }
        Logger::Instance().LogError(fmt::format("Colour {0} of {1} item {2} is not a row of {3}.", colour, tableName,
                                                item, S::clothesColorsSheet));
    };
    store(keys[1], cell(chosen, 1));
    if (cell(chosen, 2) != -1) store(keys[2], cell(chosen, 2));
    if (cell(chosen, 3) != -1) store(keys[3], cell(chosen, 3));
    // The item key, keys[0], is left to the caller, which writes it on true.
    return true;
}

// Draws one body accessory that goes with the clothes and stores it in the slot for its layer. The
// layer is known only after the draw, so the item first goes into the scratch appearance under
// neutral keys. Without inner clothes nothing is drawn. With force, row 1 is drawn again instead
// of being taken as nothing worn.
void CharacterAppearanceCreator::SetupBodyAccessory(const Character& character, CharacterAppearance& a, bool force) {
    auto& scratch = ScratchAppearance();
    scratch.Clothing.clear();
    std::int32_t inner = 0;
    if (!a.TryGetClothing(C::innerClothes, inner)) return;
    std::int32_t outer = 0;
    bool hasOuter = a.TryGetClothing(C::outerClothes, outer);
    auto innerTags = GenerationTags::FromRow(GenerationTable::Get(S::innerClothesTagsSheet), inner);
    GenerationTags outerTags;
    if (hasOuter) outerTags = GenerationTags::FromRow(GenerationTable::Get(S::outerClothesTagsSheet), outer);

    auto accessories = GenerationTable::Get(S::bodyAccessoriesSheet);
    auto layerColumn = accessories.ColumnIndex("Layer");
    // Matches the cell's exact text; any other text gives None.
    auto layerOf = [&](std::int32_t row) {
        BodyAccessoryLayer layer = BodyAccessoryLayer::None;
        auto& text = accessories.Cell(row, layerColumn);
        if (text == "Skin")
            layer = BodyAccessoryLayer::Skin;
        else if (text == "Inner")
            layer = BodyAccessoryLayer::Inner;
        else if (text == "Outer")
            layer = BodyAccessoryLayer::Outer;
        return layer;
    };
    auto tagsTable = GenerationTable::Get(S::bodyAccessoriesTagsSheet);
    auto invalidTable = GenerationTable::Get(S::bodyAccessoriesInvalidTagsSheet);
    // A row is refused if its invalid tags match the clothes, accepted if it has no tags, and
    // otherwise needs a tag in common with the clothes.
    onValidateSpreadsheetRow = [&](std::int32_t row, const std::string&) {
        auto layer = layerOf(row);
        auto tagTest = [&](const GenerationTags& list) {
            // Outer accessories are compared with the outer clothes when there are some, and with
            // the inner clothes otherwise. Inner accessories look at the inner clothes alone.
            if (layer == BodyAccessoryLayer::Outer && hasOuter) return list.SharesAny(outerTags);
            if (layer == BodyAccessoryLayer::Inner || layer == BodyAccessoryLayer::Outer)
                return list.SharesAny(innerTags);
            // Skin accessories and those without a layer match no clothes, so they pass only when
            // they list no tags.
            return false;
        };
        auto invalid = GenerationTags::FromRow(invalidTable, row);
        if (!invalid.Empty() && tagTest(invalid)) return false;
        auto tags = GenerationTags::FromRow(tagsTable, row);
        if (tags.Empty()) return true;
        return tagTest(tags);
    };
    SetupClothingItem(character, scratch, S::bodyAccessoriesSheet, bodyAccessoryKeys,
                      force ? EmptyItemHandling::ForceItem : EmptyItemHandling::Allow);
    // Reset before the locals it refers to go away and before the hair accessory draw.
    onValidateSpreadsheetRow = nullptr;

    std::int32_t chosen = 0;
    if (!scratch.TryGetClothing(bodyAccessoryKeys, chosen)) return;
    const CharacterClothingStrings::Keys* slot = nullptr;
    switch (layerOf(chosen)) {
    case BodyAccessoryLayer::Outer:
        slot = &C::outerBodyAccessory;
        break;
    case BodyAccessoryLayer::Inner:
        slot = &C::innerBodyAccessory;
        break;
    case BodyAccessoryLayer::Skin:
        slot = &C::skinBodyAccessory;
        break;
    default:
        // An accessory without a layer has nowhere to go; it is not worn.
        Logger::Instance().LogWarning(fmt::format("Body accessory {0} has no layer; it is not worn.", chosen));
        return;
    }
    // Both arrays use the same part order, so for an outer accessory "bodyAccColor" at index 1
    // becomes "outerBodyAccColor". Colours the combination lacks are skipped.
    for (std::size_t i = 0; i < bodyAccessoryKeys.size(); ++i) {
        auto it = scratch.Clothing.find(bodyAccessoryKeys[i]);
        if (it != scratch.Clothing.end()) a.Clothing[(*slot)[i]] = it->second;
    }
}

} // namespace QOVA::Model
