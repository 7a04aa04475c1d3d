/*
 * Draws replacement rows from a candidate list and sorts that same list by a style's preference.
 * Both methods change PossibleRows: a draw shortens it from the back, and the split reorders it,
 * so the order of calls affects which row comes next.
 */
#include "characters/AppearanceChangeValues.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/AppearanceSheetsStrings.h"
#include "model/characters/Character.h"
#include "platform/Log.h"

namespace QOVA {

std::int32_t AppearanceChangeValues::GetOptionRowOrRandomGroupOption() {
    if (PossibleRows.empty()) return -1;
    auto row = PossibleRows.back();
    PossibleRows.pop_back();
    if (!UseGroups) return row;
    auto group = GroupsDict.find(Table.Cell(row, GroupColumnIndex));
    if (group == GroupsDict.end()) return row;
    // Copied, since the erase below destroys the group's own list before the random pick reads it.
    auto options = group->second;
    Platform::Log::Message(
        fmt::format("Using and removing group {0} with {1} option(s).", group->first, options.size()));
    GroupsDict.erase(group);
    return VXToolbox::ArrayToolbox::GetRandom(options, true);
}

AppearanceChangeValues::Probabilities
AppearanceChangeValues::GetChangesWithProbabilities(const Model::Character& character) {
    Probabilities result;
    // This reorders the member itself: {7, 3, 5} becomes {3, 5, 7}, and a later draw would take 7
    // first. The three result lists come out ascending too.
    std::sort(PossibleRows.begin(), PossibleRows.end());
    auto style = static_cast<std::size_t>(character.Stereotype);
    auto& headers = Model::AppearanceSheetsStrings::typeHeaders;
    // A style without a header yields three empty lists; a negative one is caught as well, because
    // the cast turns it into a huge index.
    if (style >= headers.size()) return result;
    auto column = Table.ColumnIndex(headers[style]);
    for (auto row : PossibleRows) {
        std::int32_t value = 0;
        // A cell that is not a whole number is logged by the parse and the row left out.
        if (!VXToolbox::StringToolbox::TryParseInt(Table.Cell(row, column), value, true)) continue;
        if (value >= 2)
            result.Best.push_back(row);
        else if (value == 1)
            result.Medium.push_back(row);
        else if (value == 0)
            result.Worst.push_back(row);
        else
            Platform::Log::Error(fmt::format("Invalid probability {0} for row {1}", value, row));
    }
    return result;
}

} // namespace QOVA
