/*
 * Builds the looks the salon can offer a client, each with a price, a time range and, for single
 * features, a score. FeatureProposals, MakeupProposals and OutfitProposals copy the client or its
 * appearance, change the copy and wrap it in a SalonOption, so the client itself is not altered.
 * Prices come from the item tables through RowCost, and times from SalonTimeCalculator by the
 * option's key and the player's salon level. SelectTopOptions then cuts a scored list to three.
 * Bad table data does not stop the flow: a price falls back to 0 and a time to the default range.
 */
#include "agency/salon/SalonOption.h"

#include <algorithm>
#include <map>

#include "characters/CharacterAppearanceChanger.h"
#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/CharacterClothingStrings.h"
#include "model/characters/CharacterFeatureStrings.h"
#include "model/characters/generation/CharacterAppearanceCreator.h"
#include "model/matchmaking/CharacterScoring.h"
#include "model/state/GameState.h"
#include "platform/Log.h"

namespace QOVA {

namespace {
using Model::CharacterAppearance;
using Model::CharacterClothingStrings;
using Model::CharacterFeatureStrings;

// A whole number from a table cell; logs the table, field and reason and answers the default otherwise.
bool WholeCell(const SpreadsheetTable& table, int row, int column, const std::string& field, int& value) {
    // A row outside 1 to Length() - 1 or a negative column fails without a log line; a short row
    // and an unreadable cell are logged. On each failure value is left untouched, so callers can
    // preset it.
    if (row <= 0 || row >= table.Length() || column < 0) return false;
    const auto& cells = table.Item(row);
    if (column >= static_cast<int>(cells.size())) {
        Platform::Log::Warning("[Salon] " + table.name + " row " + std::to_string(row) + " field '" + field +
                               "': the cell is missing; using the default");
        return false;
    }
    std::int32_t parsed = 0;
    if (!VXToolbox::StringToolbox::TryParseInt(cells[static_cast<std::size_t>(column)], parsed)) {
        Platform::Log::Warning("[Salon] " + table.name + " row " + std::to_string(row) + " field '" + field +
                               "': '" + cells[static_cast<std::size_t>(column)] +
                               "' is not a whole number; using the default");
        return false;
    }
    value = parsed;
    return true;
}

// Returns a copy, so scoring or dressing for another stereotype leaves the client's own one alone.
Model::Character JudgeFor(const Model::Character& client, Model::Stereotype stereotype) {
    Model::Character judge = client;
    judge.Stereotype = stereotype;
    return judge;
}
} // namespace

// Gives 0 for an unknown key, which is free to mean that because the real rows start at 1. An
// option's key ends up here, so a new kind of option needs an entry or it gets the default times.
int SalonTimeCalculator::GetRowIndex(const std::string& key) {
    static const std::map<std::string, int> rows{{"hairColour", 1}, {"hair", 2}, {"facialHair", 3}, {"makeup", 4},
                                                 {"outfit", 5}};
    const auto found = rows.find(key);
    return found == rows.end() ? 0 : found->second;
}

std::pair<int, int> SalonTimeCalculator::GetTimeRange(const std::string& key) {
    const std::pair<int, int> fallback{45, 60};
    const int row = GetRowIndex(key);
    if (row == 0) {
        Platform::Log::Warning("SalonTimeCalculator: Unknown key '" + key + "', returning default times.");
        return fallback;
    }
    int level = 0;
    if (const auto& state = Model::GameState::Current()) {
        const auto& p = state->Progression;
        // Listed in the same order as the rows in GetRowIndex, since row - 1 is the index.
        // Changing one order without the other would apply the wrong salon level.
        const std::int32_t levels[] = {p.SalonHairColourLevel, p.SalonHairStyleLevel, p.SalonFacialHairLevel,
                                       p.SalonMakeUpLevel, p.SalonOutfitLevel};
        // Three levels have columns in the table, so the stored level is forced into 0 to 2.
        // Without a game state it stays 0.
        level = std::clamp(levels[row - 1], 0, 2);
    }
    const auto table = SpreadsheetDatabase::Instance().GetTable(TableName);
    if (!table) {
        Platform::Log::Error(std::string("[Salon] The table ") + TableName + " is missing; using default times");
        return fallback;
    }
    std::pair<int, int> range = fallback;
    // Each level owns a pair of columns after column 0: level 0 reads 1 and 2, level 2 reads 5 and
    // 6. If either cell fails the whole default is returned, so a minimum from the table is not
    // mixed with the default maximum.
    if (!WholeCell(*table, row, 2 * level + 1, "level " + std::to_string(level + 1) + " minimum", range.first) ||
        !WholeCell(*table, row, 2 * level + 2, "level " + std::to_string(level + 1) + " maximum", range.second))
        return fallback;
    // Equal bounds pass, so 30 to 30 is a fixed time; 40 to 30 or a negative minimum gives the
    // default.
    if (range.first < 0 || range.second < range.first) {
        Platform::Log::Warning("[Salon] " + std::string(TableName) + " row " + std::to_string(row) +
                               ": the minutes must be a range from 0 up; using the default");
        return fallback;
    }
    return range;
}

SalonOption::SalonOption(Model::CharacterAppearance appearance, std::string key, int coinCost)
    : _appearance(std::move(appearance)), _key(std::move(key)), _coinCost(coinCost) {
    // Reads the member _key, because the parameter has already been moved from.
    std::tie(_timeMin, _timeMax) = SalonTimeCalculator::GetTimeRange(_key);
}

// Takes the times as given, with no table lookup and no range check.
SalonOption::SalonOption(Model::CharacterAppearance appearance, std::string key, int coinCost, int timeMin, int timeMax)
    : _appearance(std::move(appearance)), _key(std::move(key)), _coinCost(coinCost), _timeMin(timeMin),
      _timeMax(timeMax) {}

// A missing table, row or column gives 0 without a log line; a missing or unreadable cell also
// gives 0, but WholeCell logs it.
int SalonProposals::RowCost(const std::string& tableName, int row, const char* column) {
    const auto table = SpreadsheetDatabase::Instance().GetTable(tableName);
    if (!table || row <= 0 || row >= table->Length()) return 0;
    const int index = table->GetColumnIndexByName(column);
    if (index < 0) return 0;
    int value = 0;
    return WholeCell(*table, row, index, column, value) ? value : 0;
}

int SalonProposals::MakeupCost(const CharacterAppearance& look) {
    static const std::pair<const std::string*, const char*> parts[] = {
        {&CharacterFeatureStrings::blush, "blush"},
        {&CharacterFeatureStrings::blushColor, "blush_colour"},
        {&CharacterFeatureStrings::eyeshadow, "eyeshadow"},
        {&CharacterFeatureStrings::eyeshadowColor, "eyeshadow_colour"},
        {&CharacterFeatureStrings::lipstickColor, "lipstick_colour"},
        {&CharacterFeatureStrings::lipgloss, "lip_gloss"}};
    int total = 0;
    // The row is preset to 1 inside the loop, so one feature's row does not carry over to the
    // next. Six prices are added whatever the look contains, unlike OutfitCost, where an empty
    // slot adds nothing.
    for (const auto& [key, table] : parts) {
        std::int32_t row = 1; // a look without the feature is priced as the plain choice
        look.TryGetFeature(*key, row);
        total += RowCost(table, row);
    }
    return total;
}

int SalonProposals::OutfitCost(const CharacterAppearance& look) {
    // The three body accessory slots share one table, and each filled slot is charged on its own.
    // A look with an inner and an outer one pays for two rows.
    static const std::pair<const CharacterClothingStrings::Keys*, const char*> slots[] = {
        {&CharacterClothingStrings::innerClothes, "inner_clothes"},
        {&CharacterClothingStrings::outerClothes, "outer_clothes"},
        {&CharacterClothingStrings::skinBodyAccessory, "body_accessories"},
        {&CharacterClothingStrings::innerBodyAccessory, "body_accessories"},
        {&CharacterClothingStrings::outerBodyAccessory, "body_accessories"},
        {&CharacterClothingStrings::earrings, "earrings"},
        {&CharacterClothingStrings::glasses, "glasses"},
        {&CharacterClothingStrings::hat, "hats"},
        {&CharacterClothingStrings::hairAccessory, "hair_accessories"}};
    int total = 0;
    for (const auto& [keys, table] : slots) {
        std::int32_t row = 0;
        if (look.TryGetClothing(*keys, row)) total += RowCost(table, row);
    }
    return total;
}

// Replaces the client's hat and hair accessory with row 1 under every key of both slots.
// FeatureProposals prices the hairstyle row alone, so this change adds nothing to the cost.
void SalonProposals::PrepareHairstyleLook(CharacterAppearance& look) {
    for (const auto* keys : {&CharacterClothingStrings::hairAccessory, &CharacterClothingStrings::hat})
        for (const auto& key : *keys) look.Clothing[key] = 1;
}

int SalonProposals::ScoreLook(const Model::Character& client, const CharacterAppearance& look,
                              const std::string& featureKey, Model::Stereotype stereotype) {
    const Model::Character judge = JudgeFor(client, stereotype);
    // The clamp makes strong opinions equal: scores of 3 and 5 both become 2 and tie, and
    // SelectTopOptions then draws between them. Facial hair scores are not clamped, and other
    // features score 0, so all their options tie.
    if (featureKey == CharacterFeatureStrings::hairstyle)
        return std::clamp(Model::CharacterScoring::ScoreHairstyle(judge, look, true), -2, 2);
    if (featureKey == CharacterFeatureStrings::facialHair) return Model::CharacterScoring::ScoreFacialHair(judge, look);
    return 0;
}

std::vector<SalonOption> SalonProposals::FeatureProposals(const Model::Character& client, const std::string& featureKey,
                                                          const std::string& tableName, Model::Stereotype stereotype) {
    AppearanceChangeValues values = CharacterAppearanceChanger::GetAppearanceChangeValues(client, featureKey, false);
    // Copied because the group rows are appended to it. The loop below starts at index 1, so a
    // group's first row is offered only if PossibleRows already holds it.
    std::vector<std::int32_t> rows = values.PossibleRows;
    // Every row of an offered group is a proposal of its own.
    if (values.UseGroups)
        for (const auto& [group, groupRows] : values.GroupsDict)
            for (std::size_t i = 1; i < groupRows.size(); ++i) rows.push_back(groupRows[i]);
    // Stays -1 when the client lacks the feature, so no ordinary row is taken for the current one.
    std::int32_t current = -1;
    client.Appearance.TryGetFeature(featureKey, current);
    std::vector<SalonOption> options;
    for (const std::int32_t row : rows) {
        // The look the client already has is not a proposal: with rows 2, 4 and 7 and a current
        // row of 4, two options come back.
        if (row == current) continue;
        CharacterAppearance look = client.Appearance;
        const int cost = RowCost(tableName, row);
        if (featureKey == CharacterFeatureStrings::hairstyle) PrepareHairstyleLook(look);
        look.Features[featureKey] = row;
        SalonOption option(std::move(look), featureKey, cost);
        // Scored through the option, since look was moved into it on the line before.
        option.score = ScoreLook(client, option.Appearance(), featureKey, stereotype);
        options.push_back(std::move(option));
    }
    return options;
}

// Takes whole groups of equal score, best first, and shuffles within a group, so chance decides
// only between ties. For scores 2, 1, 1, 1, 0 the 2 is certain and two of the three 1s are drawn.
// Fewer than three options are all returned.
std::vector<SalonOption> SalonProposals::SelectTopOptions(std::vector<SalonOption> options) {
    std::stable_sort(options.begin(), options.end(),
                     [](const SalonOption& a, const SalonOption& b) { return a.score > b.score; });
    std::vector<SalonOption> chosen;
    std::size_t begin = 0;
    while (begin < options.size() && chosen.size() < 3) {
        std::size_t end = begin;
        while (end < options.size() && options[end].score == options[begin].score) ++end;
        // A fair, deterministic shuffle of the tied group.
        for (std::size_t i = end - 1; i > begin; --i) {
            // One Fisher-Yates step, walking down from the group's last element. With a group at 1
            // to 3 and i at 3, the bounds passed are 0 and 3, one value for each slot still in
            // play. A group of one skips the loop and draws no random number.
            const auto j = begin + static_cast<std::size_t>(
                                       VXToolbox::RandomToolbox::Range(0, static_cast<std::int32_t>(i - begin + 1), true));
            std::swap(options[i], options[j]);
        }
        for (std::size_t i = begin; i < end && chosen.size() < 3; ++i) chosen.push_back(options[i]);
        begin = end;
    }
    return chosen;
}

// Returns three looks without comparing them, so equal ones are not filtered out. The score is not
// set here.
std::vector<SalonOption> SalonProposals::MakeupProposals(const Model::Character& client, Model::Stereotype stereotype) {
    const Model::Character styled = JudgeFor(client, stereotype);
    std::vector<SalonOption> options;
    for (int i = 0; i < 3; ++i) {
        CharacterAppearance look = client.Appearance;
        // Cleared first so that the client's present makeup does not remain under the new one and
        // get priced with it.
        look.ClearMakeup();
        Model::CharacterAppearanceCreator::SetupMakeup(styled, look, true);
        // Computed before the look is moved into the option on the next line.
        const int cost = MakeupCost(look);
        options.emplace_back(std::move(look), "makeup", cost);
    }
    return options;
}

std::vector<SalonOption> SalonProposals::OutfitProposals(const Model::Character& client, Model::Stereotype stereotype) {
    using Creator = Model::CharacterAppearanceCreator;
    using Handling = Creator::EmptyItemHandling;
    Model::Character styled = JudgeFor(client, stereotype);
    // Only the copy is undressed; the looks start from it and therefore carry none of the client's
    // present clothes.
    styled.Appearance.ClearClothing();
    // Common base of the three looks: the copied features plus inner clothes. It is called once
    // per look, so each has its own set-up of the inner clothes.
    auto start = [&styled] {
        CharacterAppearance look = CharacterAppearanceChanger::CopyCharacterFeatures(styled);
        Creator::SetupClothingItem(styled, look, "inner_clothes", CharacterClothingStrings::innerClothes,
                                   Handling::NotApplicable);
        return look;
    };
    std::vector<CharacterAppearance> looks;
    looks.push_back(start());
    // The middle look adds one thing to the base, either a body accessory or outer clothes, while
    // the first look stays at the base.
    CharacterAppearance middle = start();
    if (VXToolbox::RandomToolbox::RandomBool(true))
        Creator::SetupBodyAccessory(styled, middle, true);
    else
        Creator::SetupClothingItem(styled, middle, "outer_clothes", CharacterClothingStrings::outerClothes,
                                   Handling::NotApplicable);
    looks.push_back(std::move(middle));
    CharacterAppearance right = start();
    Creator::SetupClothingItem(styled, right, "outer_clothes", CharacterClothingStrings::outerClothes,
                               Handling::NotApplicable);
    Creator::SetupClothingItem(styled, right, "earrings", CharacterClothingStrings::earrings, Handling::NotApplicable);
    Creator::SetupClothingItem(styled, right, "glasses", CharacterClothingStrings::glasses, Handling::NotApplicable);
    // Picks at most one extra for the fullest look: 0 adds nothing, 1 a body accessory, 2 either a
    // hair accessory or a hat. Choosing between the last two keeps this step from asking for both
    // on one head.
    const int extra = VXToolbox::RandomToolbox::Range(0, 3, true);
    if (extra == 2) {
        if (VXToolbox::RandomToolbox::RandomBool(true))
            Creator::SetupClothingItem(styled, right, "hair_accessories", CharacterClothingStrings::hairAccessory,
                                       Handling::NotApplicable);
        else
            Creator::SetupClothingItem(styled, right, "hats", CharacterClothingStrings::hat, Handling::NotApplicable);
    } else if (extra == 1) {
        Creator::SetupBodyAccessory(styled, right, true);
    }
    looks.push_back(std::move(right));
    std::vector<SalonOption> options;
    for (auto& look : looks) {
        // As with makeup, the price is read while the look is still intact.
        const int cost = OutfitCost(look);
        options.emplace_back(std::move(look), "outfit", cost);
    }
    return options;
}

} // namespace QOVA
