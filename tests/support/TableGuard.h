#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetTable.h"
#include "support/ShippedPack.h"

namespace QOVATest {

// Tables a test registers in the game's database, put back as they were when the guard goes.
// The database cannot drop a table and the start-up keeps a table it finds there, so without this
// a test's table reaches every later test of the program. A table that was not there before is
// replaced by the shipped one, which the start-up would have loaded, or else by an empty one.
class TableGuard {
public:
    TableGuard() = default;
    TableGuard(const TableGuard&) = delete;
    TableGuard& operator=(const TableGuard&) = delete;
    ~TableGuard() { Restore(); }

    void Register(std::shared_ptr<QOVA::SpreadsheetTable> table) {
        if (!table) return;
        auto& database = QOVA::SpreadsheetDatabase::Instance();
        if (!_before.count(table->name))
            _before[table->name] = database.DoesTableExist(table->name) ? database.GetTable(table->name) : nullptr;
        database.RegisterTable(std::move(table));
    }
    void RegisterCsv(const std::string& name, std::string_view csv) {
        auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV(csv));
        table->name = name;
        Register(std::move(table));
    }

    void Restore() {
        if (_before.empty()) return;
        std::unique_ptr<QOVA::SpreadsheetDatabase> shipped;
        for (auto& [name, table] : _before) {
            auto back = table;
            if (!back) {
                if (!shipped) {
                    shipped = std::make_unique<QOVA::SpreadsheetDatabase>();
                    LoadShippedPack(*shipped);
                }
                if (shipped->DoesTableExist(name)) back = shipped->GetTable(name);
            }
            if (!back) {
                back = std::make_shared<QOVA::SpreadsheetTable>();
                back->name = name;
            }
            QOVA::SpreadsheetDatabase::Instance().RegisterTable(back);
        }
        _before.clear();
    }

private:
    std::map<std::string, std::shared_ptr<QOVA::SpreadsheetTable>> _before;
};

} // namespace QOVATest
