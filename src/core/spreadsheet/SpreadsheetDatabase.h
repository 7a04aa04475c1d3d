#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/spreadsheet/ISpreadsheetDatabaseFileLoader.h"
#include "core/spreadsheet/SpreadsheetStrings.h"
#include "core/spreadsheet/SpreadsheetTable.h"

namespace QOVA {

// The registry of the game's named design tables. Initialise reads the configuration table
// ("SpreadsheetConfig": name, folder, "offline"), loads every table it lists through the loader
// and raises OnFinishedLoading once, after the last one is registered (loaded or not).
class SpreadsheetDatabase {
public:
    // Listeners of the finished event, called in the order added.
    class FinishedEvent {
    public:
        int Add(std::function<void()> listener);
        void Remove(int handle);
        bool HasListeners() const { return !_listeners.empty(); }
        void Raise();

    private:
        std::vector<std::pair<int, std::function<void()>>> _listeners;
        int _next = 1;
    };

    SpreadsheetDatabase();
    ~SpreadsheetDatabase();
    SpreadsheetDatabase(const SpreadsheetDatabase&) = delete;
    SpreadsheetDatabase& operator=(const SpreadsheetDatabase&) = delete;

    static SpreadsheetDatabase& Instance();
    // Authoring-time validation only; nullptr until CheckForEditorInstance made it.
    static SpreadsheetDatabase* EditorInstance();
    // Creates EditorInstance when missing; returns whether it existed before.
    static bool CheckForEditorInstance();

    FinishedEvent OnFinishedLoading;
    SpreadsheetStrings Strings;

    bool IsLoading() const { return _isLoading; }
    bool IsInitialised() const { return _isInitialised; }
    const SpreadsheetTable& EmptyTable() const { return _emptyTable; }

    void Initialise(const std::string& configFilePath, std::shared_ptr<ISpreadsheetDatabaseFileLoader> fileLoader);

    // A table that is not registered logs the list of loaded tables and answers a fresh empty table.
    std::shared_ptr<SpreadsheetTable> GetTable(std::string_view tableName) const;
    bool DoesTableExist(std::string_view tableName, bool errorOnFail = false) const;
    bool DoesTableRowExist(std::string_view tableName, std::string_view rowKey, std::string_view contextOnFail = {},
                           bool errorOnFail = true) const;
    std::string GetValue(std::string_view tableName, std::string_view rowKey, std::string_view columnName) const;
    std::string AllTablesToString() const;
    void GetAllTablesInFolder(std::string_view folder, std::vector<std::shared_ptr<SpreadsheetTable>>& tables,
                              bool additive = false) const;

    // Registers a table under its name (tools and tests build tables in code).
    void RegisterTable(std::shared_ptr<SpreadsheetTable> table);
    // Forgets a registered table (tests put the database back as they found it); true when it was there.
    bool UnregisterTable(std::string_view tableName);
    void OnTablesFinishedLoading();

private:
    void ConfigurationLoaded(const std::string& configFilePath, const std::string& text);
    // A table's text read into a table beside its loading (empty when that did not happen).
    struct DecodedTable {
        std::shared_ptr<SpreadsheetTable> table;
        std::string error;
    };
    void TableLoaded(const std::string& name, const std::string& folder, const std::string& text,
                     DecodedTable* decoded = nullptr);
    std::shared_ptr<SpreadsheetTable> Find(std::string_view tableName) const;

    tsl::ordered_map<std::string, std::shared_ptr<SpreadsheetTable>> _tables;
    std::shared_ptr<ISpreadsheetDatabaseFileLoader> _fileLoader;
    SpreadsheetTable _emptyTable;
    bool _isLoading = false;
    bool _isInitialised = false;
    int _tablesToLoad = 0;
    int _tablesCompleted = 0;
    // Completions arrive later; they reach the database only while it exists.
    std::shared_ptr<SpreadsheetDatabase*> _self;
};

} // namespace QOVA
