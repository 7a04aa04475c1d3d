/*
 * Prepares the rows of a table for picking by their displayed text and translates between row, key
 * and text. Build fills the texts, the sorted options and the text-to-row map together, so they
 * stay in the language `textOf` answered in until Build runs again. Row 0 is never offered as a
 * choice, which lets 0 stand for nothing found.
 */
#include "player_creation/PlayerCreationPickList.h"

#include <algorithm>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/matchmaking/CharacterScoring.h"
#include "platform/Log.h"

namespace QOVA {

void PlayerCreationPickList::Build(std::shared_ptr<SpreadsheetTable> table, const TextOfRow& textOf) {
    _table = std::move(table);
    // Indexed by row, with an unused place for row 0; that one place is kept even without a table.
    _texts.assign(static_cast<std::size_t>(std::max(RowCount(), 1)), std::string());
    _options.clear();
    _rowOfText.clear();
    for (int row = 1; row < RowCount(); ++row) {
        std::string text = textOf(KeyOf(row));
        _texts[static_cast<std::size_t>(row)] = text;
        // A later row with the same text takes its place.
        _rowOfText[text] = row;
        _options.push_back(text);
    }
    std::sort(_options.begin(), _options.end());
}

int PlayerCreationPickList::RowCount() const { return _table ? _table->Length() : 0; }

std::string PlayerCreationPickList::TextOf(int row) const {
    return row >= 1 && row < static_cast<int>(_texts.size()) ? _texts[static_cast<std::size_t>(row)] : std::string();
}

// An empty row has no key, and Build then asks `textOf` for the text of an empty key.
std::string PlayerCreationPickList::KeyOf(int row) const {
    if (!_table || row < 1 || row >= _table->Length() || _table->Item(row).empty()) return "";
    return _table->Item(row)[0];
}

int PlayerCreationPickList::RowOfKey(const std::string& key) const {
    if (!_table || key.empty()) return 0;
    int row = _table->GetRowIndexByKey(key);
    // A hit in row 0 and a negative result both become 0, the answer for no row.
    return row > 0 ? row : 0;
}

int PlayerCreationPickList::RowOfText(const std::string& text) const {
    auto it = _rowOfText.find(text);
    return it == _rowOfText.end() ? 0 : it->second;
}

std::vector<std::string> PlayerCreationPickList::OptionsWithout(const std::vector<int>& rows) const {
    std::vector<std::string> options;
    for (const auto& option : _options) {
        // Matched by row, so two rows sharing a text in some language are still told apart.
        int row = RowOfText(option);
        if (std::find(rows.begin(), rows.end(), row) == rows.end() || row == 0) options.push_back(option);
    }
    return options;
}

std::vector<std::string> PlayerCreationPickList::OptionsFor(Model::Stereotype stereotype) const {
    std::vector<std::string> options;
    if (!_table) return options;
    int column = _table->GetColumnIndexByName(Model::CharacterScoring::ColumnName(stereotype));
    if (column < 0) return options;
    for (int row = 1; row < RowCount(); ++row) {
        const auto& cells = _table->Item(row);
        // Short rows count as unmarked, and the cell is compared as text, so "2.0" would not
        // match.
        if (column >= static_cast<int>(cells.size()) || cells[static_cast<std::size_t>(column)] != "2") continue;
        std::string text = TextOf(row);
        if (std::find(options.begin(), options.end(), text) == options.end()) options.push_back(text);
    }
    std::sort(options.begin(), options.end());
    return options;
}

int PlayerCreationPickList::DrawRow(const std::vector<int>& taken) const {
    // Rows 1 to the next-to-last: the upper bound is excluded.
    int high = RowCount() - 1;
    // The free rows are counted first, since the loop below would never end without one. With 5
    // rows the candidates are 1 to 3; `taken` {1, 3} leaves one, and the loop draws until it hits
    // 2.
    int free = 0;
    for (int row = 1; row < high; ++row)
        if (std::find(taken.begin(), taken.end(), row) == taken.end()) ++free;
    if (free == 0) {
        Platform::Log::Warning("[PlayerCreation] No free row to draw from " + (_table ? _table->name : std::string("?")));
        return 0;
    }
    int row = 0;
    do {
        row = VXToolbox::RandomToolbox::Range(1, high, true);
    } while (std::find(taken.begin(), taken.end(), row) != taken.end());
    return row;
}

} // namespace QOVA
