#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "core/toolbox/StringToolbox.h"
#include "model/characters/generation/GenerationTable.h"

namespace TopicTest {

// Small design tables written in the test, read by the topics and the model's scoring in place of
// the shipped pack while the holder lives.
class TopicTables {
public:
    TopicTables() { QOVA::Model::GenerationTable::UseDatabase(&db); }
    ~TopicTables() { QOVA::Model::GenerationTable::UseDatabase(nullptr); }
    TopicTables(const TopicTables&) = delete;
    TopicTables& operator=(const TopicTables&) = delete;

    // `intColumns`: the columns that the JSON form of the table carries as integers (0 where a
    // cell is not a number), as the model's scoring reads them.
    void Add(const std::string& name, const std::string& csv, const std::vector<std::string>& intColumns = {}) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
        table->name = name;
        if (!intColumns.empty()) {
            table->intDataColumnsDict.emplace();
            for (const auto& column : intColumns) {
                const int index = table->GetColumnIndexByName(column);
                auto& values = (*table->intDataColumnsDict)[column];
                for (int row = 0; row < table->Length(); ++row) {
                    std::int32_t value = 0;
                    const auto& cells = table->Item(row);
                    if (index < 0 || index >= static_cast<int>(cells.size()) ||
                        !VXToolbox::StringToolbox::TryParseInt(cells[static_cast<std::size_t>(index)], value))
                        value = 0;
                    values.push_back(value);
                }
            }
        }
        db.RegisterTable(table);
    }

    QOVA::SpreadsheetDatabase db;
};

} // namespace TopicTest
