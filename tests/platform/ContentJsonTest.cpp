/*
 * Feeds short JSON texts to ContentJson and checks both the values that come out and the log lines
 * written on the way. A LogCapture is opened before the file is parsed, so lines from the parse
 * and from the getters land in the same capture. Values are read into variables that already hold
 * a default, because a getter that refuses a value leaves its target untouched and reports the
 * problem only through the log. Paths such as $.list[2] tie each log line to the place in the file
 * it speaks of.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>

#include "platform/ContentJson.h"
#include "support/LogCapture.h"

using Platform::ContentJson;

namespace ContentJsonTests {

// Every getter over every JSON type: the value of the right kind is read, every other kind keeps the
// default with one line naming the file, the field's path and what was there.
TEST(ContentJson, EachGetterKeepsItsDefaultForEveryOtherType) {
    // These texts are also compared as strings with Getter::reads, so a new spelling here needs
    // the same spelling in the table below, or an accepted value is counted as refused.
    const char* values[] = {"null", "true", "7", "2.5", "\"text\"", "[1, 2]", "{\"a\": 1}"};
    struct Getter {
        const char* name;
        const char* reads;                            // the value above that this getter accepts
        std::function<bool(const ContentJson&)> read; // true when the default stayed
    };
    const Getter getters[] = {
        {"number", "2.5",
         [](const ContentJson& v) {
             // The default must be a number no accepted value turns into: 7 and 2.5 both lie
             // inside -10 to 10 and are read unchanged, so -1 can only mean that nothing was
             // written.
             float x = -1;
             v.Get(x, -10.0f, 10.0f);
             return x == -1;
         }},
        {"integer", "7",
         [](const ContentJson& v) {
             std::int32_t x = -1;
             v.Get(x, -10, 10);
             return x == -1;
         }},
        {"flag", "true",
         [](const ContentJson& v) {
             bool x = false;
             v.Get(x);
             return !x;
         }},
        {"text", "\"text\"",
         [](const ContentJson& v) {
             std::string x = "d";
             v.Get(x);
             return x == "d";
         }},
        {"record", "{\"a\": 1}", [](const ContentJson& v) { return !v.IsRecord(); }},
        {"list of records", "[1, 2]", [](const ContentJson& v) { return v.Items().empty(); }},
    };
    for (const auto& getter : getters) {
        for (const char* value : values) {
            // A fresh capture for each pair of getter and value makes the count of one line below
            // belong to this pair alone.
            QOVATest::LogCapture log;
            auto file = ContentJson::Parse(std::string("{\"field\": ") + value + "}", "test/file.json", {"[T] "});
            ASSERT_TRUE(file.IsLoaded());
            const bool kept = getter.read(file["field"]);
            // A whole number is also a valid real one, so the number getter takes 7 besides its
            // listed 2.5. The reverse does not hold: the integer getter refuses 2.5.
            const bool accepted = std::string(value) == getter.reads ||
                                  (std::string(getter.name) == "number" && std::string(value) == "7");
            EXPECT_EQ(kept, !accepted) << getter.name << " over " << value;
            // The record row merely asks IsRecord and reads nothing, so no log line is demanded of
            // it.
            if (!accepted && std::string(getter.name) != "record") {
                ASSERT_EQ(log.Lines().size(), 1u) << getter.name << " over " << value;
                const std::string& line = log.Lines()[0].text;
                EXPECT_NE(line.find("[T] \"test/file.json\" $.field: expected"), std::string::npos) << line;
                EXPECT_NE(line.find("found"), std::string::npos) << line;
            }
        }
    }
}

// A number beyond the range is clamped to the nearer end, while one written with a fraction or an
// exponent is refused by the integer getters. So 1e300 gives 1 as the real number but leaves whole
// at -1 and wide at 3. The check has to come before the cast: 18446744073709551615 cast straight
// to int64 would wrap to -1 instead of ending at the maximum.
TEST(ContentJson, NumbersAreRangeCheckedBeforeAnyCast) {
    struct Case {
        const char* json;
        std::int32_t whole; // read into [-100, 100] from -1
        float real;         // read into [0, 1] from 0.5
        std::int64_t wide;  // read into the whole int64 range from 3
    } cases[] = {
        {"42", 42, 1, 42},
        {"9.3e18", -1, 1, 3}, // a fraction-form number is no whole number
        {"-9223372036854775808", -100, 0, std::numeric_limits<std::int64_t>::min()},
        {"18446744073709551615", 100, 1, std::numeric_limits<std::int64_t>::max()},
        {"1e300", -1, 1, 3},
        {"-1e300", -1, 0, 3},
        {"0.25", -1, 0.25f, 3},
    };
    for (const auto& c : cases) {
        QOVATest::LogCapture log;
        auto file = ContentJson::Parse(std::string("{\"n\": ") + c.json + "}", "n.json");
        // None of the three starting values is an end of its range, so a kept default can be told
        // from a clamped number.
        std::int32_t whole = -1;
        float real = 0.5f;
        std::int64_t wide = 3;
        file.Integer("n", whole, -100, 100);
        file.Number("n", real, 0, 1);
        file.Integer("n", wide, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
        EXPECT_EQ(whole, c.whole) << c.json;
        EXPECT_FLOAT_EQ(real, c.real) << c.json;
        EXPECT_EQ(wide, c.wide) << c.json;
    }
}

// Two kinds of damage are told apart: text that does not parse, and valid JSON whose root is not a
// record. The exponent 4300 is too large for a double and so fails in the parser itself, whereas
// the 1e300 used above still fits and gets as far as the getters.
TEST(ContentJson, DamagedFilesAreNamedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"{\"a\": ", "is not valid JSON"},
        {"", "is not valid JSON"},
        {"{\"a\": -1e4300}", "is not valid JSON: number overflow parsing '-1e4300'"},
        {"12", "holds the number 12 where a record was expected"},
        {"\"x\"", "holds text \"x\" where a record was expected"},
    };
    for (const auto& c : cases) {
        QOVATest::LogCapture log;
        auto file = ContentJson::Parse(c.text, "tuning/Broken.json", {"[B] "});
        EXPECT_FALSE(file.IsLoaded()) << c.text;
        EXPECT_EQ(log.Count("[B] \"tuning/Broken.json\" " + std::string(c.reason)), 1) << c.text;
        float kept = 3;
        // Reading from a file that did not load is allowed and keeps the default, so callers need
        // not test IsLoaded before each field.
        file.Number("a", kept, 0, 10);
        EXPECT_EQ(kept, 3);
    }
    QOVATest::LogCapture log;
    auto missing = ContentJson::Read("no/such/file.json", {"[B] "});
    EXPECT_FALSE(missing.IsLoaded());
    EXPECT_EQ(log.Count("\"no/such/file.json\" could not be read"), 1);
}

TEST(ContentJson, ListsDropWhatDoesNotFitAndKeepTheDefaultWhenNothingIsLeft) {
    QOVATest::LogCapture log;
    auto file = ContentJson::Parse(R"({"names": ["a", 3, "b", null], "none": [1, 2], "empty": [],
        "odds": [5, -1, 2.5, 99, 18446744073709551615], "weights": [0.5, 1e300, "x"]})",
                                   "l.json", {"", true});
    // Starting from {"d"} separates three outcomes: the default kept, the list replaced, and the
    // list replaced by an empty one.
    std::vector<std::string> names{"d"}, none{"d"}, empty{"d"}, emptyAllowed{"d"};
    file.Texts("names", names);
    file.Texts("none", none);
    file.Texts("empty", empty);
    // The last argument decides whether an empty list may replace the default. With false it does
    // so without a log line, which is why the count for $.empty below is 1 after two reads.
    file.Texts("empty", emptyAllowed, false);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(none, (std::vector<std::string>{"d"}));
    EXPECT_EQ(empty, (std::vector<std::string>{"d"}));
    EXPECT_TRUE(emptyAllowed.empty());
    std::vector<std::int32_t> odds;
    // Entries outside the range are dropped, not clamped as a single number is: -1, 99 and the
    // huge value go, 2.5 goes as no whole number, and only 5 is left.
    file["odds"].Get(odds, 0, 10);
    EXPECT_EQ(odds, (std::vector<std::int32_t>{5}));
    std::vector<float> weights;
    file["weights"].Get(weights, 0.0f, 1.0f);
    EXPECT_EQ(weights, (std::vector<float>{0.5f}));
    // A list gets one summary line however many entries fail. Here 3 and null make 2 of 4, and the
    // line quotes the first of them with its index.
    EXPECT_EQ(log.Count("\"l.json\" $.names: 2 of 4 entries are not text (first: the number 3 at [1])"), 1);
    EXPECT_EQ(log.Count("\"l.json\" $.empty: the list has no usable entry; keeping the default"), 1);
    // A field a tuning file lacks is worth a line; a nested record's missing field is not.
    std::string absent = "kept";
    file.Text("absent", absent);
    // Asking a list for a named field still returns a value that can be read from, so look-ups can
    // be chained without checking each step.
    file["names"]["deeper"].Get(absent);
    EXPECT_EQ(absent, "kept");
    EXPECT_EQ(log.Count("$.absent: missing"), 1);
    EXPECT_EQ(log.Count("deeper"), 0);
}

TEST(ContentJson, ColoursPointsAndRangesTakeTheirForms) {
    QOVATest::LogCapture log;
    auto file = ContentJson::Parse(R"({"hex": "#FF000080", "short": "#0f0", "list": [0, 0, 1], "wide": [2, -1, 0.5, 1],
        "bad": "#GG0000", "word": "red", "point": [1, 2e30], "range": [5, 2], "hugeRange": [-9e18, 18446744073709551615]})",
                                   "c.json");
    // One variable serves four reads, and each check looks at a component the read before it had
    // left at 0, so a read that did nothing would show.
    Platform::Color colour{0, 0, 0, 0};
    file.Colour("hex", colour);
    EXPECT_FLOAT_EQ(colour.r, 1);
    // The last pair of digits is alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(colour.a, 0.5f, 0.01f);
    file.Colour("short", colour);
    EXPECT_FLOAT_EQ(colour.g, 1);
    file.Colour("list", colour);
    EXPECT_FLOAT_EQ(colour.b, 1);
    file.Colour("wide", colour);
    EXPECT_EQ(colour, Platform::Color(1, 0, 0.5f, 1));
    // The three fail for different reasons: G is no hex digit, colour words are not known, and two
    // entries are too few. The target must stay whole, with no component half written.
    for (const char* bad : {"bad", "word", "point"}) {
        Platform::Color kept{0.1f, 0.2f, 0.3f, 0.4f};
        file.Colour(bad, kept);
        EXPECT_EQ(kept, Platform::Color(0.1f, 0.2f, 0.3f, 0.4f)) << bad;
    }
    Platform::Vector2 point{0, 0};
    file.Point("point", point, -100, 100);
    EXPECT_EQ(point, Platform::Vector2(1, 100));
    Platform::Vector2Int range{0, 0}, huge{0, 0};
    file["range"].GetRange(range, 0, 4);
    file["hugeRange"].GetRange(huge, 0, 4);
    // The 5 is clamped to 4 and the upper end is then no lower than that, giving (4, 4). Swapping
    // the ends would have given (2, 4).
    EXPECT_EQ(range, Platform::Vector2Int(4, 4));
    EXPECT_EQ(huge, Platform::Vector2Int(0, 0)); // a fraction-form number is no whole number
}

TEST(ContentJson, RecordsAndFieldsKeepFileOrderAndSkipOtherKinds) {
    QOVATest::LogCapture log;
    auto file = ContentJson::Parse(R"({"z": {"b": 1, "a": 2}, "list": [{"n": 1}, 3, {"n": 2}]})", "r.json");
    std::vector<std::string> keys;
    for (const auto& [key, value] : file["z"].Fields()) keys.push_back(key + value.Path());
    // File order puts b before a; a container sorted by key would turn them round.
    EXPECT_EQ(keys, (std::vector<std::string>{"b$.z.b", "a$.z.a"}));
    auto records = file.RecordList("list");
    ASSERT_EQ(records.size(), 2u);
    // The path keeps the index from the file, 2, although the skipped number makes this record the
    // second in the result.
    EXPECT_EQ(records[1].Path(), "$.list[2]");
    EXPECT_EQ(log.Count("\"r.json\" $.list[1]: expected a record, found the number 3; entry skipped"), 1);
    EXPECT_FALSE(file.Record("list").has_value());
    EXPECT_TRUE(file.RecordList("absent").empty());
}

} // namespace ContentJsonTests
