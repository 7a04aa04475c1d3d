#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/spreadsheet/SpreadsheetTableRow.h"
#include "core/toolbox/EnumToolbox.h"

namespace QOVA {

// A design table: a grid of text cells, row 0 the column names, cell 0 of each row its key.
// Rows may differ in length. Every search runs from row 0, so the header row takes part, and
// every comparison is exact (case-sensitive, no trimming).
class SpreadsheetTable {
public:
    template <typename T>
    using ColumnMap = tsl::ordered_map<std::string, std::vector<T>>;

    std::string name;
    std::string folder;
    std::vector<std::vector<std::string>> arrayData;
    // JSON form only: per listed column one value per row of arrayData (entry 0 is the header row's).
    std::optional<ColumnMap<std::int32_t>> intDataColumnsDict;
    std::optional<ColumnMap<double>> doubleDataColumnsDict;
    std::optional<ColumnMap<bool>> boolDataColumnsDict;

    // Reads a table text: CSV, or the JSON form when the first character is "{". On bad JSON
    // the table stays empty and the reason goes to error.
    static SpreadsheetTable FromText(std::string_view text, std::string* error = nullptr);
    static SpreadsheetTable FromCSV(std::string_view text);
    static bool TryFromJson(std::string_view text, SpreadsheetTable& table, std::string* error = nullptr);
    // The JSON form, column maps written with their keys in sorted order.
    std::string ToJson() const;

    int Length() const { return static_cast<int>(arrayData.size()); }
    // Row i's cells; i must be in [0, Length()).
    const std::vector<std::string>& Item(int i) const { return arrayData[static_cast<size_t>(i)]; }
    const std::vector<std::string>& operator[](int i) const { return Item(i); }

    int GetRowIndexByKey(std::string_view key) const;
    void GetRowIndexesByKey(std::vector<int>& list, std::string_view key) const;
    std::optional<SpreadsheetTableRow> GetRowByKey(std::string_view key, bool errorOnFail = false) const;
    bool TryGetRowByKey(std::string_view key, SpreadsheetTableRow& row) const;
    std::optional<SpreadsheetTableRow> GetRowByIndex(int index) const;
    bool TryGetRowByIndex(int index, SpreadsheetTableRow& row) const;
    int GetColumnIndexByName(std::string_view columnName) const;
    // The cell of the first row with the key under the column; the empty text when missing (no log).
    const std::string& GetValue(std::string_view key, std::string_view columnName) const;

    int GetRowIndexWithColumnValue(std::string_view columnName, std::string_view value) const;
    std::optional<SpreadsheetTableRow> GetRowWithColumnValue(std::string_view columnName, std::string_view value) const;
    bool TryGetRowWithColumnValue(std::string_view columnName, std::string_view value,
                                  std::optional<SpreadsheetTableRow>& row) const;
    std::vector<SpreadsheetTableRow> GetAllRowsWithColumnValue(std::string_view columnName,
                                                               std::string_view value) const;
    std::vector<std::string> GetAllRowKeysWithColumnValue(std::string_view columnName, std::string_view value) const;
    void GetAllRowKeysWithColumnValue(std::string_view columnName, std::string_view value,
                                      std::vector<std::string>& returnList) const;

    template <Platform::ReflectedEnum E>
    E GetEnumForValue(std::string_view key, std::string_view columnName) const {
        return VXToolbox::EnumToolbox::ParseCell<E>(GetValue(key, columnName));
    }
    template <Platform::ReflectedEnum E>
    std::vector<E> GetEnumListForValue(std::string_view key, std::string_view columnName) const {
        return VXToolbox::EnumToolbox::ParseCellList<E>(GetValue(key, columnName));
    }

    bool IsValid() const { return !name.empty() && !arrayData.empty(); }
    static bool CompareStrings(std::string_view a, std::string_view b) { return a == b; }

    // The shared empty text handed out for a missing cell.
    static const std::string& EmptyText();

private:
    bool RowMatches(int row, int column, std::string_view value) const;
};

} // namespace QOVA
