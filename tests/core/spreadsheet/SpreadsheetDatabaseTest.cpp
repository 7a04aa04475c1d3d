/*
 * Tests a database that loads in two stages: Initialise asks a loader for a configuration table,
 * and the tables listed there are requested once it arrives. The fake loader holds completions
 * back until a test releases them, so order, failure and early destruction can be played out step
 * by step. The central rule is that each start finishes exactly once, whatever fails, because
 * listeners wait on OnFinishedLoading. Other tests cover lookups, strings and the editor instance,
 * and the last one runs the address loader over a temporary content folder.
 */
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/spreadsheet/SpreadsheetDatabase.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoader.h"
#include "core/spreadsheet/SpreadsheetDatabaseAddressLoaderEditor.h"
#include "platform/ContentIndex.h"
#include "platform/DataFolder.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

using QOVA::SpreadsheetDatabase;

namespace {

// Serves texts from a map; completions wait until the test releases them, in any order.
class FakeLoader : public QOVA::ISpreadsheetDatabaseFileLoader {
public:
    // The two flags are the loader's answers to the database: whether table paths carry their
    // folder, and whether rows marked offline are loaded.
    FakeLoader(bool folders, bool offline) : _folders(folders), _offline(offline) {}
    // Texts are looked up when a request completes, not when it is made, so a test may change them
    // in between.
    std::map<std::string, std::string> files;
    // Keeps every path in the order asked and never shrinks, while pending holds only the requests
    // not yet answered.
    std::vector<std::string> requested;
    std::deque<std::pair<std::string, Callback>> pending;

    bool IncludeFolderInPath() const override { return _folders; }
    bool LoadOfflineFiles() const override { return _offline; }
    void LoadFile(const std::string& path, Callback callback) override {
        requested.push_back(path);
        // Nothing is answered here, so Initialise returns before any data is in. The callback
        // stays in the queue even if the database that asked is destroyed.
        pending.emplace_back(path, std::move(callback));
    }
    // Completes the request for the path (missing files complete with the empty text). Taken by value:
    // callers pass the name held by the request that is erased below.
    void Complete(std::string path) {
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->first != path) continue;
            // The callback is moved out and its entry erased before the call, because the callback
            // may request more files. That appends to pending and invalidates the iterator, so the
            // function also returns straight after the call.
            auto callback = std::move(it->second);
            pending.erase(it);
            auto file = files.find(path);
            callback(file == files.end() ? std::string() : file->second);
            return;
        }
        // Completing a path that was never requested fails the test instead of passing unnoticed.
        ADD_FAILURE() << "no request for " << path;
    }
    // Requests added by a callback are drained too, so one call takes a load from the
    // configuration through to its tables.
    void CompleteAll() {
        while (!pending.empty()) Complete(pending.front().first);
    }

private:
    bool _folders, _offline;
};

// Listens before a test can call Initialise, so no finish is missed. The lambda holds this, so an
// instance must stay where it was built.
struct Counted {
    SpreadsheetDatabase db;
    int finished = 0;
    Counted() {
        db.OnFinishedLoading.Add([this] { ++finished; });
    }
};

} // namespace

TEST(SpreadsheetDatabase, LoadsEveryListedTableAndFinishesOnceWhenTheFailingOneIsLast) {
    QOVATest::LogCapture log;
    auto loader = std::make_shared<FakeLoader>(false, true);
    // The columns are the table name, its folder and an offline mark. This loader accepts offline
    // rows, so venues is requested like the others.
    loader->files["SpreadsheetConfig"] = "name,folder,offline\nrestaurants,F\nvenues,G,offline\nmissing,F\n";
    loader->files["restaurants"] = "key,city\ncafe,Paris\n";
    loader->files["venues"] = R"({"name":"ignored","folder":"ignored","arrayData":[["key"],["bar"]]})";
    Counted c;
    c.db.Initialise("SpreadsheetConfig", loader);
    EXPECT_TRUE(c.db.IsLoading());
    loader->Complete("SpreadsheetConfig");
    // The tables are requested in configuration order as soon as it arrives, and are then answered
    // in a different order.
    EXPECT_EQ(loader->requested, (std::vector<std::string>{"SpreadsheetConfig", "restaurants", "venues", "missing"}));
    loader->Complete("venues");
    loader->Complete("restaurants");
    // Two of the three answers are in. The last one must close the load although it is a failure.
    EXPECT_EQ(c.finished, 0);
    EXPECT_FALSE(c.db.IsInitialised());
    loader->Complete("missing");
    EXPECT_EQ(c.finished, 1);
    EXPECT_TRUE(c.db.IsInitialised());
    EXPECT_FALSE(c.db.IsLoading());

    EXPECT_EQ(log.Texts(Platform::LogLevel::Error), (std::vector<std::string>{"Could not load table missing"}));
    auto venues = c.db.GetTable("venues");
    // The JSON gives "ignored" as both name and folder; the configuration's values win.
    EXPECT_EQ(venues->name, "venues");
    EXPECT_EQ(venues->folder, "G");
    // The header is row 0, so the first data row has index 1.
    EXPECT_EQ(venues->GetRowIndexByKey("bar"), 1);
    // A failed table is still registered, but empty, so DoesTableExist doesn't tell whether its
    // text was loaded.
    EXPECT_EQ(c.db.GetTable("missing")->Length(), 0);
    EXPECT_TRUE(c.db.DoesTableExist("missing"));
    // The list follows the order of completion, not that of the configuration.
    EXPECT_EQ(c.db.AllTablesToString(), "All loaded spreadsheet tables:\nvenues\nrestaurants\nmissing\n");
    // The vector starts with venues in it to show that a plain call replaces the contents. With
    // true the call appends instead: restaurants stays and venues joins it, which makes 2.
    std::vector<std::shared_ptr<QOVA::SpreadsheetTable>> inF{venues};
    c.db.GetAllTablesInFolder("F", inF);
    ASSERT_EQ(inF.size(), 1u); // the failed table has no folder
    EXPECT_EQ(inF[0]->name, "restaurants");
    c.db.GetAllTablesInFolder("G", inF, true);
    EXPECT_EQ(inF.size(), 2u);
}

// A game started again in the same process reads its tables again, with no "already exists".
TEST(SpreadsheetDatabase, ASecondStartReadsTheTablesAgain) {
    QOVATest::LogCapture log;
    auto loader = std::make_shared<FakeLoader>(false, true);
    loader->files["cfg"] = "name,folder\nrestaurants,F\n";
    loader->files["restaurants"] = "key,city\ncafe,Paris\n";
    Counted c;
    c.db.Initialise("cfg", loader);
    loader->CompleteAll();
    loader->CompleteAll();
    // The text changes under the same name, so finding bar later proves that the table was read
    // again and not kept from the first start.
    loader->files["restaurants"] = "key,city\nbar,Rome\n";
    c.db.Initialise("cfg", loader);
    EXPECT_FALSE(c.db.DoesTableExist("restaurants")) << "the last start's tables are not kept while loading";
    loader->CompleteAll();
    loader->CompleteAll();
    // The listener stays subscribed across the restart, so each start adds one.
    EXPECT_EQ(c.finished, 2);
    EXPECT_EQ(c.db.GetTable("restaurants")->GetRowIndexByKey("bar"), 1);
    EXPECT_TRUE(log.Texts(Platform::LogLevel::Warning).empty());
}

TEST(SpreadsheetDatabase, FolderPathsAndOfflineRows) {
    QOVATest::LogCapture log;
    auto loader = std::make_shared<FakeLoader>(true, false);
    loader->files["cfg"] = "name,folder,offline\nrestaurants,F\nlocal,F,offline\n";
    Counted c;
    c.db.Initialise("cfg", loader);
    loader->Complete("cfg");
    // Only table paths carry the folder; the configuration is requested by its bare name. The
    // offline row is passed over because this loader declines such rows.
    EXPECT_EQ(loader->requested, (std::vector<std::string>{"cfg", "DownloadedSheets/F/restaurants"}));
    // The fake has no text under the full folder path, so this table arrives empty, and that
    // answer still counts towards the finish.
    loader->CompleteAll();
    // The skipped offline row does not hold the finish back.
    EXPECT_EQ(c.finished, 1);
    EXPECT_FALSE(c.db.DoesTableExist("local"));
}

TEST(SpreadsheetDatabase, BrokenConfigurationsStillFinish) {
    struct Case {
        const char* name;
        std::optional<std::string> config;
        const char* error;
    };
    // A missing file and an empty one both reach the database as empty text, so they share an
    // error. A lone header can be read but lists nothing, and has its own message. With no table
    // to wait for, the finish must come from the configuration step itself.
    const Case cases[] = {
        {"missing", std::nullopt, "Could not load table configuration cfg"},
        {"empty", std::string(), "Could not load table configuration cfg"},
        {"header only", std::string("name,folder,offline\n"), "Table configuration cfg lists no table"},
    };
    for (auto& k : cases) {
        QOVATest::LogCapture log;
        auto loader = std::make_shared<FakeLoader>(false, true);
        if (k.config) loader->files["cfg"] = *k.config;
        Counted c;
        c.db.Initialise("cfg", loader);
        loader->CompleteAll();
        EXPECT_EQ(c.finished, 1) << k.name;
        EXPECT_TRUE(c.db.IsInitialised()) << k.name;
        EXPECT_TRUE(log.Contains(k.error)) << k.name;
    }
}

TEST(SpreadsheetDatabase, RepeatedNamesAndBlankRowsDoNotStall) {
    QOVATest::LogCapture log;
    auto loader = std::make_shared<FakeLoader>(false, true);
    // Five rows follow the header, but only two tables are loaded: the blank row, the second a and
    // the row without a name request nothing. A finish that waited for one answer per row would
    // never come.
    loader->files["cfg"] = "name,folder\na,F\n\na,G\n,F\nb,F";
    loader->files["a"] = "key\nx";
    loader->files["b"] = "key\ny";
    Counted c;
    c.db.Initialise("cfg", loader);
    loader->CompleteAll();
    EXPECT_EQ(loader->requested, (std::vector<std::string>{"cfg", "a", "b"}));
    EXPECT_TRUE(log.Contains("A table with the name a already exists."));
    EXPECT_EQ(c.finished, 1);
    // The first row for a name wins, so a keeps folder F and not G.
    EXPECT_EQ(c.db.GetTable("a")->folder, "F");
}

TEST(SpreadsheetDatabase, InvalidJsonIsLoggedWithTheNameAndRegisteredEmpty) {
    QOVATest::LogCapture log;
    auto loader = std::make_shared<FakeLoader>(false, true);
    loader->files["cfg"] = "name,folder\nbroken,F\n";
    // The text breaks off before the outer bracket and the brace are closed. It isn't empty, so
    // the failure comes from parsing rather than from loading.
    loader->files["broken"] = "{\"arrayData\": [[\"key\"]";
    Counted c;
    c.db.Initialise("cfg", loader);
    loader->CompleteAll();
    EXPECT_EQ(c.finished, 1);
    EXPECT_TRUE(log.Contains("Could not load table broken"));
    EXPECT_TRUE(c.db.DoesTableExist("broken"));
    EXPECT_EQ(c.db.GetTable("broken")->Length(), 0);
}

TEST(SpreadsheetDatabase, LookupsLogTheirFailures) {
    QOVATest::LogCapture log;
    SpreadsheetDatabase db;
    auto table = std::make_shared<QOVA::SpreadsheetTable>(QOVA::SpreadsheetTable::FromCSV("key,v\nr,1\n"));
    // CSV text carries no table name, so it is set by hand before the table is registered; the
    // lookups below go by it.
    table->name = "t";
    db.RegisterTable(table);

    auto missing = db.GetTable("nope");
    EXPECT_EQ(missing->Length(), 0);
    // The first result is still held here, so the second table can't reuse its address and the
    // comparison is sound.
    EXPECT_NE(missing, db.GetTable("nope")); // a fresh one each time, never registered
    EXPECT_TRUE(log.Contains("Tried to retrieve a spreadsheet table named nope which does not exist.\n"
                             "All loaded spreadsheet tables:\nt\n"));
    log.Clear();
    EXPECT_EQ(db.GetValue("t", "r", "v"), "1");
    // A failed lookup returns a readable message in place of the value, so a caller can't detect
    // it by testing for an empty string. The log gets its own wording of the same failure.
    EXPECT_EQ(db.GetValue("t", "zz", "v"), "FAILED TO FIND KEY zz ON TABLE t");
    EXPECT_TRUE(log.Contains("Failed to find key zz on table t"));
    EXPECT_EQ(db.GetValue("u", "r", "v"), "FAILED TO FIND TABLE u FOR KEY r");
    EXPECT_TRUE(log.Contains("Failed to find spreadsheet table u for key r"));

    log.Clear();
    EXPECT_TRUE(db.DoesTableRowExist("t", "r"));
    // The last argument turns logging off. It is on by default, as the next calls show, so a
    // caller that expects misses should pass false.
    EXPECT_FALSE(db.DoesTableRowExist("t", "q", {}, false));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(db.DoesTableRowExist("t", "q"));
    EXPECT_TRUE(log.Contains("Failed to find row for key 'q' on spreadsheet table 't'"));
    EXPECT_FALSE(db.DoesTableRowExist("u", "q"));
    EXPECT_TRUE(log.Contains("Failed to find spreadsheet table 'u' when searching for key 'q'"));
    log.Clear();
    // With true, a miss also logs the list of loaded tables.
    EXPECT_FALSE(db.DoesTableExist("u", true));
    EXPECT_TRUE(log.Contains("All loaded spreadsheet tables:"));

    // A table can be forgotten again, once.
    EXPECT_TRUE(db.UnregisterTable("t"));
    EXPECT_FALSE(db.DoesTableExist("t"));
    EXPECT_FALSE(db.UnregisterTable("t"));
}

TEST(SpreadsheetDatabase, StringsAndTheEditorInstance) {
    SpreadsheetDatabase db;
    db.Strings.AddString("hello", "Hello");
    // Adding a key again replaces its text.
    db.Strings.AddString("hello", "Hi");
    EXPECT_EQ(db.Strings.GetString("hello").value_or(""), "Hi");
    // An unknown key gives an empty optional, unlike GetValue, which returns a message.
    EXPECT_FALSE(db.Strings.GetString("bye"));

    // The first result isn't checked, because the editor instance is shared by the whole process
    // and may exist already. After this call it is there either way.
    bool existed = SpreadsheetDatabase::CheckForEditorInstance();
    ASSERT_NE(SpreadsheetDatabase::EditorInstance(), nullptr);
    EXPECT_TRUE(SpreadsheetDatabase::CheckForEditorInstance());
    EXPECT_NE(SpreadsheetDatabase::EditorInstance(), &SpreadsheetDatabase::Instance());
    (void)existed;

    QOVATest::LogCapture log;
    QOVA::SpreadsheetDatabaseAddressLoaderEditor editor;
    bool called = false;
    // This loader logs the path and returns without calling back.
    editor.LoadFile("DownloadedSheets/F/x", [&](const std::string&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains("Tried to load DownloadedSheets/F/x using and editor loader"));
}

TEST(SpreadsheetDatabase, ADatabaseGoneBeforeItsLoadsCompleteIsNotTouched) {
    // A live database asks for the sheets its config lists once the config arrives...
    auto live = std::make_shared<FakeLoader>(false, true);
    live->files["cfg"] = "name,folder\na,F\n";
    SpreadsheetDatabase kept;
    kept.Initialise("cfg", live);
    live->Complete("cfg");
    // This is the control run: it shows that an arriving configuration normally leads to a table
    // request. Without it, the missing request further down would prove nothing.
    EXPECT_EQ(live->requested, (std::vector<std::string>{"cfg", "a"}));

    // ...one destroyed before does nothing when its config arrives: no sheet is asked for.
    auto loader = std::make_shared<FakeLoader>(false, true);
    loader->files["cfg"] = "name,folder\na,F\n";
    {
        SpreadsheetDatabase db;
        db.Initialise("cfg", loader);
    }
    // The loader still holds the callback of the destroyed database. Running it must be harmless,
    // so the callback has to find out that its owner is gone before it uses it.
    loader->CompleteAll();
    EXPECT_TRUE(loader->pending.empty());
    EXPECT_EQ(loader->requested, std::vector<std::string>{"cfg"});
}

TEST(SpreadsheetDatabase, TheAddressLoaderReadsContentByName) {
    QOVATest::TempDir dir;
    // The content path, its index and the main queue belong to the process, not to this test. The
    // old path is kept so that it can be put back, and the queue is emptied so that earlier work
    // can't run in the drains counted below.
    auto saved = Platform::DataFolder::ContentPath();
    Platform::DataFolder::SetContentPath(dir.Path());
    Platform::ContentIndex::Rescan();
    Platform::MainQueue::Clear();
    std::filesystem::create_directories(dir.Path() + "/tables");
    // Each temporary stream closes at the end of its statement, so the files are complete on disk
    // before loading starts.
    std::ofstream(dir.Path() + "/tables/SpreadsheetConfig.csv")
        << "name,folder,offline\nrestaurants,F,offline\ngone,F\nbroken,F\nvenues,G\n";
    std::ofstream(dir.Path() + "/tables/restaurants.csv") << "key,city\ncafe,Paris\n";
    std::ofstream(dir.Path() + "/tables/broken.json") << "{\"arrayData\": [[\"key\"]";
    // The name x and folder y must again lose to the configuration. The dictionary holds one
    // number for each row of the seats column: 0 for the header and 12 for bar.
    std::ofstream(dir.Path() + "/tables/venues.json")
        << R"({"name":"x","folder":"y","arrayData":[["key","seats"],["bar","12"]],"intDataColumnsDict":{"seats":[0,12]}})";

    QOVATest::LogCapture log;
    Counted c;
    c.db.Initialise("SpreadsheetConfig", std::make_shared<QOVA::SpreadsheetDatabaseAddressLoader>());
    EXPECT_EQ(c.finished, 0); // nothing completes inside Initialise
    // The configuration on the first drain, every table (read and decoded on workers) on the second.
    Platform::MainQueue::Drain();
    EXPECT_EQ(c.finished, 0);
    Platform::MainQueue::Drain();
    // Neither gone, which has no file, nor broken, whose JSON is cut short, delays the finish.
    EXPECT_EQ(c.finished, 1);
    EXPECT_EQ(c.db.GetTable("restaurants")->GetValue("cafe", "city"), "Paris");
    // The folder comes from the configuration although the file lies in tables, since this loader
    // finds content by name.
    EXPECT_EQ(c.db.GetTable("restaurants")->folder, "F");
    auto venues = c.db.GetTable("venues");
    EXPECT_EQ(venues->name, "venues");
    EXPECT_EQ(venues->folder, "G");
    ASSERT_TRUE(venues->intDataColumnsDict.has_value());
    EXPECT_EQ(venues->intDataColumnsDict->at("seats"), (std::vector<std::int32_t>{0, 12}));
    EXPECT_TRUE(log.Contains("Could not load table gone"));
    EXPECT_TRUE(log.Contains("Could not load table broken: its text is not valid JSON"));
    EXPECT_EQ(c.db.GetTable("broken")->Length(), 0);

    Platform::DataFolder::SetContentPath(saved);
    // Putting the path back isn't enough: the index is scanned again so that later tests don't
    // look names up in the temporary folder.
    Platform::ContentIndex::Rescan();
}
