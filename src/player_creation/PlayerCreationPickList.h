#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/characters/Stereotype.h"

namespace QOVA {

class SpreadsheetTable;

// The rows of "interests" or "occupations" as the player picks from them: each row's displayed
// text, the sorted option list, the row behind a text, and the rows that suit a stereotype.
class PlayerCreationPickList {
public:
    using TextOfRow = std::function<std::string(const std::string& key)>;

    void Build(std::shared_ptr<SpreadsheetTable> table, const TextOfRow& textOf);

    const std::shared_ptr<SpreadsheetTable>& Table() const { return _table; }
    int RowCount() const;
    // The displayed text of a row; empty outside rows 1 to the last.
    std::string TextOf(int row) const;
    std::string KeyOf(int row) const;
    // 0 when no row has the key.
    int RowOfKey(const std::string& key) const;
    // 0 when no row shows the text.
    int RowOfText(const std::string& text) const;
    const std::vector<std::string>& Options() const { return _options; }
    // The options without the texts of the given rows (0 rows are ignored).
    std::vector<std::string> OptionsWithout(const std::vector<int>& rows) const;
    // The texts of the rows marked "2" in the stereotype's lower-case column, once each, sorted.
    std::vector<std::string> OptionsFor(Model::Stereotype stereotype) const;
    // A row from 1 to the next-to-last, drawn again while it is one of `taken`.
    int DrawRow(const std::vector<int>& taken) const;

private:
    std::shared_ptr<SpreadsheetTable> _table;
    std::vector<std::string> _texts;
    std::vector<std::string> _options;
    std::map<std::string, int> _rowOfText;
};

} // namespace QOVA
