#include "core/spreadsheet/SpreadsheetTable.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/spreadsheet/CSVHelper.h"
#include "core/toolbox/SortDictionaryJsonConverter.h"
#include "platform/Log.h"
#include "platform/serialization/DataTree.h"

namespace QOVA {
namespace {

using Json = nlohmann::json;

std::string CellText(const Json& cell) {
    if (cell.is_string()) return cell.get<std::string>();
    if (cell.is_null()) return {};
    return cell.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A column entry; anything that is not a value of the column's kind reads as the zero value.
template <typename T>
T ColumnValue(const Json& v) {
    if constexpr (std::is_same_v<T, bool>) {
        return v.is_boolean() && v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        if (v.is_number_integer()) {
            auto wide = v.get<std::int64_t>();
            if (wide >= INT32_MIN && wide <= INT32_MAX) return static_cast<std::int32_t>(wide);
        } else if (v.is_number_float()) {
            double d = v.get<double>();
            if (d == std::floor(d) && d >= INT32_MIN && d <= INT32_MAX) return static_cast<std::int32_t>(d);
        }
        return 0;
    } else {
        return v.is_number() ? v.get<double>() : 0.0;
    }
}

template <typename T>
std::optional<SpreadsheetTable::ColumnMap<T>> ReadColumns(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_object()) return std::nullopt;
    SpreadsheetTable::ColumnMap<T> columns;
    for (auto item = it->begin(); item != it->end(); ++item) {
        auto& out = columns[item.key()];
        const Json& values = item.value();
        if (!values.is_array()) continue;
        out.reserve(values.size());
        for (const Json& v : values) out.push_back(ColumnValue<T>(v));
    }
    return columns;
}

template <typename T>
Json WriteColumns(const std::optional<SpreadsheetTable::ColumnMap<T>>& columns) {
    if (!columns) return nullptr;
    return VXToolbox::SortDictionaryJsonConverter::Write<Json>(*columns);
}

} // namespace

const std::string& SpreadsheetTable::EmptyText() {
    static const std::string empty;
    return empty;
}

SpreadsheetTable SpreadsheetTable::FromCSV(std::string_view text) {
    SpreadsheetTable table;
    table.arrayData = CSVHelper::LoadCSVFileAs2DArray(text, true);
    return table;
}

bool SpreadsheetTable::TryFromJson(std::string_view text, SpreadsheetTable& table, std::string* error) {
    table = SpreadsheetTable();
    Json root;
    // A cell's text is printed back from its tree, which recurses: nesting is held to the data tree's cap.
    bool tooDeep = false;
    auto depthCheck = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= Platform::DataTreeMaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    try {
        root = Json::parse(text.begin(), text.end(), depthCheck);
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    if (tooDeep) {
        if (error) *error = "nesting deeper than " + std::to_string(Platform::DataTreeMaxDepth) + " levels";
        return false;
    }
    if (!root.is_object()) {
        if (error) *error = "the text is not one JSON object";
        return false;
    }
    if (auto it = root.find("name"); it != root.end() && it->is_string()) table.name = it->get<std::string>();
    if (auto it = root.find("folder"); it != root.end() && it->is_string()) table.folder = it->get<std::string>();
    if (auto it = root.find("arrayData"); it != root.end() && it->is_array()) {
        table.arrayData.reserve(it->size());
        for (auto& row : *it) {
            auto& cells = table.arrayData.emplace_back();
            if (!row.is_array()) continue;
            cells.reserve(row.size());
            for (auto& cell : row) cells.push_back(CellText(cell));
        }
    }
    table.intDataColumnsDict = ReadColumns<std::int32_t>(root, "intDataColumnsDict");
    table.doubleDataColumnsDict = ReadColumns<double>(root, "doubleDataColumnsDict");
    table.boolDataColumnsDict = ReadColumns<bool>(root, "boolDataColumnsDict");
    return true;
}

SpreadsheetTable SpreadsheetTable::FromText(std::string_view text, std::string* error) {
    if (!text.empty() && text.front() == '{') {
        SpreadsheetTable table;
        if (!TryFromJson(text, table, error)) return SpreadsheetTable();
        return table;
    }
    return FromCSV(text);
}

std::string SpreadsheetTable::ToJson() const {
    nlohmann::ordered_json root;
    root["name"] = name;
    root["folder"] = folder;
    root["arrayData"] = arrayData;
    root["intDataColumnsDict"] = WriteColumns(intDataColumnsDict);
    root["doubleDataColumnsDict"] = WriteColumns(doubleDataColumnsDict);
    root["boolDataColumnsDict"] = WriteColumns(boolDataColumnsDict);
    // A CSV cell may hold any bytes; invalid UTF-8 is replaced rather than thrown.
    return root.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool SpreadsheetTable::RowMatches(int row, int column, std::string_view value) const {
    auto& cells = arrayData[static_cast<size_t>(row)];
    return column >= 0 && static_cast<size_t>(column) < cells.size() && cells[static_cast<size_t>(column)] == value;
}

int SpreadsheetTable::GetRowIndexByKey(std::string_view key) const {
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, 0, key)) return i;
    return -1;
}

void SpreadsheetTable::GetRowIndexesByKey(std::vector<int>& list, std::string_view key) const {
    list.clear();
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, 0, key)) list.push_back(i);
}

std::optional<SpreadsheetTableRow> SpreadsheetTable::GetRowByKey(std::string_view key, bool errorOnFail) const {
    int index = GetRowIndexByKey(key);
    if (index >= 0) return SpreadsheetTableRow(index, this);
    if (errorOnFail) Platform::Log::Error(fmt::format("Failed to find row with key {0} in table {1}", key, name));
    return std::nullopt;
}

bool SpreadsheetTable::TryGetRowByKey(std::string_view key, SpreadsheetTableRow& row) const {
    int index = GetRowIndexByKey(key);
    if (index < 0) return false;
    row.Init(index, this);
    return true;
}

std::optional<SpreadsheetTableRow> SpreadsheetTable::GetRowByIndex(int index) const {
    if (index < 0 || index >= Length()) return std::nullopt;
    return SpreadsheetTableRow(index, this);
}

bool SpreadsheetTable::TryGetRowByIndex(int index, SpreadsheetTableRow& row) const {
    if (index < 0 || index >= Length()) return false;
    row.Init(index, this);
    return true;
}

int SpreadsheetTable::GetColumnIndexByName(std::string_view columnName) const {
    if (arrayData.empty()) return -1;
    auto& header = arrayData[0];
    for (size_t i = 0; i < header.size(); ++i)
        if (header[i] == columnName) return static_cast<int>(i);
    return -1;
}

const std::string& SpreadsheetTable::GetValue(std::string_view key, std::string_view columnName) const {
    int row = GetRowIndexByKey(key);
    if (row < 0) return EmptyText();
    return SpreadsheetTableRow(row, this).GetValueFromColumn(columnName, false);
}

int SpreadsheetTable::GetRowIndexWithColumnValue(std::string_view columnName, std::string_view value) const {
    int column = GetColumnIndexByName(columnName);
    if (column < 0) return -1;
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, column, value)) return i;
    return -1;
}

std::optional<SpreadsheetTableRow> SpreadsheetTable::GetRowWithColumnValue(std::string_view columnName,
                                                                         std::string_view value) const {
    int index = GetRowIndexWithColumnValue(columnName, value);
    if (index < 0) return std::nullopt;
    return SpreadsheetTableRow(index, this);
}

bool SpreadsheetTable::TryGetRowWithColumnValue(std::string_view columnName, std::string_view value,
                                                std::optional<SpreadsheetTableRow>& row) const {
    row = GetRowWithColumnValue(columnName, value);
    return row.has_value();
}

std::vector<SpreadsheetTableRow> SpreadsheetTable::GetAllRowsWithColumnValue(std::string_view columnName,
                                                                            std::string_view value) const {
    std::vector<SpreadsheetTableRow> rows;
    int column = GetColumnIndexByName(columnName);
    if (column < 0) return rows;
    for (int i = 0; i < Length(); ++i)
        if (RowMatches(i, column, value)) rows.emplace_back(i, this);
    return rows;
}

std::vector<std::string> SpreadsheetTable::GetAllRowKeysWithColumnValue(std::string_view columnName,
                                                                        std::string_view value) const {
    std::vector<std::string> keys;
    GetAllRowKeysWithColumnValue(columnName, value, keys);
    return keys;
}

void SpreadsheetTable::GetAllRowKeysWithColumnValue(std::string_view columnName, std::string_view value,
                                                    std::vector<std::string>& returnList) const {
    returnList.clear();
    int column = GetColumnIndexByName(columnName);
    if (column < 0) return;
    for (int i = 0; i < Length(); ++i) {
        if (!RowMatches(i, column, value)) continue;
        auto& cells = arrayData[static_cast<size_t>(i)];
        returnList.push_back(cells.empty() ? std::string() : cells[0]);
    }
}

} // namespace QOVA
