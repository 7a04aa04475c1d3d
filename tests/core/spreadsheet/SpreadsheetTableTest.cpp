/*
 * Checks the spreadsheet table that is read from CSV or JSON text: lookups by key or column value,
 * row views that point back into their table, enumeration cells, and writing to JSON and reading
 * back. Several tests share the table built by Restaurants() and rely on its row numbers, with the
 * header as row 0. Tests of messages open a log capture first and then compare what the calls
 * wrote. The last tests feed each JSON text to FromText in three shapes and require equal tables,
 * and agreement on whether the text was refused.
 */
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "core/spreadsheet/SpreadsheetTable.h"
#include "support/LogCapture.h"

using QOVA::SpreadsheetTable;
using QOVA::SpreadsheetTableRow;

namespace TableSample {
// The namespace is part of what is tested: the cast error expected below spells the type as
// TableSample.Mood. None is what a cell gives when it is empty or names no entry.
QOVA_ENUM(Mood, None, Happy, Sad)
}
using TableSample::Mood;

namespace {
// The rows carry the edge cases the tests need: "cafe" is the key of rows 1 and 4, row 2 ends in
// an empty field, row 3 has an empty mood, and row 4 has a mood that Mood does not know. Adding or
// moving a row shifts the indexes expected below.
SpreadsheetTable Restaurants() {
    auto table = SpreadsheetTable::FromCSV("key,city,mood,price\n"
                                           "cafe,Paris,Happy,3\n"
                                           "diner,Rome,Sad,\n"
                                           "bistro,Paris,,5\n"
                                           "cafe,Oslo,Nope,1\n");
    // Set by hand, since the CSV text carries no name; the log messages checked below quote it.
    table.name = "restaurants";
    return table;
}
} // namespace

// The header counts as a row, so four data rows give a length of 5, and searching for a header's
// own text finds row 0.
TEST(SpreadsheetTable, KeyLookupsIncludeTheHeaderRow) {
    auto table = Restaurants();
    EXPECT_EQ(table.Length(), 5);
    EXPECT_EQ(table.GetRowIndexByKey("key"), 0);
    EXPECT_EQ(table.GetRowIndexByKey("cafe"), 1);
    // Keys match exactly: a capital letter or a trailing space is enough to miss.
    EXPECT_EQ(table.GetRowIndexByKey("Cafe"), -1);
    EXPECT_EQ(table.GetRowIndexByKey("cafe "), -1);
    // Starts with a stray 99 to show that the call replaces the list's contents instead of
    // appending to them.
    std::vector<int> indexes{99};
    table.GetRowIndexesByKey(indexes, "cafe");
    EXPECT_EQ(indexes, (std::vector<int>{1, 4}));
    EXPECT_EQ(table.GetRowIndexWithColumnValue("city", "city"), 0);
    EXPECT_EQ(table.GetRowIndexWithColumnValue("city", "Rome"), 2);
    // An unknown column answers -1, just as an unknown value does, so the caller cannot tell the
    // two apart by the result.
    EXPECT_EQ(table.GetRowIndexWithColumnValue("nowhere", "Rome"), -1);
    EXPECT_EQ(table.GetAllRowKeysWithColumnValue("city", "Paris"), (std::vector<std::string>{"cafe", "bistro"}));
    auto rows = table.GetAllRowsWithColumnValue("city", "Paris");
    ASSERT_EQ(rows.size(), 2u);
    // The second Paris row is bistro; its view keeps the index it has in the table, 3, not its
    // place in the result.
    EXPECT_EQ(rows[1].GetRowIndex(), 3);
}

TEST(SpreadsheetTable, ValuesAndShortRows) {
    // Opened before the first lookup, so that the checks for an empty log cover everything the
    // lookups write.
    QOVATest::LogCapture log;
    auto table = Restaurants();
    EXPECT_EQ(table.GetValue("cafe", "price"), "3");
    EXPECT_EQ(table.GetValue("missing", "price"), "");
    EXPECT_TRUE(log.Lines().empty());
    // "diner,Rome,Sad," dropped its last empty field.
    auto diner = table.GetRowByKey("diner");
    ASSERT_TRUE(diner);
    // Three cells against the header's four: the price column exists, but this row does not reach
    // it.
    EXPECT_EQ(diner->Length(), 3);
    EXPECT_EQ(diner->GetValueFromColumn("price"), "");
    EXPECT_TRUE(log.Lines().empty());
    // The second argument turns on the error message; the answer stays an empty string either way.
    EXPECT_EQ(diner->GetValueFromColumn("price", true), "");
    EXPECT_TRUE(log.Contains("Failed to find Column price on Row 2 in Table restaurants"));
    EXPECT_EQ(diner->GetValueFromColumnIndex(1), "Rome");
    // Indexes outside the row, on either side, give an empty string instead of failing.
    EXPECT_EQ(diner->GetValueFromColumnIndex(-1), "");
    EXPECT_EQ(diner->GetValueFromColumnIndex(7), "");
}

TEST(SpreadsheetTable, MissingRowsAndViews) {
    QOVATest::LogCapture log;
    auto table = Restaurants();
    EXPECT_FALSE(table.GetRowByKey("nope"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(table.GetRowByKey("nope", true));
    // The whole error list is compared, so this also shows that the message was written once, by
    // the second lookup only.
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              (std::vector<std::string>{"Failed to find row with key nope in table restaurants"}));

    // A row is a view, an index with a pointer to its table, so the table has to outlive it.
    SpreadsheetTableRow row(3, &table);
    EXPECT_FALSE(table.TryGetRowByKey("nope", row));
    EXPECT_EQ(row.GetRowIndex(), 3); // untouched
    EXPECT_TRUE(table.TryGetRowByIndex(2, row));
    EXPECT_EQ(row.GetRowIndex(), 2);
    // Valid indexes run from 0 to 4 here; 5 equals the length and is already outside.
    EXPECT_FALSE(table.GetRowByIndex(5));
    EXPECT_FALSE(table.GetRowByIndex(-1));

    // Filled beforehand to show the difference from TryGetRowByKey above: on failure the optional
    // is emptied, while the plain row keeps its old value.
    std::optional<SpreadsheetTableRow> out = row;
    EXPECT_FALSE(table.TryGetRowWithColumnValue("city", "Lima", out));
    EXPECT_FALSE(out);

    // Cleared so that the messages found next can only come from the detached row.
    log.Clear();
    // A default row has index 0 and no table. Reading from it gives empty results, and the
    // messages say that the table is missing.
    SpreadsheetTableRow detached;
    EXPECT_EQ(detached.GetValueFromColumn("city", true), "");
    EXPECT_TRUE(log.Contains("Failed to find Column city on Row 0, no table"));
    EXPECT_TRUE(detached.GetRowArrayData().empty());
    EXPECT_TRUE(log.Contains("Tried to retrieve spreadsheet row array data for an object that has not been set up"));
    row.Reset();
    EXPECT_EQ(row.table, nullptr);
}

TEST(SpreadsheetTable, EmptyTables) {
    SpreadsheetTable empty;
    EXPECT_EQ(empty.GetColumnIndexByName("key"), -1);
    // With no header row, even an empty key has nothing to match, and every column lookup fails
    // before any row is read.
    EXPECT_EQ(empty.GetRowIndexByKey(""), -1);
    EXPECT_EQ(empty.GetValue("a", "b"), "");
    EXPECT_FALSE(empty.IsValid());
    // A first line that begins with empty fields leaves the table without rows, although an
    // ordinary looking "key,value" line follows it.
    auto noRows = SpreadsheetTable::FromCSV(",,stop\nkey,value\n");
    EXPECT_EQ(noRows.Length(), 0);
    // An empty line is a row without cells; searches pass over it.
    auto gap = SpreadsheetTable::FromCSV("key,v\n\na,1");
    // The header is row 0 and the blank line row 1, so "a" sits at 2. Dropping blank lines while
    // reading would shift every later index.
    EXPECT_EQ(gap.GetRowIndexByKey("a"), 2);
}

TEST(SpreadsheetTable, EnumerationCells) {
    QOVATest::LogCapture log;
    auto table = Restaurants();
    EXPECT_EQ(table.GetEnumForValue<Mood>("cafe", "mood"), Mood::Happy);
    // An empty cell means None without complaint, unlike the unknown name below, which also gives
    // None but logs an error.
    EXPECT_EQ(table.GetEnumForValue<Mood>("bistro", "mood"), Mood::None);
    EXPECT_TRUE(log.Lines().empty());
    // Found by city because the key "cafe" would lead to the first cafe, row 1, whose mood is
    // valid.
    auto oslo = table.GetRowWithColumnValue("city", "Oslo");
    ASSERT_TRUE(oslo);
    EXPECT_EQ(oslo->GetEnumValueFromColumn<Mood>("mood"), Mood::None);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              (std::vector<std::string>{"Failed to cast Nope to TableSample.Mood"}));

    // Three kinds of gap in a list: in "a" an empty entry, in "b" an entry holding one space, and
    // in "c" an empty cell. The first is skipped silently, the second is tried as a name, logged
    // once and left out, and the third gives an empty list.
    auto lists = SpreadsheetTable::FromCSV("key,moods\na,\"Happy,,Sad\"\nb,\"Happy, ,Sad\"\nc,");
    log.Clear();
    EXPECT_EQ(lists.GetEnumListForValue<Mood>("a", "moods"), (std::vector<Mood>{Mood::Happy, Mood::Sad}));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(lists.GetEnumListForValue<Mood>("b", "moods"), (std::vector<Mood>{Mood::Happy, Mood::Sad}));
    EXPECT_EQ(log.Count("Failed to cast"), 1);
    EXPECT_TRUE(lists.GetEnumListForValue<Mood>("c", "moods").empty());
}

TEST(SpreadsheetTable, TextFormsCsvOrJson) {
    auto csv = SpreadsheetTable::FromText(" {\"name\":\"x\"}");
    ASSERT_EQ(csv.Length(), 1); // a leading space makes it CSV
    EXPECT_EQ(csv[0][0], " {\"name\":\"x\"}");

    // Mixed kinds on purpose: the number 5 in a cell becomes the text "5", 8.0 in an integer
    // column becomes 8, and a null column set stays unset rather than becoming an empty one.
    auto json = SpreadsheetTable::FromText(R"({"name":"n","folder":"F","arrayData":[["key","a"],["r1","x"],["r2",5]],
        "intDataColumnsDict":{"a":[0,7,8.0]},"doubleDataColumnsDict":{"d":[0,1.5,2]},"boolDataColumnsDict":null})");
    EXPECT_EQ(json.name, "n");
    EXPECT_EQ(json.folder, "F");
    ASSERT_EQ(json.Length(), 3);
    EXPECT_EQ(json.GetValue("r2", "a"), "5");
    ASSERT_TRUE(json.intDataColumnsDict);
    EXPECT_EQ(json.intDataColumnsDict->at("a"), (std::vector<int>{0, 7, 8}));
    EXPECT_EQ(json.doubleDataColumnsDict->at("d")[1], 1.5);
    EXPECT_FALSE(json.boolDataColumnsDict);
    // CSV text fills the cells only, so the typed column sets stay unset.
    EXPECT_FALSE(SpreadsheetTable::FromCSV("a,b").intDataColumnsDict);

    std::string error;
    // A text that cannot be parsed does not throw: the caller gets a table without rows, and the
    // reason through the error pointer.
    auto bad = SpreadsheetTable::FromText("{not json", &error);
    EXPECT_EQ(bad.Length(), 0);
    EXPECT_FALSE(error.empty());
}

TEST(SpreadsheetTable, CellsNestedPastTheTreeCapAreRefused) {
    // The brackets sit inside three outer levels: the object, arrayData and the row. A depth of
    // 250 therefore reaches 253 levels and is kept, while 254 reaches 257, one past the cap of
    // 256.
    auto table = [](int depth) {
        return R"({"arrayData":[["key","a"],["r1",)" + std::string(depth, '[') + std::string(depth, ']') + "]]}";
    };
    std::string error;
    auto kept = SpreadsheetTable::FromText(table(250), &error);
    ASSERT_EQ(kept.Length(), 2);
    EXPECT_EQ(kept.GetValue("r1", "a").size(), 500u); // the cell's text is the nested arrays
    // One depth just past the cap and one far past it; both have to be refused with the same
    // message.
    for (int depth : {254, 100000}) {
        error.clear();
        auto refused = SpreadsheetTable::FromText(table(depth), &error);
        EXPECT_EQ(refused.Length(), 0) << depth;
        EXPECT_EQ(error, "nesting deeper than 256 levels") << depth;
    }
}

TEST(SpreadsheetTable, JsonFormOfACsvCellWithInvalidUtf8) {
    // The bytes FF and FE occur nowhere in valid UTF-8, yet a CSV cell takes them as they come, so
    // the trouble only shows when JSON is written.
    auto table = SpreadsheetTable::FromCSV("key,a\nr1,b\xff\xfe\n");
    std::string text = table.ToJson();
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_NE(text.find("b\xEF\xBF\xBD"), std::string::npos) << text; // replaced, never thrown
    EXPECT_EQ(SpreadsheetTable::FromText(text).Length(), 2);
}

TEST(SpreadsheetTable, JsonWritesSortedColumnsAndReadsBack) {
    SpreadsheetTable table;
    table.name = "t";
    table.arrayData = {{"key", "b", "a"}, {"r", "1", "2"}};
    // The column set is optional and has to be created before it is dereferenced. "b" is then
    // added before "a", so the order checked below cannot come from the order of insertion.
    table.intDataColumnsDict.emplace();
    (*table.intDataColumnsDict)["b"] = {0, 1};
    (*table.intDataColumnsDict)["a"] = {0, 2};
    auto text = table.ToJson();
    EXPECT_LT(text.find("\"a\":[0,2]"), text.find("\"b\":[0,1]"));
    auto back = SpreadsheetTable::FromText(text);
    EXPECT_EQ(back.arrayData, table.arrayData);
    EXPECT_EQ(back.intDataColumnsDict->at("b"), (std::vector<int>{0, 1}));
    // A column set that was never filled comes back unset after the round trip.
    EXPECT_FALSE(back.boolDataColumnsDict);
}

namespace {
// Compares names, cells and column names one by one for readable failures; the values inside the
// columns are covered by comparing the two JSON texts at the end.
void ExpectSameTables(const SpreadsheetTable& a, const SpreadsheetTable& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.folder, b.folder);
    EXPECT_EQ(a.arrayData, b.arrayData);
    // An unset column set and an empty one both give an empty list here.
    auto keys = [](const auto& columns) {
        std::vector<std::string> names;
        if (columns)
            for (auto& [name, values] : *columns) names.push_back(name);
        return names;
    };
    EXPECT_EQ(keys(a.intDataColumnsDict), keys(b.intDataColumnsDict));
    EXPECT_EQ(keys(a.doubleDataColumnsDict), keys(b.doubleDataColumnsDict));
    EXPECT_EQ(keys(a.boolDataColumnsDict), keys(b.boolDataColumnsDict));
    EXPECT_EQ(a.ToJson(), b.ToJson());
}

// The same text read each of the three ways: as it is (the one-pass reader for the usual shape), with
// an unknown key up front (the streaming reader, which skips it), and with a repeated "name" up front
// (the whole document, where the text's own "name", later, still wins).
void ExpectSameBothWays(const std::string& text) {
    // Names the failing text in the output, cut to 120 characters because shipped tables can be
    // long.
    SCOPED_TRACE(text.substr(0, 120));
    // The wrapping below replaces the first character with a longer opening, so the text has to
    // start with its brace, without leading blanks.
    ASSERT_EQ(text.front(), '{');
    const std::string rest = text.substr(1);
    // True when the first character after the brace, blanks aside, is the closing brace. "{}" must
    // then be joined without a comma, since "{"other":[...],}" would be broken JSON and the check
    // would compare the wrong thing.
    const bool emptyObject = rest.find_first_not_of(" \t\r\n") == rest.find('}');
    std::string directError, streamError, documentError;
    auto direct = SpreadsheetTable::FromText(text, &directError);
    auto streamed = SpreadsheetTable::FromText(std::string(R"({"other":[{"x":[1]}])") + (emptyObject ? "" : ",") + rest,
                                               &streamError);
    auto viaDocument = SpreadsheetTable::FromText(
        std::string(R"({"name":"","name":"")") + (emptyObject ? "" : ",") + rest, &documentError);
    // Only success or failure has to agree; the wording of the error may differ between the
    // readers.
    EXPECT_EQ(directError.empty(), documentError.empty());
    EXPECT_EQ(streamError.empty(), documentError.empty());
    ExpectSameTables(direct, viaDocument);
    ExpectSameTables(streamed, viaDocument);
}
} // namespace

TEST(SpreadsheetTable, JsonReadsTheSameStreamedAsThroughTheDocument) {
    // Valid and broken texts stand side by side, because the check is agreement between the
    // readers and no case states its own result. The last texts are ordinary literals, not raw
    // ones, so that \x01 and \xC3 become real bytes.
    const char* cases[] = {
        // cells of every kind: escapes, numbers printed back, literals, a row that is no array
        R"({"name":"n","folder":"F","arrayData":[["key","a\"b\\c\u00e9\ud83d\ude00\n"],[1,-2,3.50,1e2,18446744073709551615,-9223372036854775809],[true,false,null],"row",7,[]]})",
        // columns: wrong kinds read as zero, a repeated column keeps the last, a column that is no array is empty
        R"({"name":"n","arrayData":[],"intDataColumnsDict":{"b":[1,2.0,2.5,"x",null,true,4294967296,-1],"a":[9],"b":[3],"c":5},
            "doubleDataColumnsDict":{"d":[1,2.5,"x",false]},"boolDataColumnsDict":{"e":[true,1,"true",null]}})",
        // the usual shape in other orders and spacings, with empty rows, columns and fields
        "{ \"boolDataColumnsDict\" : { } ,\n\t\"arrayData\" : [ [ ] , [ \"a\" , \"\" ] , [] ] ,\r\n \"name\":\"\" } ",
        R"({"intDataColumnsDict":{"x":[],"y":[1,2],"x":[3]},"arrayData":[],"folder":"f","doubleDataColumnsDict":{}})",
        R"({})",
        R"({"arrayData":[["k","v"],["a","b","c"],["d"]]})",
        // column entries of every scalar kind in every column kind
        R"({"intDataColumnsDict":{"i":[true,false,null,"7",7,-7,7.0,7.5]},"doubleDataColumnsDict":{"d":[true,false,null,"7",7,-7,7.5]},
            "boolDataColumnsDict":{"b":[true,false,null,"true",1,0.0]}})",
        // runs of plain cells and whole numbers broken part way by an escape, a UTF-8 byte, another kind of value
        R"({"arrayData":[["a", "b\"c" ,"d"],["e","café","é" , "f" ],["g",1,"h"]],"intDataColumnsDict":{"i":[1, -2 ,3.5,4,"5",6,
            1234567890123456789,7,-0,8 , 9 ],"j":[1,2,true,3]},"doubleDataColumnsDict":{"d":[1,2,1e2,3,-4]},"boolDataColumnsDict":{"b":[1,true,0]}})",
        R"({"intDataColumnsDict":{"a":[1,2,-]}})",
        R"({"intDataColumnsDict":{"a":[1,2,007]}})",
        R"({"intDataColumnsDict":{"a":[1,2 3]}})",
        R"({"arrayData":[["a","b" "c"]]})",
        R"({"arrayData":[["a","b",]]})",
        R"({"arrayData":[["a","b)",
        // the usual shape broken at the end, or followed by more
        R"({"name":"n","arrayData":[["k"]]} x)",
        R"({"name":"n","arrayData":[["k"]]}{})",
        R"({"name":"n","arrayData":[["k"]])",
        R"({"name":"n","arrayData":[["k"],]})",
        R"({"name":"n","arrayData":[["k",]]})",
        R"({"name":"n","intDataColumnsDict":{"a":[1,]}})",
        R"({"name":"n","intDataColumnsDict":{"a":[01]}})",
        R"({"name":"n","boolDataColumnsDict":{"a":[tru]}})",
        // numbers at the edges of each column kind, and past them
        R"({"name":"n","arrayData":[["k"],["a"]],"intDataColumnsDict":{"i":[2147483647,2147483648,-2147483648,-2147483649,
            18446744073709551615,9223372036854775808,-3.0,-0.0,1e9,1e10,1e300,-9223372036854775809,0.5]},
            "doubleDataColumnsDict":{"d":[18446744073709551615,-9223372036854775808,1e-300,-0]},"boolDataColumnsDict":{"b":[0,1.0,false]}})",
        // fields of another form are ignored, unknown keys skipped whatever they hold
        R"({"name":5,"folder":["x"],"arrayData":{"a":[1]},"intDataColumnsDict":[1],"other":{"deep":[[{"x":1}]]},"boolDataColumnsDict":null})",
        // shapes left to the document: a cell or a row or a column that is an object or an array
        R"({"name":"n","arrayData":[["k",["nested",1]],{"row":1}]})",
        R"({"name":"n","arrayData":[["k",{"a":1}]],"intDataColumnsDict":{"a":{"b":1}}})",
        R"({"name":"n","intDataColumnsDict":{"a":[[1],2]}})",
        // not a table at all
        R"({"name":"n","arrayData":[["k"]],})",
        R"({"name":"n","arrayData":[["k\u12"]]})",
        "{\"name\":\"n\",\"arrayData\":[[\"k\x01\"]]}",
        "{\"name\":\"n\",\"arrayData\":[[\"\xC3\x28\"]]}",
    };
    for (const char* text : cases) ExpectSameBothWays(text);
}

TEST(SpreadsheetTable, EveryShippedJsonTableReadsTheSameStreamedAsThroughTheDocument) {
    int tables = 0;
    // Joined to the path as adjacent literals, so the build has to define QOVA_CONTENT_DIR as a
    // quoted string.
    for (auto& entry : std::filesystem::directory_iterator(QOVA_CONTENT_DIR "/tables")) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode keeps line ends as they are on disk, so the readers see the file's own
        // bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ExpectSameBothWays(text);
        ++tables;
    }
    // Without this check, a folder with no JSON files would pass without comparing anything.
    EXPECT_GT(tables, 10);
}
