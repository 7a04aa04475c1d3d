/*
 * Fills a registry of named tables through a file loader and answers lookups on it. Initialise
 * requests the configuration, ConfigurationLoaded turns its rows into table requests, and
 * TableLoaded registers and counts each result until the last one raises the finished event. These
 * steps are linked by callbacks that may run at once or much later, so the counters and the
 * loading flag must be set before the loads they describe. Queries go through Find and differ in
 * what they log and return when nothing is found.
 */
#include "core/spreadsheet/SpreadsheetDatabase.h"

#include <fmt/format.h>

#include "core/spreadsheet/CSVHelper.h"
#include "platform/Log.h"
#include "platform/Workers.h"

namespace QOVA {
namespace {
std::unique_ptr<SpreadsheetDatabase>& EditorHolder() {
    static std::unique_ptr<SpreadsheetDatabase> editor;
    return editor;
}
} // namespace

int SpreadsheetDatabase::FinishedEvent::Add(std::function<void()> listener) {
    int handle = _next++;
    // An empty function gets a handle but is not stored, since calling it in Raise would throw.
    if (listener) _listeners.emplace_back(handle, std::move(listener));
    return handle;
}

void SpreadsheetDatabase::FinishedEvent::Remove(int handle) {
    std::erase_if(_listeners, [handle](auto& entry) { return entry.first == handle; });
}

void SpreadsheetDatabase::FinishedEvent::Raise() {
    // A copy is walked because a listener may add or remove listeners. One removed during the
    // round can still be called in it; one added waits for the next.
    auto listeners = _listeners;
    for (auto& [handle, listener] : listeners) listener();
}

// Callbacks hold a weak pointer to this cell instead of the database, so a late completion finds
// it gone or null and does nothing.
SpreadsheetDatabase::SpreadsheetDatabase() : _self(std::make_shared<SpreadsheetDatabase*>(this)) {}
SpreadsheetDatabase::~SpreadsheetDatabase() { *_self = nullptr; }

SpreadsheetDatabase& SpreadsheetDatabase::Instance() {
    static SpreadsheetDatabase instance;
    return instance;
}

SpreadsheetDatabase* SpreadsheetDatabase::EditorInstance() { return EditorHolder().get(); }

bool SpreadsheetDatabase::CheckForEditorInstance() {
    if (EditorHolder()) return true;
    EditorHolder() = std::make_unique<SpreadsheetDatabase>();
    return false;
}

void SpreadsheetDatabase::Initialise(const std::string& configFilePath,
                                     std::shared_ptr<ISpreadsheetDatabaseFileLoader> fileLoader) {
    _fileLoader = std::move(fileLoader);
    // Set before the first load, because a loader may call back at once.
    _isLoading = true;
    // A game started again reads its tables again, as it did the first time, rather than keeping
    // the last start's (which would also finish a frame sooner and so play differently).
    _tables.clear();
    Strings.UseEnglish();
    if (!_fileLoader) {
        Platform::Log::Error("Spreadsheet database has no file loader; no table can load");
        OnTablesFinishedLoading();
        return;
    }
    std::weak_ptr<SpreadsheetDatabase*> self = _self;
    _fileLoader->LoadFile(configFilePath, [self, configFilePath](const std::string& text) {
        if (auto alive = self.lock(); alive && *alive) (*alive)->ConfigurationLoaded(configFilePath, text);
    });
}

void SpreadsheetDatabase::ConfigurationLoaded(const std::string& configFilePath, const std::string& text) {
    // Start-up waits for the finished event, so a broken configuration still finishes, loudly.
    if (text.empty()) {
        Platform::Log::Error("Could not load table configuration " + configFilePath);
        OnTablesFinishedLoading();
        return;
    }
    auto rows = CSVHelper::LoadCSVFileAs2DArray(text, true);
    // Row 0 is the header, so a single row lists nothing.
    if (rows.size() < 2) {
        Platform::Log::Error("Table configuration " + configFilePath + " lists no table");
        OnTablesFinishedLoading();
        return;
    }

    struct Request {
        std::string name, folder, path;
    };
    // All requests are gathered before the first load. With a loader that calls back at once,
    // counting while loading would reach 1 of 1 after the first of three tables and finish too
    // soon.
    std::vector<Request> requests;
    // Names already accepted from this configuration; their tables reach _tables only in
    // TableLoaded, so looking there alone would miss a repeated row.
    std::unordered_set<std::string> listed;
    for (size_t r = 1; r < rows.size(); ++r) {
        auto& cells = rows[r];
        if (cells.empty()) continue; // a blank line
        const std::string& name = cells[0];
        std::string folder = cells.size() > 1 ? cells[1] : std::string();
        if (name.empty()) {
            Platform::Log::Warning(
                fmt::format("Table configuration {0} has a row without a table name (row {1})", configFilePath, r));
            continue;
        }
        if (_tables.find(name) != _tables.end() || listed.count(name)) {
            Platform::Log::Warning("A table with the name " + name + " already exists.");
            continue;
        }
        bool offline = cells.size() > 2 && cells[2] == "offline";
        // A skipped offline row is not put in listed, so a later row may still use its name.
        if (offline && !_fileLoader->LoadOfflineFiles()) continue;
        listed.insert(name);
        std::string path = _fileLoader->IncludeFolderInPath() ? "DownloadedSheets/" + folder + "/" + name : name;
        requests.push_back({name, folder, std::move(path)});
    }

    // Only requested tables are waited for: a repeated or skipped row must not hold the finish back.
    _tablesToLoad = static_cast<int>(requests.size());
    _tablesCompleted = 0;
    if (requests.empty()) {
        OnTablesFinishedLoading();
        return;
    }
    std::weak_ptr<SpreadsheetDatabase*> self = _self;
    Platform::Workers::Batch batch;
    for (auto& request : requests) {
        // The text becomes a table beside its loading; the database takes it on the main thread.
        auto decoded = std::make_shared<DecodedTable>();
        // The first function fills decoded and the second reads it. The first does not touch the
        // database, so it may run off the main thread, and it keeps the parse error for
        // TableLoaded to log. Name and folder are copied because requests ends with this function.
        _fileLoader->LoadFileAndPrepare(
            request.path,
            [decoded](const std::string& text) {
                auto table = std::make_shared<SpreadsheetTable>(SpreadsheetTable::FromText(text, &decoded->error));
                decoded->table = std::move(table);
            },
            [self, name = request.name, folder = request.folder, decoded](const std::string& t) {
                if (auto alive = self.lock(); alive && *alive) (*alive)->TableLoaded(name, folder, t, decoded.get());
            });
    }
}

// A table that fails is still registered, as an empty one, and counted; otherwise one bad file
// would keep the finished event from being raised.
void SpreadsheetDatabase::TableLoaded(const std::string& name, const std::string& folder, const std::string& text,
                                      DecodedTable* decoded) {
    // No decoded table means that prepare did not run, as for an empty text; a non-empty text is
    // then parsed here.
    const bool wasDecoded = decoded && decoded->table;
    auto table = wasDecoded ? std::move(decoded->table) : std::make_shared<SpreadsheetTable>();
    if (text.empty()) {
        Platform::Log::Error("Could not load table " + name);
        *table = SpreadsheetTable();
    } else {
        std::string error;
        if (wasDecoded)
            error = std::move(decoded->error);
        else
            *table = SpreadsheetTable::FromText(text, &error);
        if (!error.empty()) {
            Platform::Log::Error("Could not load table " + name + ": its text is not valid JSON (" + error + ")");
            *table = SpreadsheetTable();
        } else {
            // Filled in only on success. GetAllTablesInFolder compares this folder, not the one in
            // the configuration.
            table->name = name;
            table->folder = folder;
        }
    }
    // A new name goes to the end of the ordered map, so listings follow the order in which loads
    // complete, not that of the configuration.
    _tables[name] = std::move(table);
    ++_tablesCompleted;
    if (_isLoading && _tablesCompleted == _tablesToLoad) OnTablesFinishedLoading();
}

void SpreadsheetDatabase::OnTablesFinishedLoading() {
    // The flags change before the event, so listeners see the finished state, and one that calls
    // Initialise again does not get its loading flag cleared afterwards.
    _isLoading = false;
    _isInitialised = true;
    if (OnFinishedLoading.HasListeners()) OnFinishedLoading.Raise();
}

// Replaces a table of the same name; holders of the old one keep it through their shared pointer.
// The load counters are not touched.
void SpreadsheetDatabase::RegisterTable(std::shared_ptr<SpreadsheetTable> table) {
    if (!table) return;
    auto name = table->name;
    _tables[name] = std::move(table);
}

bool SpreadsheetDatabase::UnregisterTable(std::string_view tableName) {
    return _tables.erase(std::string(tableName)) > 0;
}

// The silent lookup behind the public queries, which decide themselves what to log. The view is
// copied because the map's keys are strings.
std::shared_ptr<SpreadsheetTable> SpreadsheetDatabase::Find(std::string_view tableName) const {
    auto it = _tables.find(std::string(tableName));
    return it == _tables.end() ? nullptr : it->second;
}

std::shared_ptr<SpreadsheetTable> SpreadsheetDatabase::GetTable(std::string_view tableName) const {
    if (auto table = Find(tableName)) return table;
    Platform::Log::Error("Tried to retrieve a spreadsheet table named " + std::string(tableName) +
                         " which does not exist.\n" + AllTablesToString());
    // Made anew for each call, so a caller that writes into it cannot change what another one
    // gets.
    return std::make_shared<SpreadsheetTable>();
}

bool SpreadsheetDatabase::DoesTableExist(std::string_view tableName, bool errorOnFail) const {
    if (Find(tableName)) return true;
    if (errorOnFail) Platform::Log::Error(AllTablesToString());
    return false;
}

bool SpreadsheetDatabase::DoesTableRowExist(std::string_view tableName, std::string_view rowKey,
                                            std::string_view contextOnFail, bool errorOnFail) const {
    auto context = contextOnFail.empty() ? std::string() : fmt::format(" ({0})", contextOnFail);
    auto table = Find(tableName);
    if (!table) {
        if (errorOnFail)
            Platform::Log::Error(
                fmt::format("Failed to find spreadsheet table '{0}' when searching for key '{1}'", tableName, rowKey) +
                context);
        return false;
    }
    if (table->GetRowIndexByKey(rowKey) >= 0) return true;
    if (errorOnFail)
        Platform::Log::Error(
            fmt::format("Failed to find row for key '{0}' on spreadsheet table '{1}'", rowKey, tableName) + context);
    return false;
}

std::string SpreadsheetDatabase::GetValue(std::string_view tableName, std::string_view rowKey,
                                          std::string_view columnName) const {
    auto table = Find(tableName);
    if (!table) {
        Platform::Log::Error(fmt::format("Failed to find spreadsheet table {0} for key {1}", tableName, rowKey));
        // Failure comes back as readable text, so a caller cannot spot a missing table or key by
        // testing for an empty answer.
        return fmt::format("FAILED TO FIND TABLE {0} FOR KEY {1}", tableName, rowKey);
    }
    if (table->GetRowIndexByKey(rowKey) < 0) {
        Platform::Log::Error(fmt::format("Failed to find key {0} on table {1}", rowKey, tableName));
        return fmt::format("FAILED TO FIND KEY {0} ON TABLE {1}", rowKey, tableName);
    }
    return table->GetValue(rowKey, columnName);
}

std::string SpreadsheetDatabase::AllTablesToString() const {
    std::string text = "All loaded spreadsheet tables:\n";
    for (auto& [name, table] : _tables) text += name + "\n";
    return text;
}

void SpreadsheetDatabase::GetAllTablesInFolder(std::string_view folder,
                                               std::vector<std::shared_ptr<SpreadsheetTable>>& tables,
                                               bool additive) const {
    // With additive set, several calls can gather the tables of several folders in one list.
    if (!additive) tables.clear();
    for (auto& [name, table] : _tables)
        if (table->folder == folder) tables.push_back(table);
}

} // namespace QOVA
