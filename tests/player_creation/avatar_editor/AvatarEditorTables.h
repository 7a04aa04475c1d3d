#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/spreadsheet/SpreadsheetDatabase.h"

namespace AvatarEditorTest {

// Puts small hand-made tables in place of the shipped ones for one test, and puts the shipped
// ones back afterwards.
class TableSwap {
public:
    using Rows = std::vector<std::vector<std::string>>;
    ~TableSwap() {
        auto& db = QOVA::SpreadsheetDatabase::Instance();
        for (auto& [name, table] : _saved) {
            db.UnregisterTable(name);
            if (table) db.RegisterTable(table);
        }
    }
    void Set(const std::string& name, Rows rows) {
        auto& db = QOVA::SpreadsheetDatabase::Instance();
        if (!_saved.count(name)) _saved[name] = db.DoesTableExist(name) ? db.GetTable(name) : nullptr;
        auto table = std::make_shared<QOVA::SpreadsheetTable>();
        table->name = name;
        table->arrayData = std::move(rows);
        db.RegisterTable(table);
    }

private:
    std::map<std::string, std::shared_ptr<QOVA::SpreadsheetTable>> _saved;
};

} // namespace AvatarEditorTest
