/*
 * Chooses, copies and stores the table rows that make up a character's look. A look holds one row
 * number per key, split into clothing and features, and TableMapping tells which table a key's
 * rows belong to. GetAppearanceChangeValues walks that table, drops rows that clash with gender,
 * ethnicity, worn items or the current row, and returns the rest shuffled with their groups.
 * ChangeAppearance draws from those results for several keys, while the copy calls take rows from
 * another character without such checks. ChangeHairstyle and ApplyChange write in place; the other
 * changing calls return a new look.
 */
#include "characters/CharacterAppearanceChanger.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "platform/Log.h"

namespace QOVA {
namespace {

using Model::CharacterAppearance;
using Model::GenerationTable;
using Clothes = Model::CharacterClothingStrings;
using F = Model::CharacterFeatureStrings;
using S = Model::AppearanceSheetsStrings;
using Tags = std::vector<std::string>;

const std::string GroupColumn = "Group";
const std::string LayerColumn = "Layer";
const std::string HairTagsColumn = "Hair Tags";
const std::string ClothingTagsColumn = "Clothing Tags";

// The nine clothing slots, each with its four keys.
const std::array<const Clothes::Keys*, 9>& Slots() {
    static const std::array<const Clothes::Keys*, 9> slots{
        &Clothes::hat,           &Clothes::glasses,           &Clothes::earrings,           &Clothes::innerClothes,      &Clothes::outerClothes,
        &Clothes::hairAccessory, &Clothes::skinBodyAccessory, &Clothes::innerBodyAccessory, &Clothes::outerBodyAccessory};
    return slots;
}

bool Contains(const Tags& tags, const std::string& tag) {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool SharesAny(const Tags& a, const Tags& b) {
    // False when either list is empty, so callers test an allowed-tags list for emptiness first;
    // otherwise an empty list would turn every row away.
    return std::any_of(a.begin(), a.end(), [&](const std::string& tag) { return Contains(b, tag); });
}

// The tags of a row of a tag table. Each cell is read as a tag list, so a row may hold one tag per
// cell or a comma-separated list in its first cell. Empty for a row outside the table.
Tags RowTags(const GenerationTable& table, std::int32_t row) {
    Tags tags;
    for (auto& cell : table.Row(row))
        for (auto& tag : CharacterAppearanceChanger::ParseTags(cell)) tags.push_back(tag);
    return tags;
}

// A row stored in a look that its table does not have (an old save, a shorter table) is logged
// and read as nothing.
bool StoredRowInside(const GenerationTable& table, const std::string& tableName, std::int32_t row) {
    if (table.HasRow(row)) return true;
    if (table.Exists())
        Platform::Log::Warning(fmt::format("Row {0} of {1} is outside the table and is skipped", row, tableName));
    return false;
}

std::string WithoutLineBreaks(std::string text) {
    // A break inside a cell would stop a tag from matching: "long" followed by a line break must
    // still equal "long".
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    return text;
}

void Store(CharacterAppearance& appearance, const std::string& key, std::int32_t row) {
    if (CharacterAppearanceChanger::IsClothing(key))
        appearance.Clothing[key] = row;
    else
        appearance.Features[key] = row;
}

// Clothing colour keys carry "color" in their lower-case name; item keys do not.
bool IsColourKey(const std::string& key) {
    std::string lower = key;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("color") != std::string::npos;
}

} // namespace

const std::map<std::string, CharacterAppearanceChanger::Mapping>& CharacterAppearanceChanger::TableMapping() {
    // Built by the lambda on the first call and only read after that. A key has to be entered here
    // before it can be searched.
    static const std::map<std::string, Mapping> mapping = [] {
        std::map<std::string, Mapping> m;
        // The flag tells whether the search leaves out row 1 as well as row 0. The three body
        // accessory slots share one sheet, so the layer check has to tell their rows apart.
        const std::pair<const Clothes::Keys*, Mapping> items[] = {
            {&Clothes::hat, {S::hatsSheet, false}},
            {&Clothes::glasses, {S::glassesSheet, false}},
            {&Clothes::earrings, {S::earringsSheet, true}},
            {&Clothes::innerClothes, {S::innerClothesSheet, false}},
            {&Clothes::outerClothes, {S::outerClothesSheet, true}},
            {&Clothes::hairAccessory, {S::hairAccessoriesSheet, true}},
            {&Clothes::skinBodyAccessory, {S::bodyAccessoriesSheet, true}},
            {&Clothes::innerBodyAccessory, {S::bodyAccessoriesSheet, true}},
            {&Clothes::outerBodyAccessory, {S::bodyAccessoriesSheet, true}},
        };
        for (auto& [keys, item] : items) {
            // The first key of a slot is the item and the others are its colours, which all draw
            // from one colour sheet: the hat's key 0 maps to the hats sheet, its keys 1 to 3 to
            // the colours.
            m[(*keys)[0]] = item;
            for (std::size_t colour = 1; colour < keys->size(); ++colour)
                m[(*keys)[colour]] = {S::clothesColorsSheet, false};
        }
        m[F::hairstyle] = {S::hairstylesSheet, false};
        m[F::hairColor] = {S::hairColorsSheet, false};
        m[F::facialHair] = {S::facialHairSheet, false};
        m[F::makeupHeaviness] = {S::makeupHeavinessSheet, false};
        m[F::blush] = {S::blushSheet, true};
        m[F::blushColor] = {S::blushColorSheet, false};
        m[F::eyeshadow] = {S::eyeshadowSheet, true};
        m[F::eyeshadowColor] = {S::eyeshadowColorSheet, false};
        m[F::lipstickColor] = {S::lipstickColorSheet, true};
        m[F::lipgloss] = {S::lipglossSheet, false};
        return m;
    }();
    return mapping;
}

CharacterAppearanceChanger::Mapping
CharacterAppearanceChanger::GetTableNameAndSkipFirstRowValue(const std::string& key) {
    auto& mapping = TableMapping();
    auto it = mapping.find(key);
    if (it != mapping.end()) return it->second;
    Platform::Log::Error("No table mapping found for " + key);
    return {};
}

bool CharacterAppearanceChanger::IsClothing(const std::string& key) {
    static const std::set<std::string> clothing = [] {
        std::set<std::string> keys;
        for (auto* slot : Slots()) keys.insert(slot->begin(), slot->end());
        return keys;
    }();
    return clothing.count(key) > 0;
}

bool CharacterAppearanceChanger::IsMakeup(const std::string& key) {
    static const std::set<std::string> makeup{F::makeupHeaviness, F::blush,         F::blushColor, F::eyeshadow,
                                              F::eyeshadowColor,  F::lipstickColor, F::lipgloss};
    return makeup.count(key) > 0;
}

bool CharacterAppearanceChanger::IsBodyAccessory(const std::string& key) {
    // Only the item keys count: an accessory's colour key answers false and so skips the matching
    // against clothing tags.
    return key == Clothes::skinBodyAccessory[0] || key == Clothes::innerBodyAccessory[0] || key == Clothes::outerBodyAccessory[0];
}

std::vector<std::string> CharacterAppearanceChanger::ParseTags(const std::string& raw) {
    std::vector<std::string> tags;
    auto text = WithoutLineBreaks(raw);
    // A blank cell gives no tags. Otherwise the text is split at commas and empty pieces are
    // dropped, so "long,,curly" gives two tags.
    if (VXToolbox::StringToolbox::Trim(text).empty()) return tags;
    for (auto& tag : VXToolbox::StringToolbox::GetArrayFromCommaSeperatedString(text))
        if (!tag.empty()) tags.push_back(tag);
    return tags;
}

AppearanceChangeValues CharacterAppearanceChanger::GetAppearanceChangeValues(const Model::Character& character,
                                                                             const std::string& appearanceChange,
                                                                             bool forcePreviouslyWorn) {
    // Uses the character's own gender; the overload below lets the caller pass another, which
    // affects only the gender score test.
    return GetAppearanceChangeValues(character, appearanceChange, forcePreviouslyWorn, character.Gender);
}

// Finds the rows the key could change to. It reads the key's current row, collects the tags of
// what the character wears, then runs the table's rows through the rejected test. The early
// returns answer values built from the key alone, before any rows are filled in, so callers must
// cope with having no option.
AppearanceChangeValues CharacterAppearanceChanger::GetAppearanceChangeValues(const Model::Character& character,
                                                                             const std::string& key,
                                                                             bool forcePreviouslyWorn,
                                                                             Model::Gender gender) {
    AppearanceChangeValues values(key);
    auto& appearance = character.Appearance;

    // The current row: with forcing, the row worn now is required and is never offered again.
    std::int32_t current = -1;
    bool clothing = IsClothing(key);
    // Colour keys skip this lookup, so for them current stays -1 and the worn colour can be drawn
    // again. The same goes for any non-makeup key when nothing is forced.
    if (clothing && !IsColourKey(key) && forcePreviouslyWorn) {
        if (!appearance.TryGetClothing(key, current)) {
            Platform::Log::Error("Failed to get clothing option for " + key +
                                 ". This should have been handled in the validate function and will result in errors");
            return values;
        }
    }
    if (IsMakeup(key)) {
        // With forcing, a blush or eyeshadow colour needs its blush or eyeshadow in the look; the
        // key's presence counts, not its row.
        if (forcePreviouslyWorn && key == F::blushColor && !appearance.Features.count(F::blush)) {
            Platform::Log::Warning("Can't change the blush color if the character doesn't have a blush.");
            return values;
        }
        if (forcePreviouslyWorn && key == F::eyeshadowColor && !appearance.Features.count(F::eyeshadow)) {
            Platform::Log::Warning("Can't change the eyeshadow color if the character doesn't have an eyeshadow.");
            return values;
        }
        // Makeup reads its current row even without forcing, so a worn row and its group are left
        // out either way.
        appearance.TryGetFeature(key, current);
    }
    if (!clothing && forcePreviouslyWorn && !appearance.TryGetFeature(key, current)) {
        Platform::Log::Error("Failed to get feature option for " + key +
                             ". This should have been handled in the validate function and will result in errors");
        return values;
    }

    auto mapping = GetTableNameAndSkipFirstRowValue(key);
    if (mapping.Table.empty()) return values;
    auto table = GenerationTable::Get(mapping.Table);
    if (!table.Exists()) Platform::Log::Error("No table named " + mapping.Table + " for " + key);
    // A negative index means the column is absent, and the checks below that need the column are
    // then switched off.
    auto genderColumn = table.ColumnIndex(S::genderScoreColumnHeader);
    auto groupColumn = table.ColumnIndex(GroupColumn);
    auto layerColumn = table.ColumnIndex(LayerColumn);
    std::string currentGroup;
    if (current != -1 && groupColumn >= 0 && StoredRowInside(table, mapping.Table, current))
        currentGroup = table.Cell(current, groupColumn);

    // Nothing is proposed to a character without inner clothes.
    std::int32_t innerRow = 0;
    if (!appearance.TryGetClothing(Clothes::innerClothes, innerRow)) return values;
    bool isBodyAccessory = IsBodyAccessory(key);
    auto innerTagsTable = GenerationTable::Get(S::innerClothesTagsSheet);
    auto outerTagsTable = GenerationTable::Get(S::outerClothesTagsSheet);
    // Only the body accessories are matched against the worn clothes' tags.
    Tags innerTags, outerTags;
    std::int32_t outerRow = 0;
    if (isBodyAccessory && StoredRowInside(innerTagsTable, S::innerClothesTagsSheet, innerRow))
        innerTags = RowTags(innerTagsTable, innerRow);
    if (isBodyAccessory && appearance.TryGetClothing(Clothes::outerClothes, outerRow) &&
        StoredRowInside(outerTagsTable, S::outerClothesTagsSheet, outerRow))
        outerTags = RowTags(outerTagsTable, outerRow);

    std::vector<std::pair<std::string, std::int32_t>> wornAccessories;
    for (auto* slot : {&Clothes::outerBodyAccessory, &Clothes::skinBodyAccessory, &Clothes::innerBodyAccessory}) {
        std::int32_t row = 0;
        if (appearance.TryGetClothing(*slot, row)) wornAccessories.emplace_back((*slot)[0], row);
    }

    // Stays empty for other keys, so if their table has a layer column, only rows with an empty
    // layer pass.
    std::string requiredLayer;
    if (key == Clothes::skinBodyAccessory[0])
        requiredLayer = "Skin";
    else if (key == Clothes::innerBodyAccessory[0])
        requiredLayer = "Inner";
    else if (key == Clothes::outerBodyAccessory[0])
        requiredLayer = "Outer";

    auto hairstyles = GenerationTable::Get(S::hairstylesSheet);
    // Tags of the worn hairstyle, used when a hair accessory is sought. The reverse case, a
    // hairstyle sought under a worn accessory, is prepared below.
    Tags currentHairTags;
    std::int32_t hairRow = 0;
    if (appearance.TryGetFeature(F::hairstyle, hairRow) && hairstyles.ColumnIndex(HairTagsColumn) >= 0 &&
        StoredRowInside(hairstyles, S::hairstylesSheet, hairRow))
        currentHairTags = ParseTags(hairstyles.Cell(hairRow, hairstyles.ColumnIndex(HairTagsColumn)));

    auto accessoryInvalidTable = GenerationTable::Get(S::hairAccessoryInvalidTagsSheet);
    auto accessoryValidTable = GenerationTable::Get(S::hairAccessoryTagsSheet);
    bool isHair = key == F::hairstyle;
    std::int32_t hairTagsColumn = -1, whiteColumn = -1, blackColumn = -1;
    bool wearsHairAccessory = false;
    Tags accessoryInvalid, accessoryValid;
    if (isHair) {
        hairTagsColumn = table.ColumnIndex(HairTagsColumn);
        whiteColumn = table.ColumnIndex(S::ethnicityWhiteColumnHeader);
        blackColumn = table.ColumnIndex(S::ethnicityBlackColumnHeader);
        std::int32_t accessory = 0;
        wearsHairAccessory = appearance.TryGetClothing(Clothes::hairAccessory, accessory);
        if (wearsHairAccessory) {
            // The tag tables are read with the accessory's own row number, so their rows must stay
            // lined up with the hair accessory sheet.
            accessoryInvalid = RowTags(accessoryInvalidTable, accessory);
            accessoryValid = RowTags(accessoryValidTable, accessory);
        }
    }
    bool isBlack = appearance.IsBlackEthnicity();

    auto bodyInvalidTable = GenerationTable::Get(S::bodyAccessoriesInvalidTagsSheet);
    bool isOutfit = key == Clothes::innerClothes[0] || key == Clothes::outerClothes[0];
    auto& outfitTagsTable = key == Clothes::innerClothes[0] ? innerTagsTable : outerTagsTable;
    auto clothingTagsColumn = table.ColumnIndex(ClothingTagsColumn);

    // Answers true for a row that must not be offered; the first test that hits decides. It
    // captures by reference, so it is valid only within this call.
    auto rejected = [&](std::int32_t i) {
        if (i == current) return true;
        if (genderColumn >= 0) {
            std::int32_t score = 0;
            // A score that is not a whole number is logged by the parse and the row never offered.
            if (!VXToolbox::StringToolbox::TryParseInt(table.Cell(i, genderColumn), score, true)) return true;
            // The blacklist score refuses everyone. Otherwise 2 or more refuses Male and -2 or
            // less refuses Female, so 1, 0 and -1 pass for either.
            if (score == S::blacklistGenderScore) return true;
            if (score >= 2 && gender == Model::Gender::Male) return true;
            if (score <= -2 && gender == Model::Gender::Female) return true;
        }
        // Runs only when both ethnicity columns exist. Only the exact text "0" refuses a row; an
        // empty cell passes.
        if (isHair && whiteColumn >= 0 && blackColumn >= 0 &&
            table.Cell(i, isBlack ? blackColumn : whiteColumn) == "0") {
            Platform::Log::Message("SKIPPING: " + table.Cell(i, 0) + " because it is not suitable for this ethnicity");
            return true;
        }
        if (key == Clothes::hairAccessory[0] && !currentHairTags.empty()) {
            // An empty list sets no limit. With hair tags long and curly, an invalid list holding
            // curly refuses the row, and so does a valid list holding only short.
            auto invalid = RowTags(accessoryInvalidTable, i);
            if (!invalid.empty() && SharesAny(currentHairTags, invalid)) return true;
            auto valid = RowTags(accessoryValidTable, i);
            if (!valid.empty() && !SharesAny(currentHairTags, valid)) return true;
        }
        if (isHair && wearsHairAccessory && hairTagsColumn >= 0) {
            // The mirror of the test above: here the row supplies the hair tags and the worn
            // accessory the two lists, so a change to one rule belongs in both.
            auto rowTags = ParseTags(table.Cell(i, hairTagsColumn));
            if (!accessoryInvalid.empty() && SharesAny(rowTags, accessoryInvalid)) return true;
            if (!accessoryValid.empty() && !SharesAny(rowTags, accessoryValid)) return true;
        }
        if (isOutfit && !wornAccessories.empty()) {
            // One tag in common with a worn accessory's forbidden list is enough to refuse the
            // outfit row. One forbidden table serves all three slots because they share one sheet.
            auto rowTags = RowTags(outfitTagsTable, i);
            for (auto& [accessoryKey, accessoryRow] : wornAccessories) {
                auto forbidden = RowTags(bodyInvalidTable, accessoryRow);
                for (auto& tag : rowTags) {
                    if (!Contains(forbidden, tag)) continue;
                    Platform::Log::Message("<color=red>Skipping because it contains " + tag + "</color>");
                    return true;
                }
            }
        }
        if (isBodyAccessory && clothingTagsColumn >= 0) {
            // The required cell is compared as a single tag, not split at commas, and either worn
            // garment may supply it. The forbidden list is taken from the column directly to the
            // right, so the two columns must stay side by side.
            auto required = WithoutLineBreaks(table.Cell(i, clothingTagsColumn));
            auto forbidden = ParseTags(table.Cell(i, clothingTagsColumn + 1));
            if (!required.empty() && !Contains(innerTags, required) && !Contains(outerTags, required)) return true;
            if (SharesAny(outerTags, forbidden) || SharesAny(innerTags, forbidden)) return true;
        }
        if (layerColumn >= 0) {
            // A row without a layer fits any slot; one marked "Skin" is refused while the outer
            // slot is being filled, since "Outer" is required.
            auto& layer = table.Cell(i, layerColumn);
            if (!layer.empty() && layer != requiredLayer) return true;
        }
        // The whole group of the current row is out, so a change cannot stay within it.
        if (groupColumn >= 0 && !currentGroup.empty() && table.Cell(i, groupColumn) == currentGroup) return true;
        return false;
    };

    std::vector<std::int32_t> candidates;
    // Row 0 is never offered. With the skip flag and a Length of 5, the rows tried are 2, 3 and 4.
    for (std::int32_t i = mapping.SkipFirstRow ? 2 : 1; i < table.Length(); ++i) {
        if (rejected(i)) continue;
        // A group enters candidates once, through its first row that passes, and GroupsDict lists
        // all its passing rows. Rows 1 and 2 in group A and row 3 without a group give candidates
        // 1 and 3, with A holding 1 and 2.
        std::string group = groupColumn >= 0 ? table.Cell(i, groupColumn) : std::string();
        if (group.empty()) {
            candidates.push_back(i);
            continue;
        }
        auto seen = values.GroupsDict.find(group);
        if (seen != values.GroupsDict.end()) {
            seen.value().push_back(i);
            continue;
        }
        candidates.push_back(i);
        values.GroupsDict[group] = {i};
    }

    // Only the candidates are shuffled; rows within a group stay in table order.
    VXToolbox::ArrayToolbox::Shuffle(candidates, true);
    values.PossibleRows = std::move(candidates);
    values.CurrentIndex = current;
    values.UseGroups = groupColumn >= 0;
    values.Table = table;
    values.GroupColumnIndex = groupColumn;
    return values;
}

CharacterAppearance CharacterAppearanceChanger::ChangeAppearance(const Model::Character& character,
                                                                 const CharacterAppearance& previousAppearance,
                                                                 const std::vector<std::string>& appliedChanges,
                                                                 bool forcePreviouslyWorn, bool removeMissingFeatures,
                                                                 bool removeMissingClothes) {
    CharacterAppearance appearance = previousAppearance;
    // Each search reads the character's stored look, so the keys are drawn independently.
    for (auto& key : appliedChanges) {
        auto row = GetAppearanceChangeValues(character, key, forcePreviouslyWorn).GetOptionRowOrRandomGroupOption();
        // On -1 nothing is stored, and the key keeps its previous row if it had one.
        if (row != -1) Store(appearance, key, row);
    }
    auto listed = [&](const std::string& key) { return Contains(appliedChanges, key); };
    // Removal goes by the listed keys, not by what was drawn. With a hat, its colour and glasses
    // worn and only the hat key listed, the hat stays and the other two go, so colour keys have to
    // be listed along with their item.
    if (removeMissingClothes) {
        for (auto it = appearance.Clothing.begin(); it != appearance.Clothing.end();)
            it = listed(it->first) ? std::next(it) : appearance.Clothing.erase(it);
    }
    if (removeMissingFeatures) {
        for (auto it = appearance.Features.begin(); it != appearance.Features.end();)
            it = listed(it->first) ? std::next(it) : appearance.Features.erase(it);
    }
    return appearance;
}

CharacterAppearance CharacterAppearanceChanger::MimicCharacterClothingCategoriesAppearance(
    const Model::Character& character, const Model::Character& characterToMimic,
    const CharacterAppearance& previousAppearance, bool removeMissingClothes) {
    // Only the categories come from characterToMimic; the rows are drawn for character itself.
    // Forcing is off because character need not wear all of those categories, and a forced search
    // logs an error and stops when an item is missing.
    std::vector<std::string> keys;
    for (auto& [key, row] : characterToMimic.Appearance.Clothing) keys.push_back(key);
    return ChangeAppearance(character, previousAppearance, keys, false, false, removeMissingClothes);
}

CharacterAppearance CharacterAppearanceChanger::CopyCategoryAppearance(const Model::Character& characterToCopyFrom,
                                                                       const CharacterAppearance& previousAppearance,
                                                                       const std::vector<std::string>& category) {
    CharacterAppearance appearance = previousAppearance;
    auto& source = characterToCopyFrom.Appearance;
    // Rows are copied as they are, with no gender or tag checks. A key the source lacks keeps its
    // row from previousAppearance.
    for (auto& key : category) {
        std::int32_t row = 0;
        bool found = IsClothing(key) ? source.TryGetClothing(key, row) : source.TryGetFeature(key, row);
        if (found) Store(appearance, key, row);
    }
    return appearance;
}

CharacterAppearance
CharacterAppearanceChanger::CopyRandomCategoryAppearance(const Model::Character& characterToCopyFrom,
                                                         const CharacterAppearance& previousAppearance) {
    // The slot is picked among those whose item key is in previousAppearance, not in the source,
    // and all four of its keys are then copied. If the source has none of those keys, the result
    // equals previousAppearance.
    std::vector<const Clothes::Keys*> worn;
    for (auto* slot : {&Clothes::outerClothes, &Clothes::innerClothes, &Clothes::hat, &Clothes::hairAccessory, &Clothes::glasses, &Clothes::earrings,
                       &Clothes::skinBodyAccessory, &Clothes::innerBodyAccessory, &Clothes::outerBodyAccessory}) {
        if (previousAppearance.Clothing.count((*slot)[0])) worn.push_back(slot);
    }
    if (worn.empty()) return previousAppearance;
    auto* slot = VXToolbox::ArrayToolbox::GetRandom(worn, true);
    return CopyCategoryAppearance(characterToCopyFrom, previousAppearance, {slot->begin(), slot->end()});
}

CharacterAppearance CharacterAppearanceChanger::CopyCharacterFeatures(const Model::Character& characterToCopyFrom) {
    CharacterAppearance appearance;
    appearance.Features = characterToCopyFrom.Appearance.Features;
    return appearance;
}

// Swaps in a random hairstyle carrying the tag, changing the caller's look in place and returning
// the same object. A current hairstyle that already has the tag is kept. Only the tag and a worn
// hair accessory limit the choice; gender, ethnicity and groups are not looked at.
CharacterAppearance& CharacterAppearanceChanger::ChangeHairstyle(CharacterAppearance& previousAppearance,
                                                                 const std::string& tag) {
    auto hairstyles = GenerationTable::Get(S::hairstylesSheet);
    auto column = hairstyles.ColumnIndex(HairTagsColumn);
    std::int32_t current = 0;
    previousAppearance.TryGetFeature(F::hairstyle, current);
    if (Contains(ParseTags(hairstyles.Cell(current, column)), tag)) return previousAppearance;

    std::int32_t accessory = 0;
    bool wearsAccessory = previousAppearance.TryGetClothing(Clothes::hairAccessory, accessory);
    Tags invalid, valid;
    if (wearsAccessory) {
        invalid = RowTags(GenerationTable::Get(S::hairAccessoryInvalidTagsSheet), accessory);
        valid = RowTags(GenerationTable::Get(S::hairAccessoryTagsSheet), accessory);
    }
    std::vector<std::int32_t> rows;
    for (std::int32_t i = 1; i < hairstyles.Length(); ++i) {
        auto tags = ParseTags(hairstyles.Cell(i, column));
        if (!Contains(tags, tag)) continue;
        // Same rule as in the search: an empty list sets no limit, so each is tested for emptiness
        // before the tags are compared.
        if (wearsAccessory && !invalid.empty() && SharesAny(tags, invalid)) continue;
        if (wearsAccessory && !valid.empty() && !SharesAny(tags, valid)) continue;
        rows.push_back(i);
    }
    if (!rows.empty()) {
        previousAppearance.Features[F::hairstyle] = VXToolbox::ArrayToolbox::GetRandom(rows, true);
        return previousAppearance;
    }
    // The look stays unchanged when no row fits. A worn accessory may have ruled out the matches,
    // so that case is only a warning.
    if (wearsAccessory)
        Platform::Log::Warning(fmt::format(
            "No hairstyles found for tag '{0}' that are compatible with the current hair accessory (index {1})", tag,
            accessory));
    else
        Platform::Log::Error("No hairstyles found for tag " + tag);
    return previousAppearance;
}

void CharacterAppearanceChanger::ApplyChange(const std::string& appearanceChange, std::int32_t newRow,
                                             Model::Character& character) {
    // The row is stored unchecked, so the caller answers for it belonging to this key's table.
    Store(character.Appearance, appearanceChange, newRow);
}

} // namespace QOVA
