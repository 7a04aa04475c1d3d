/*
 * Feeds small JSON texts to the tuning reader and checks which values reach the variables and
 * which leave the defaults alone. Every read takes a variable that already holds its default and
 * overwrites it only with something usable. The first cases call the reads one by one; the last
 * goes through a table that ties names to struct members and ranges. Log lines are checked as
 * well, since they are how a bad tuning value is noticed.
 */
#include <gtest/gtest.h>

#include "minigames/frame/MiniGameTuning.h"
#include "support/LogCapture.h"

using QOVA::MiniGameTuningReader;

namespace MiniGameTuningTests {

// Single numbers outside the range are pulled to its edge, while list entries outside it are
// dropped. A value of the wrong kind leaves the default as it was.
TEST(MiniGameTuning, KeepsDefaultsForWhatIsMissingOrWrongAndClampsWhatIsOutOfRange) {
    QOVATest::LogCapture log;
    auto read = MiniGameTuningReader::FromText("[Test] ", R"({
        "speed": 12.5, "tooFast": 90, "count": 3, "countAsFloat": 2.5, "word": "seven",
        "on": true, "name": "pear", "where": [1, 2.5], "badWhere": [1],
        "span": [5, 2], "odds": [10, -4, 50, "x", 200], "noOdds": [-1, 500], "weights": [0.5, 2]})");
    ASSERT_TRUE(read.IsLoaded());
    struct FloatCase {
        const char* name;
        // With the range 0 to 20 used below, 90 becomes 20, and both the absent name and the text
        // value keep the starting 4.
        float start, expected;
    } floats[] = {{"speed", 1, 12.5f}, {"tooFast", 1, 20}, {"missing", 4, 4}, {"word", 4, 4}};
    for (auto& c : floats) {
        float value = c.start;
        read.Number(c.name, value, 0.0f, 20.0f);
        EXPECT_FLOAT_EQ(value, c.expected) << c.name;
    }
    struct IntCase {
        const char* name;
        // A whole number is required here: 2.5 is not rounded but refused, so the 1 stays. The
        // same 90 as above now ends at 10, because the range belongs to the read and not to the
        // value.
        std::int32_t start, expected;
    } ints[] = {{"count", 1, 3}, {"countAsFloat", 1, 1}, {"tooFast", 1, 10}, {"missing", 7, 7}};
    for (auto& c : ints) {
        std::int32_t value = c.start;
        read.Number(c.name, value, 0, 10);
        EXPECT_EQ(value, c.expected) << c.name;
    }
    bool on = false, missingFlag = true;
    read.Flag("on", on);
    // The number 3 is not taken as true or false, so the flag keeps its default.
    read.Flag("count", missingFlag);
    EXPECT_TRUE(on);
    EXPECT_TRUE(missingFlag);
    std::string name = "apple";
    read.Text("name", name);
    EXPECT_EQ(name, "pear");
    Platform::Vector2 where{9, 9}, badWhere{9, 9};
    read.Point("where", where);
    // One coordinate is not enough for a point, and the default then stays whole instead of being
    // half replaced.
    read.Point("badWhere", badWhere);
    EXPECT_FLOAT_EQ(where.y, 2.5f);
    EXPECT_FLOAT_EQ(badWhere.x, 9);
    Platform::Vector2Int span{0, 0};
    // The 5 is clamped to 4, and the 2 is lifted to 4 so that the end does not fall below the
    // start.
    read.Range("span", span, 0, 4);
    EXPECT_EQ(span, Platform::Vector2Int(4, 4));
    std::vector<std::int32_t> odds{1}, noOdds{1};
    read.List("odds", odds, 0, 100);
    // Both entries are out of range, and a list left with nothing falls back to its default
    // instead of becoming empty.
    read.List("noOdds", noOdds, 0, 100);
    EXPECT_EQ(odds, (std::vector<std::int32_t>{10, 50}));
    EXPECT_EQ(noOdds, (std::vector<std::int32_t>{1}));
    std::vector<float> weights;
    read.List("weights", weights, 0.0f, 1.0f);
    EXPECT_EQ(weights, (std::vector<float>{0.5f}));
    // One line per unusable value, and one per list that lost entries (the empty one has a second).
    EXPECT_EQ(log.Count("[Test] "), 13);
}

// The text is valid JSON, but its outermost value must be a record. Later reads then leave their
// variables alone, and do not even clamp them: 3 stays although the range ends at 1.
TEST(MiniGameTuning, TextThatIsNoObjectLeavesEveryDefault) {
    QOVATest::LogCapture log;
    auto read = MiniGameTuningReader::FromText("[Test] ", "[1, 2]");
    EXPECT_FALSE(read.IsLoaded());
    float value = 3;
    read.Number("speed", value, 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(value, 3);
    EXPECT_EQ(log.Count("holds a list where a record was expected"), 1);
}

} // namespace MiniGameTuningTests

namespace MiniGameTuningTests {

// Each kind of value declared once in a table goes to its own checked read with the declared range.
struct Declared {
    float speed = 1;
    std::int32_t count = 2;
    bool on = false;
    std::string name = "apple";
    Platform::Color tint{0, 0, 0, 1};
    Platform::Vector2 where{9, 9};
    Platform::Vector2Int span{0, 0};
    std::vector<std::int32_t> odds{1};
    std::vector<float> weights{0.25f};
    std::vector<std::string> words{"a"};
    float untouched = 7;
};

// The last table row points a missing name at the speed member again. It must leave the 20 read by
// the first row in place, which shows that a missing value keeps what the member holds at that
// moment.
TEST(MiniGameTuning, DeclaredFieldsReadEveryKindWithinTheirRanges) {
    QOVATest::LogCapture log;
    auto read = MiniGameTuningReader::FromText("[Test] ", R"({
        "speed": 90, "count": "three", "on": true, "name": "pear", "tint": [0.5, 0.25, 1, 1],
        "where": [1, 2.5], "span": [5, 2], "odds": [10, -4, 50], "weights": [0.5, 2], "words": ["x", 3, "y"],
        "untouched": 1})");
    using T = Declared;
    // The member pointer's type decides which read is used, and the two numbers are the range
    // handed to it. Rows for flags, texts, colours and points carry no range.
    static const QOVA::TuningField<T> fields[] = {
        {"speed", &T::speed, 0, 20},
        {"count", &T::count, 0, 10},
        {"on", &T::on},
        {"name", &T::name},
        {"tint", &T::tint},
        {"where", &T::where},
        {"span", &T::span, 0, 4},
        {"odds", &T::odds, 0, 100},
        {"weights", &T::weights, 0, 1},
        {"words", &T::words},
        {"missing", &T::speed, 0, 100},
    };
    Declared tuning;
    QOVA::ReadFields(read, tuning, fields);
    EXPECT_FLOAT_EQ(tuning.speed, 20) << "clamped to its declared top";
    EXPECT_EQ(tuning.count, 2) << "text where a number belongs keeps the default";
    EXPECT_TRUE(tuning.on);
    EXPECT_EQ(tuning.name, "pear");
    EXPECT_FLOAT_EQ(tuning.tint.g, 0.25f);
    EXPECT_FLOAT_EQ(tuning.where.y, 2.5f);
    EXPECT_EQ(tuning.span, Platform::Vector2Int(4, 4));
    EXPECT_EQ(tuning.odds, (std::vector<std::int32_t>{10, 50}));
    EXPECT_EQ(tuning.weights, (std::vector<float>{0.5f}));
    EXPECT_EQ(tuning.words, (std::vector<std::string>{"x", "y"}));
    EXPECT_FLOAT_EQ(tuning.untouched, 7) << "a value nobody declared is not read";
    for (const char* field : {"$.speed", "$.count", "$.span", "$.odds", "$.weights", "$.words", "$.missing"})
        EXPECT_TRUE(log.Contains(field)) << field << " went unlogged";
    // Values taken unchanged must stay out of the log, otherwise the lines about real problems
    // would be hard to find.
    for (const char* field : {"$.on", "$.name", "$.tint", "$.where"})
        EXPECT_FALSE(log.Contains(field)) << field << " was read as it stands";
}

} // namespace MiniGameTuningTests
