/*
 * Applies one table row to an appearance and settles the conflicts it causes, such as a hat
 * against a hair accessory, or an accessory's tags against the clothes worn.
 * ProcessOptionForCharacter is the way in: it chooses a path by option type, and ApplyClothing
 * then chooses one by table. The appearance is changed in place, so a caller comparing several
 * rows needs a copy for each. A `valid` of false does not by itself mean the row was refused;
 * often the row was applied and something else was removed or swapped. Item rows are tied to tag
 * rows by number, and to colour rows by the item number in the colour row's first cell.
 */
#include "player_creation/avatar_editor/AvatarOptionRules.h"

#include <memory>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/HairstyleFallbackData.h"
#include "platform/Log.h"

namespace QOVA {

using Model::BodyAccessoryLayer;
using Model::CharacterAppearance;
using C = Model::CharacterClothingStrings;
using F = Model::CharacterFeatureStrings;
using S = Model::AppearanceSheetsStrings;

namespace {

const std::string ClothingTagsColumn = "Clothing Tags";
const std::string LayerColumn = "Layer";

// Checks for the table before asking for it; callers take null as "no tags", "no colours" or an
// empty cell.
std::shared_ptr<SpreadsheetTable> FindTable(const std::string& name) {
    auto& db = SpreadsheetDatabase::Instance();
    if (!db.DoesTableExist(name)) return nullptr;
    return db.GetTable(name);
}

// `value` is left untouched when the key is absent, so a caller's starting value, such as -1,
// survives as its "not worn" mark.
bool Has(const CharacterAppearance::ValueMap& map, const std::string& key, std::int32_t* value = nullptr) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    if (value) *value = it->second;
    return true;
}

// A cell of a named column of an item table; empty when the table, column or row is missing.
std::string ItemCell(const std::string& tableName, std::int32_t row, const std::string& column) {
    auto table = FindTable(tableName);
    if (!table || row < 0 || row >= table->Length()) return {};
    int index = table->GetColumnIndexByName(column);
    const auto& cells = table->Item(row);
    if (index < 0 || static_cast<std::size_t>(index) >= cells.size()) return {};
    return cells[static_cast<std::size_t>(index)];
}

// Any gender other than Female and NonBinary uses the male rows.
const Model::HairstyleFallbackData::Rows& FallbackRows(Model::Gender gender, bool black) {
    using H = Model::HairstyleFallbackData;
    switch (gender) {
    case Model::Gender::Female:
        return black ? H::FemaleBlack : H::FemaleWhite;
    case Model::Gender::NonBinary:
        return black ? H::NonBinaryBlack : H::NonBinaryWhite;
    default:
        return black ? H::MaleBlack : H::MaleWhite;
    }
}

} // namespace

// The match is exact, including case. Other text, and the empty string ItemCell gives for a
// missing cell, becomes None, which makes ApplyBodyAccessory stop early.
BodyAccessoryLayer BodyAccessoryHelper::ParseLayer(const std::string& text) {
    if (text == "Skin") return BodyAccessoryLayer::Skin;
    if (text == "Outer") return BodyAccessoryLayer::Outer;
    if (text == "Inner") return BodyAccessoryLayer::Inner;
    return BodyAccessoryLayer::None;
}

std::vector<std::string> BodyAccessoryHelper::GetKeysForLayer(BodyAccessoryLayer layer) {
    switch (layer) {
    case BodyAccessoryLayer::Skin:
        return AvatarOptionRules::SlotKeys(C::skinBodyAccessory);
    case BodyAccessoryLayer::Inner:
        return AvatarOptionRules::SlotKeys(C::innerBodyAccessory);
    case BodyAccessoryLayer::Outer:
        return AvatarOptionRules::SlotKeys(C::outerBodyAccessory);
    default:
        return {};
    }
}

// Unlike GetKeysForLayer, which has no keys for None, this falls back to the inner slot for it.
AvatarOptionRules::Keys AvatarOptionRules::GetBodyAccessoryKeys(BodyAccessoryLayer layer) {
    if (layer == BodyAccessoryLayer::Skin) return SlotKeys(C::skinBodyAccessory);
    if (layer == BodyAccessoryLayer::Outer) return SlotKeys(C::outerBodyAccessory);
    return SlotKeys(C::innerBodyAccessory);
}

// Only the first key of each slot, the one holding the item, counts; the slot's colour keys give
// false.
bool AvatarOptionRules::IsBodyAccessoryKey(const std::string& key) {
    return key == C::innerBodyAccessory[0] || key == C::outerBodyAccessory[0] || key == C::skinBodyAccessory[0];
}

void AvatarOptionRules::RemoveKeys(CharacterAppearance::ValueMap& map, const Keys& keys) {
    for (const auto& key : keys) map.erase(key);
}

// The item's row number is used directly as the row in the tag table, so both tables must keep the
// same row order. A row out of range, including the -1 of an item not worn, logs a warning and
// reads as no tags.
AvatarOptionRules::Tags AvatarOptionRules::TagRow(const std::string& tagTable, std::int32_t row) {
    auto table = FindTable(tagTable);
    if (!table) return {};
    if (row < 0 || row >= table->Length()) {
        Platform::Log::Warning("Tag table " + tagTable + " has no row " + std::to_string(row) + "; read as no tags.");
        return {};
    }
    const auto& cells = table->Item(row);
    // An empty first cell means no tags at all, even if later cells are filled.
    if (cells.empty() || cells[0].empty()) return {};
    Tags tags;
    for (const auto& cell : cells)
        if (!cell.empty()) tags.push_back(cell);
    return tags;
}

// Only a comma followed by a space separates tags: "a, b,c" gives "a" and "b,c".
AvatarOptionRules::Tags AvatarOptionRules::SplitClothingTags(const std::string& cell) {
    Tags tags;
    std::size_t start = 0;
    // `start` may equal the size when the cell ends in a separator; substr then gives an empty
    // part, which is dropped.
    while (start <= cell.size()) {
        std::size_t end = cell.find(", ", start);
        std::string part = cell.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) tags.push_back(part);
        if (end == std::string::npos) break;
        start = end + 2;
    }
    return tags;
}

std::int32_t AvatarOptionRules::IntCell(const std::vector<std::string>& cells, std::size_t column,
                                        const std::string& table, int row, std::int32_t fallback) {
    std::int32_t value = fallback;
    if (column < cells.size() && VXToolbox::StringToolbox::TryParseInt(cells[column], value)) return value;
    Platform::Log::Warning("Table " + table + ", row " + std::to_string(row) + ", cell " + std::to_string(column) +
                           ": not an integer; " + std::to_string(fallback) + " used.");
    // Returns the fallback itself, since a failed parse may have written to `value`.
    return fallback;
}

// An empty list on either side matches nothing. Callers that negate the result therefore treat an
// untagged item as not fitting, unless they test for empty lists first.
bool AvatarOptionRules::HasMatchingTags(const Tags& tags, const Tags& other) {
    for (const auto& tag : tags)
        for (const auto& candidate : other)
            if (tag == candidate) return true;
    return false;
}

// Invalid tags take precedence: if there are any, the accessory's ordinary tags are not looked at.
// With invalid tags {x} and clothing {y} the accessory fits, even if its ordinary tags lack y. An
// accessory without tags of either kind fits everything.
bool AvatarOptionRules::IsAccessoryIncompatible(const Tags& accessoryTags, const Tags& accessoryInvalidTags,
                                                const Tags& clothingTags) {
    if (!accessoryInvalidTags.empty()) return HasMatchingTags(accessoryInvalidTags, clothingTags);
    if (!accessoryTags.empty()) return !HasMatchingTags(accessoryTags, clothingTags);
    return false;
}

// Fills in a colour only where none is set, so one already chosen survives a change of blush or
// eyeshadow.
void AvatarOptionRules::HandleMakeupDefaults(CharacterAppearance& appearance, const std::string& key) {
    if (key == F::blush && !Has(appearance.Features, F::blushColor))
        appearance.Features[F::blushColor] = DEFAULT_BLUSH_COLOR;
    if (key == F::eyeshadow && !Has(appearance.Features, F::eyeshadowColor))
        appearance.Features[F::eyeshadowColor] = DEFAULT_EYESHADOW_COLOR;
}

void AvatarOptionRules::EnsureMakeupConsistency(CharacterAppearance& appearance) {
    if (appearance.HasMakeup() && !Has(appearance.Features, F::makeupHeaviness))
        appearance.Features[F::makeupHeaviness] = DEFAULT_MAKEUP_HEAVINESS;
}

bool AvatarOptionRules::ApplyFeature(CharacterAppearance& appearance, const std::string& key, std::int32_t row) {
    bool valid = true;
    std::int32_t accessory = 0;
    // A new hairstyle wins over the hair accessory worn. The accessory stays only if it shares a
    // tag with the hair and none of its invalid tags match; one without tags is always removed,
    // together with its colour keys.
    if (key == F::hairstyle && Has(appearance.Clothing, C::hairAccessory[0], &accessory)) {
        Tags hairTags = TagRow(S::hairstyleTagsSheet, row);
        Tags accessoryTags = TagRow(S::hairAccessoryTagsSheet, accessory);
        Tags invalidTags = TagRow(S::hairAccessoryInvalidTagsSheet, accessory);
        if (!HasMatchingTags(hairTags, accessoryTags) || HasMatchingTags(hairTags, invalidTags)) {
            RemoveKeys(appearance.Clothing, SlotKeys(C::hairAccessory));
            valid = false;
        }
    }
    // Row 1 of the lipstick and gloss tables is "none".
    if ((key == F::lipstickColor || key == F::lipgloss) && row == 1)
        appearance.Features.erase(key);
    else
        appearance.Features[key] = row;
    // Both steps come after the feature is written or erased, because HasMakeup has to judge the
    // finished choice.
    HandleMakeupDefaults(appearance, key);
    EnsureMakeupConsistency(appearance);
    return valid;
}

// Expects the item key first in `slotKeys`, followed by its three colour keys. A colour row holds
// the item's row number and then three colours, where -1 marks an unused one. Colours already worn
// are kept if they form one of the item's sets; otherwise the first set replaces them. With sets
// {2, 5, -1} and {3, 6, -1}, worn colours 3 and 6 stay, while 4 and 6 become 2, 5, -1.
void AvatarOptionRules::AssignDefaultColors(CharacterAppearance& appearance, const Keys& slotKeys,
                                            const std::string& colourTable, std::int32_t itemRow) {
    if (slotKeys.size() < 4) return;
    auto table = FindTable(colourTable);
    if (!table) return;
    std::vector<std::array<std::int32_t, 3>> sets;
    for (int r = 0; r < table->Length(); ++r) {
        const auto& cells = table->Item(r);
        if (cells.empty()) continue;
        std::int32_t item = -1;
        // Parses directly instead of through IntCell, so rows without a number in the first cell
        // are passed over without a warning.
        if (!VXToolbox::StringToolbox::TryParseInt(cells[0], item) || item != itemRow) continue;
        sets.push_back({IntCell(cells, 1, colourTable, r, -1), IntCell(cells, 2, colourTable, r, -1),
                        IntCell(cells, 3, colourTable, r, -1)});
    }
    // An item without colour rows leaves the colour keys as they were.
    if (sets.empty()) return;
    bool anySet = false;
    for (int k = 1; k <= 3; ++k) anySet = anySet || Has(appearance.Clothing, slotKeys[static_cast<std::size_t>(k)]);
    auto matches = [&](const std::array<std::int32_t, 3>& set) {
        for (int k = 0; k < 3; ++k) {
            std::int32_t value = 0;
            bool has = Has(appearance.Clothing, slotKeys[static_cast<std::size_t>(k + 1)], &value);
            // An absent key counts as equal to -1 in the set.
            if (has ? value != set[static_cast<std::size_t>(k)] : set[static_cast<std::size_t>(k)] != -1) return false;
        }
        return true;
    };
    bool anyMatch = false;
    for (const auto& set : sets) anyMatch = anyMatch || matches(set);
    // `anySet` matters for a set of three -1 values: it matches a look without colour keys, and
    // yet the keys are still written.
    if (anyMatch && anySet) return;
    for (int k = 0; k < 3; ++k)
        appearance.Clothing[slotKeys[static_cast<std::size_t>(k + 1)]] = sets[0][static_cast<std::size_t>(k)];
}

bool AvatarOptionRules::ApplyHat(CharacterAppearance& appearance, const std::string& key, std::int32_t row) {
    appearance.Clothing[key] = row;
    AssignDefaultColors(appearance, SlotKeys(C::hat), S::colorsHatsSheet, row);
    // A hat and a hair accessory exclude each other, and the item applied last wins;
    // ApplyHairAccessory does the reverse.
    if (Has(appearance.Clothing, C::hairAccessory[0])) {
        RemoveKeys(appearance.Clothing, SlotKeys(C::hairAccessory));
        return false;
    }
    return true;
}

bool AvatarOptionRules::ApplyHairAccessory(CharacterAppearance& appearance, const std::string& key, std::int32_t row,
                                           Model::Gender gender) {
    bool valid = true;
    appearance.Clothing[key] = row;
    std::int32_t hair = -1;
    // Without a hairstyle `hair` stays -1, which reads as no tags and so leads into the fallback
    // search.
    Has(appearance.Features, F::hairstyle, &hair);
    Tags hairTags = TagRow(S::hairstyleTagsSheet, hair);
    Tags accessoryTags = TagRow(S::hairAccessoryTagsSheet, row);
    Tags invalidTags = TagRow(S::hairAccessoryInvalidTagsSheet, row);
    if (HasMatchingTags(hairTags, invalidTags) || !HasMatchingTags(hairTags, accessoryTags)) {
        valid = false;
        // Takes the first fallback hairstyle that shares a tag with the accessory and none with
        // its invalid tags. If none qualifies the hairstyle stays as it was, and the result is
        // false either way.
        for (int fallback : FallbackRows(gender, appearance.IsBlackEthnicity())) {
            Tags tags = TagRow(S::hairstyleTagsSheet, fallback);
            if (HasMatchingTags(tags, accessoryTags) && !HasMatchingTags(tags, invalidTags)) {
                appearance.Features[F::hairstyle] = fallback;
                break;
            }
        }
    }
    if (Has(appearance.Clothing, C::hat[0])) {
        RemoveKeys(appearance.Clothing, SlotKeys(C::hat));
        valid = false;
    }
    AssignDefaultColors(appearance, SlotKeys(C::hairAccessory), S::colorsHairAccessoriesSheet, row);
    return valid;
}

bool AvatarOptionRules::ApplyGenericClothing(CharacterAppearance& appearance, const std::string& tableName,
                                             const std::string& key, std::int32_t row) {
    bool valid = true;
    // Written before the tags are read, so the checks below see the new garment rather than the
    // one it replaces.
    appearance.Clothing[key] = row;
    std::int32_t inner = -1, outer = -1, accessory = -1;
    bool hasOuter = Has(appearance.Clothing, C::outerClothes[0], &outer);
    Tags innerTags = Has(appearance.Clothing, C::innerClothes[0], &inner) ? TagRow(S::innerClothesTagsSheet, inner)
                                                                          : Tags{};
    Tags outerTags = hasOuter ? TagRow(S::outerClothesTagsSheet, outer) : Tags{};
    // An inner accessory is checked against the inner clothes alone. Clothes without tags skip the
    // check, so the accessory stays.
    if (!innerTags.empty() && Has(appearance.Clothing, C::innerBodyAccessory[0], &accessory) &&
        IsAccessoryIncompatible(TagRow(S::bodyAccessoriesTagsSheet, accessory),
                                TagRow(S::bodyAccessoriesInvalidTagsSheet, accessory), innerTags)) {
        appearance.Clothing.erase(C::innerBodyAccessory[0]);
        valid = false;
    }
    // An outer accessory is judged by the outer garment if one is worn, otherwise by the inner
    // clothes. An untagged outer garment skips the check and does not hand it on to the inner
    // clothes.
    if (Has(appearance.Clothing, C::outerBodyAccessory[0], &accessory) &&
        (!outerTags.empty() || (!innerTags.empty() && !hasOuter)) &&
        IsAccessoryIncompatible(TagRow(S::bodyAccessoriesTagsSheet, accessory),
                                TagRow(S::bodyAccessoriesInvalidTagsSheet, accessory),
                                hasOuter ? outerTags : innerTags)) {
        appearance.Clothing.erase(C::outerBodyAccessory[0]);
        valid = false;
    }
    // Garments from tables other than these two get no default colours here.
    if (tableName == S::innerClothesSheet)
        AssignDefaultColors(appearance, SlotKeys(C::innerClothes), S::colorsInnerClothesSheet, row);
    else if (tableName == S::outerClothesSheet)
        AssignDefaultColors(appearance, SlotKeys(C::outerClothes), S::colorsOuterClothesSheet, row);
    return valid;
}

namespace {

// Wears the first garment from row 1 on that shares a tag with `tags`, or shares none when
// `withTags` is false. Tags come from the garment table's own column, not from a tag table. If
// that column is missing, every garment reads as untagged: a search with tags changes nothing, and
// one without takes row 1. When no row qualifies the clothes stay as they are.
void ReplaceInnerClothing(const AvatarOptionRules::Tags& tags, const std::string& tableName,
                          CharacterAppearance& appearance, bool withTags) {
    auto table = FindTable(tableName);
    if (!table) return;
    int column = table->GetColumnIndexByName(ClothingTagsColumn);
    for (int r = 1; r < table->Length(); ++r) {
        const auto& cells = table->Item(r);
        std::string cell = column >= 0 && static_cast<std::size_t>(column) < cells.size()
                               ? cells[static_cast<std::size_t>(column)]
                               : std::string{};
        bool shares = AvatarOptionRules::HasMatchingTags(AvatarOptionRules::SplitClothingTags(cell), tags);
        if (shares != withTags) continue;
        appearance.Clothing[C::innerClothes[0]] = r;
        AvatarOptionRules::AssignDefaultColors(appearance, AvatarOptionRules::SlotKeys(C::innerClothes),
                                               S::colorsInnerClothesSheet, r);
        return;
    }
}

} // namespace

void AvatarOptionRules::ReplaceInnerClothingWithTags(const Tags& tags, const std::string& tableName,
                                                     CharacterAppearance& appearance) {
    ReplaceInnerClothing(tags, tableName, appearance, true);
}

void AvatarOptionRules::ReplaceInnerClothingWithoutTags(const Tags& tags, const std::string& tableName,
                                                        CharacterAppearance& appearance) {
    ReplaceInnerClothing(tags, tableName, appearance, false);
}

// Places an accessory in the slot named by its layer and changes the clothes if they clash. False
// means either that the clothes gave way or that the accessory could not be placed, for want of a
// known layer or of inner clothes.
bool AvatarOptionRules::ApplyBodyAccessory(CharacterAppearance& appearance, const std::string& tableName,
                                           std::int32_t row) {
    // Emptying all three slots keeps to one accessory at a time, even when the new one belongs to
    // another layer. This also takes effect when the method returns early below.
    for (const auto* slot : {&C::innerBodyAccessory, &C::outerBodyAccessory, &C::skinBodyAccessory})
        appearance.Clothing.erase((*slot)[0]);
    BodyAccessoryLayer layer = BodyAccessoryHelper::ParseLayer(ItemCell(tableName, row, LayerColumn));
    Keys keys = BodyAccessoryHelper::GetKeysForLayer(layer);
    if (keys.empty()) return false;
    std::int32_t inner = -1, outer = -1;
    if (!Has(appearance.Clothing, C::innerClothes[0], &inner)) {
        Platform::Log::Error("Returning early. Should never happen!");
        return false;
    }
    bool hasOuter = Has(appearance.Clothing, C::outerClothes[0], &outer);
    Tags innerTags = TagRow(S::innerClothesTagsSheet, inner);
    Tags outerTags = hasOuter ? TagRow(S::outerClothesTagsSheet, outer) : Tags{};
    Tags tags = TagRow(S::bodyAccessoriesTagsSheet, row);
    Tags invalidTags = TagRow(S::bodyAccessoriesInvalidTagsSheet, row);
    // Inner accessories are tested against the inner clothes and outer ones against the outermost
    // garment. For the skin layer the test is always true, so having any invalid tags counts as a
    // clash, and ordinary tags count as met.
    auto layerTest = [&](const Tags& list) {
        switch (layer) {
        case BodyAccessoryLayer::Inner:
            return HasMatchingTags(list, innerTags);
        case BodyAccessoryLayer::Outer:
            return HasMatchingTags(list, hasOuter ? outerTags : innerTags);
        default:
            return true;
        }
    };
    bool valid = true;
    if (!invalidTags.empty() && layerTest(invalidTags)) {
        valid = false;
        // An outer accessory costs only the outer clothing; for the other layers the inner clothes
        // are swapped too.
        if (layer != BodyAccessoryLayer::Outer)
            ReplaceInnerClothingWithoutTags(innerTags, S::innerClothesSheet, appearance);
        appearance.ClearOuterClothing();
    } else if (!tags.empty() && !layerTest(tags)) {
        // Reached only without an invalid-tag clash. The new inner clothes must carry one of the
        // accessory's tags, and the outer clothing goes so that they are the outermost garment.
        ReplaceInnerClothingWithTags(tags, S::innerClothesSheet, appearance);
        appearance.ClearOuterClothing();
        valid = false;
    }
    // The slot comes from the layer in the item table, so keys[0] decides where the accessory
    // goes.
    appearance.Clothing[keys[0]] = row;
    AssignDefaultColors(appearance, keys, S::colorsBodyAccessoriesSheet, row);
    return valid;
}

// `key` is not used for body accessories, whose slot depends on their layer, and `gender` matters
// only for the hairstyle fallback of hair accessories.
bool AvatarOptionRules::ApplyClothing(CharacterAppearance& appearance, const std::string& tableName,
                                      const std::string& key, std::int32_t row, Model::Gender gender) {
    if (tableName == S::bodyAccessoriesSheet) return ApplyBodyAccessory(appearance, tableName, row);
    if (tableName == S::hairAccessoriesSheet) return ApplyHairAccessory(appearance, key, row, gender);
    if (tableName == S::glassesSheet) {
        appearance.Clothing[key] = row;
        AssignDefaultColors(appearance, SlotKeys(C::glasses), S::colorsGlassesSheet, row);
        return true;
    }
    if (tableName == S::earringsSheet) {
        appearance.Clothing[key] = row;
        AssignDefaultColors(appearance, SlotKeys(C::earrings), S::colorsEarringsSheet, row);
        return true;
    }
    if (tableName == S::hatsSheet) return ApplyHat(appearance, key, row);
    return ApplyGenericClothing(appearance, tableName, key, row);
}

void AvatarOptionRules::ApplyClothingColors(CharacterAppearance& appearance, const std::string& tableName,
                                            const std::vector<std::string>& cells, const Keys& primaryKeys,
                                            BodyAccessoryLayer layer) {
    // The row number is not known here, so a warning about a bad cell names row -1.
    auto cell = [&](std::size_t i) { return IntCell(cells, i, tableName, -1, -1); };
    if (tableName == S::colorsBodyAccessoriesSheet) {
        appearance.ClearBodyAccessories();
        Keys keys = BodyAccessoryHelper::GetKeysForLayer(layer);
        // Starts at cell 0, because the clear above removed the item as well as its colours and
        // the colour row's first cell brings the item back. The other tables start at 1 and leave
        // the item key alone.
        for (std::size_t i = 0; i < keys.size(); ++i) appearance.Clothing[keys[i]] = cell(i);
        return;
    }
    for (std::size_t i = 1; i < 4 && i < primaryKeys.size(); ++i) appearance.Clothing[primaryKeys[i]] = cell(i);
}

// Applies a colour row only if it belongs to the item worn: with item 4 on, a row whose first cell
// is 7 gives false. Every refusal comes before the appearance is touched.
bool AvatarOptionRules::ProcessClothingColor(CharacterAppearance& appearance, const SpreadsheetTable& colourTable,
                                             int row, const std::string& tableName, const Keys& primaryKeys,
                                             BodyAccessoryLayer layer) {
    Keys keys = tableName == S::colorsBodyAccessoriesSheet ? GetBodyAccessoryKeys(layer) : primaryKeys;
    std::int32_t item = -1;
    if (keys.empty() || !Has(appearance.Clothing, keys[0], &item)) return false;
    if (row < 0 || row >= colourTable.Length()) return false;
    const auto& cells = colourTable.Item(row);
    if (IntCell(cells, 0, tableName, row, -1) != item) return false;
    ApplyClothingColors(appearance, tableName, cells, primaryKeys, layer);
    return true;
}

// Clearing first leaves no old colours to match, so row 1 of the inner clothes gets its first
// colour set, if it has one.
void AvatarOptionRules::ApplyBasicShirtForBodyType(CharacterAppearance& appearance) {
    appearance.ClearClothing();
    appearance.Clothing[C::innerClothes[0]] = 1;
    AssignDefaultColors(appearance, SlotKeys(C::innerClothes), S::colorsInnerClothesSheet, 1);
}

// `table` is read only on the colour path; the other paths look up the tables they need by name.
// Body types match no branch here, and AvatarOptionList builds their options separately.
OptionResult AvatarOptionRules::ProcessOptionForCharacter(CharacterAppearance& appearance,
                                                          const SpreadsheetTable& table, int row,
                                                          const std::string& tableName, const Keys& primaryKeys,
                                                          OptionType type, bool colourMode, BodyAccessoryLayer layer,
                                                          Model::Gender gender) {
    OptionResult result;
    if (primaryKeys.empty()) return result;
    if (type == OptionType::Feature || type == OptionType::Makeup) {
        result.makesOption = true;
        // Only the first primary key receives the row; further keys matter for clothing colours.
        result.valid = ApplyFeature(appearance, primaryKeys[0], row);
    } else if (type == OptionType::Clothing && colourMode) {
        result.makesOption = ProcessClothingColor(appearance, table, row, tableName, primaryKeys, layer);
    } else if (type == OptionType::Clothing) {
        result.makesOption = true;
        result.valid = ApplyClothing(appearance, tableName, primaryKeys[0], row, gender);
    }
    return result;
}

} // namespace QOVA
