#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/toolbox/EnumToolbox.h"

namespace QOVA {

class SpreadsheetTable;

// A light view of one row of a table: cheap to make, and re-pointable instead of reallocated.
// It does not own the table; registered tables live for the whole run.
class SpreadsheetTableRow {
public:
    const SpreadsheetTable* table = nullptr;
    int tableRowIndex = 0;

    SpreadsheetTableRow() = default;
    SpreadsheetTableRow(int rowIndex, const SpreadsheetTable* viewed) : table(viewed), tableRowIndex(rowIndex) {}

    void Init(int rowIndex, const SpreadsheetTable* viewed) {
        table = viewed;
        tableRowIndex = rowIndex;
    }
    void Reset() {
        table = nullptr;
        tableRowIndex = 0;
    }

    // Number of cells of the viewed row (0 without a table).
    int Length() const;

    // The cell under the named header; the empty text when the column or the cell is missing,
    // logged when errorOnFail is set.
    const std::string& GetValueFromColumn(std::string_view columnName, bool errorOnFail = false) const;
    const std::string& GetValueFromColumnIndex(int index) const;

    template <Platform::ReflectedEnum E>
    E GetEnumValueFromColumn(std::string_view columnName) const {
        return VXToolbox::EnumToolbox::ParseCell<E>(GetValueFromColumn(columnName));
    }

    const std::vector<std::string>& GetRowArrayData() const;
    int GetRowIndex() const { return tableRowIndex; }

private:
    const std::vector<std::string>* Cells() const;
};

} // namespace QOVA
