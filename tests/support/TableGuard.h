#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"

namespace QOVATest {

// Tables a test registers in (or removes from) the game's database, put back as they were when the
// guard goes. The start-up keeps a table it finds there, so without this a test's table reaches
// every later test of the program.
class TableGuard {
public:
    TableGuard() = default;
    TableGuard(const TableGuard&) = delete;
    TableGuard& operator=(const TableGuard&) = delete;
    ~TableGuard() { Restore(); }

    void Register(std::shared_ptr<QOVA::SpreadsheetTable> table) {
        if (!table) return;
        Remember(table->name);
        QOVA::SpreadsheetDatabase::Instance().RegisterTable(std::move(table));
    }
    void RegisterCsv(const std::string& name, std::string_view csv) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
        table->name = name;
        Register(std::move(table));
    }
    // The table is missing until the guard goes.
    void Remove(const std::string& name) {
        Remember(name);
        QOVA::SpreadsheetDatabase::Instance().UnregisterTable(name);
    }

    void Restore() {
        auto& database = QOVA::SpreadsheetDatabase::Instance();
        for (auto& [name, table] : _before) {
            if (table)
                database.RegisterTable(table);
            else
                database.UnregisterTable(name);
        }
        _before.clear();
    }

private:
    void Remember(const std::string& name) {
        if (_before.count(name)) return;
        auto& database = QOVA::SpreadsheetDatabase::Instance();
        _before[name] = database.DoesTableExist(name) ? database.GetTable(name) : nullptr;
    }

    std::map<std::string, std::shared_ptr<QOVA::SpreadsheetTable>> _before;
};

} // namespace QOVATest
