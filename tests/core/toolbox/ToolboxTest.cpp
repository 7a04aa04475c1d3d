/*
 * Small independent helpers are tested one after another: rounding, enum cells, lists and arrays,
 * hex colours, pooled working lists, sorted JSON output, the model logger and the game clock. Most
 * tests pair a normal result with the fallback for bad or empty input, and a LogCapture shows
 * whether that fallback was reported. The tests share just the two sample enums.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <tsl/ordered_map.h>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/ColorToolbox.h"
#include "core/toolbox/EnumToolbox.h"
#include "core/toolbox/GameTime.h"
#include "core/toolbox/ListToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/MathToolbox.h"
#include "core/toolbox/SortDictionaryJsonConverter.h"
#include "core/toolbox/WorkingListManager.h"
#include "platform/Clock.h"
#include "support/LogCapture.h"

using namespace VXToolbox;

namespace ToolboxSample {
// The enums live in a named namespace because the parse error prints the qualified type name,
// ToolboxSample.Letter.
QOVA_FLAGS_ENUM(Bits, None = 0, A = 1, B = 2, C = 4)
QOVA_ENUM(Letter, Alpha, Beta, Gamma)
} // namespace ToolboxSample
using ToolboxSample::Bits;
using ToolboxSample::Letter;

TEST(MathToolbox, RoundingToFactors) {
    // 25 / 10 is 2.5, a tie: ToEven gives 2 and so 20, AwayFromZero gives 3 and so 30. 35 / 10 is
    // 3.5, where the even neighbour is 4, giving 40.
    EXPECT_EQ(MathToolbox::RoundToNearestMultipleOfFactor(25, 10, MidpointRounding::ToEven), 20);
    EXPECT_EQ(MathToolbox::RoundToNearestMultipleOfFactor(25, 10, MidpointRounding::AwayFromZero), 30);
    EXPECT_EQ(MathToolbox::RoundToNearestMultipleOfFactor(35, 10, MidpointRounding::ToEven), 40);
    EXPECT_EQ(MathToolbox::RoundToNearestMultipleOfFactor(-25, 10, MidpointRounding::AwayFromZero), -30);
    EXPECT_EQ(MathToolbox::RoundToNearestMultipleOfFactor(-25, 10, MidpointRounding::ToEven), -20);
    EXPECT_FLOAT_EQ(MathToolbox::RoundToNearestMultipleOfFactor(0.75f, 0.5f, MidpointRounding::ToEven), 1.0f);
    // -0.5 / 2 is -0.25, and the floor goes down to -1, hence -2. Truncation would give 0.
    EXPECT_FLOAT_EQ(MathToolbox::FloorToNearestMultipleOfFactor(-0.5f, 2.0f), -2.0f);
    // Angles above 180 wrap by a full turn, 270 - 360 = -90, while 180 itself keeps its sign.
    EXPECT_FLOAT_EQ(MathToolbox::PositiveOrNegativeAngle(270), -90);
    EXPECT_FLOAT_EQ(MathToolbox::PositiveOrNegativeAngle(180), 180);
    // In C++ -3 % 2 is -1, so a check for a remainder of 1 would miss negative odd numbers.
    EXPECT_TRUE(MathToolbox::IsOdd(-3));
    EXPECT_FALSE(MathToolbox::IsOdd(-4));
    EXPECT_TRUE(MathToolbox::Approximately(1.0f, 1.0009f));
    EXPECT_FALSE(MathToolbox::Approximately(1.0f, 1.0021f));
}

TEST(EnumToolbox, FlagsAndCells) {
    // 5 is binary 101, which holds A and C. None is listed too, since the zero flag is contained
    // in any value.
    EXPECT_EQ(EnumToolbox::GetFlags(Bits(5)), (std::vector<Bits>{Bits::None, Bits::A, Bits::C}));
    QOVATest::LogCapture log;
    // An empty cell means the first enum value and is no error. An unknown name also gives the
    // first value, but logs a line.
    EXPECT_EQ(EnumToolbox::ParseCell<Letter>(""), Letter::Alpha);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(EnumToolbox::ParseCell<Letter>(" Gamma "), Letter::Gamma);
    EXPECT_EQ(EnumToolbox::ParseCell<Letter>("Delta"), Letter::Alpha);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Error),
              (std::vector<std::string>{"Failed to cast Delta to ToolboxSample.Letter"}));
    // Clears the line about Delta so that the counts below start from nothing.
    log.Clear();
    EXPECT_EQ(EnumToolbox::ParseCellList<Letter>("Alpha,,Beta"), (std::vector<Letter>{Letter::Alpha, Letter::Beta}));
    EXPECT_TRUE(log.Lines().empty());
    // An entry of a single space is not treated as empty: it goes through the parser, logs one
    // error and adds nothing to the list. The entry between two adjacent commas is skipped
    // silently.
    EXPECT_EQ(EnumToolbox::ParseCellList<Letter>("Alpha, ,Beta"), (std::vector<Letter>{Letter::Alpha, Letter::Beta}));
    EXPECT_EQ(log.Count("Failed to cast"), 1);
    EXPECT_TRUE(EnumToolbox::ParseCellList<Letter>("").empty());
}

TEST(ListToolbox, ContiguousRunAroundTheIndexIsRemoved) {
    struct Case {
        std::vector<int> list;
        int index;
        std::vector<int> expected;
    };
    // In the first case index 2 lies in the run of 5 at 1 to 3, which goes, while the 5 at the end
    // stays behind the 2. An index past the end, or an empty list, changes nothing.
    const Case cases[] = {
        {{1, 5, 5, 5, 2, 5}, 2, {1, 2, 5}},
        {{5, 5, 1}, 1, {1}},
        {{1, 2, 3}, 2, {1, 2}},
        {{1, 2}, 5, {1, 2}},
        {{}, 0, {}},
        {{3, 3, 3}, 0, {}},
    };
    // Copied by value because the call edits the list in place and the table is const.
    for (auto c : cases) {
        ListToolbox::RemoveAllContiguousItemsThatMatchIndex(c.list, c.index);
        EXPECT_EQ(c.list, c.expected);
    }
    std::vector<int> stack{1, 2};
    EXPECT_EQ(ListToolbox::Pop(stack), 2);
    EXPECT_EQ(stack, (std::vector<int>{1}));
}

TEST(ArrayToolbox, SearchClearAndText) {
    std::vector<int> numbers{4, 8, 8};
    EXPECT_EQ(ArrayToolbox::IndexOf(numbers, 8), 1);
    EXPECT_EQ(ArrayToolbox::IndexOf(numbers, 3), -1);
    auto a = std::make_shared<std::string>("a");
    std::vector<std::shared_ptr<std::string>> refs{nullptr, std::make_shared<std::string>("a")};
    // Shared pointers are compared by what they point to, so a separate object with equal text is
    // found, and the null before it is passed over. Searching for null finds nothing, even though
    // the list holds one.
    EXPECT_EQ(ArrayToolbox::IndexOf(refs, a), 1);
    EXPECT_FALSE(ArrayToolbox::Contains(refs, std::shared_ptr<std::string>()));
    ArrayToolbox::Clear(numbers);
    // Clear resets the elements to their default and keeps the length, unlike the clear of
    // std::vector.
    EXPECT_EQ(numbers, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(ArrayToolbox::ToLongString(std::vector<int>{1, 2}), "Int32 List:\n1\n2\n");
    EXPECT_EQ(ArrayToolbox::ToLongString(std::vector<Letter>{Letter::Beta}), "Letter List:\nBeta\n");
}

TEST(ColorToolbox, HexCodes) {
    auto c = ColorToolbox::HexToColor("#FF000080");
    // Eight digits carry alpha last: hex 80 is 128, so alpha is 128 / 255. Six digits give alpha
    // 1, and in the short form each digit is doubled, F00 becoming FF0000.
    EXPECT_EQ(c, Platform::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(ColorToolbox::HexToColor("#00ff00"), Platform::Color(0, 1, 0, 1));
    EXPECT_EQ(ColorToolbox::HexToColor("#F00"), Platform::Color(1, 0, 0, 1));
    // The Try form reports these as failures; HexToColor answers them with white.
    for (const char* bad : {"", "#", "#12345", "#GG0000", "red"}) {
        Platform::Color out;
        EXPECT_FALSE(ColorToolbox::TryHexToColor(bad, out)) << bad;
        EXPECT_EQ(ColorToolbox::HexToColor(bad), Platform::Color::White()) << bad;
    }
    EXPECT_EQ(ColorToolbox::WithAlpha(Platform::Color(1, 1, 1, 1), 0.5f).a, 0.5f);
}

TEST(WorkingListManager, ListsAreReusedEmpty) {
    WorkingListManager<int> manager;
    auto& first = manager.GetList();
    first.push_back(3);
    auto& second = manager.GetList();
    EXPECT_NE(&first, &second);
    EXPECT_GE(second.capacity(), WorkingListManager<int>::START_CAPACITY);
    manager.ReturnList(first);
    auto& again = manager.GetList();
    // The same list object comes back after its return, emptied of the 3, while the second list is
    // still lent out.
    EXPECT_EQ(&again, &first);
    EXPECT_TRUE(again.empty());
    std::vector<int> stranger{1};
    // A list the manager did not lend out is left untouched, and the count of lists in use stays
    // at 2.
    manager.ReturnList(stranger);
    EXPECT_EQ(stranger.size(), 1u);
    EXPECT_EQ(manager.InUseCount(), 2u);
    manager.ReturnAllLists();
    EXPECT_EQ(manager.InUseCount(), 0u);

    WorkingListManager<int> four(4);
    EXPECT_EQ(four.ListCount(), 4u);
}

TEST(SortDictionaryJsonConverter, WritesKeysInOrder) {
    // Both this map and ordered_json keep insertion order, so the sorted result can come only from
    // the converter.
    tsl::ordered_map<std::string, std::vector<int>> columns;
    columns["zeta"] = {1};
    columns["alpha"] = {2};
    auto json = SortDictionaryJsonConverter::Write<nlohmann::ordered_json>(columns);
    EXPECT_EQ(json.dump(), R"({"alpha":[2],"zeta":[1]})");
}

TEST(Logger, EveryLevelReachesTheEngineLogWithTheModelPrefix) {
    QOVATest::LogCapture log;
    auto& logger = QOVA::Model::Logger::Instance();
    logger.Log("message");
    logger.LogWarning("warning");
    logger.LogError("error");
    // Fatal on mismatch, because the loop below indexes the captured lines.
    ASSERT_EQ(log.Lines().size(), 3u);
    const std::vector<std::pair<Platform::LogLevel, std::string>> expected = {
        {Platform::LogLevel::Message, "MODEL: message"},
        {Platform::LogLevel::Warning, "MODEL: warning"},
        {Platform::LogLevel::Error, "MODEL: error"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Lines()[i].level, expected[i].first);
        EXPECT_EQ(log.Lines()[i].text, expected[i].second);
    }
}

TEST(GameTime, ReadsTheSystemClock) {
    Platform::Clock::SetSource({}); // every test's known calendar put aside
    auto before = std::chrono::system_clock::now();
    auto now = QOVA::Model::GameTime::UtcNow();
    // The reading must lie between two direct readings of the system clock, which needs no
    // tolerance.
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::chrono::system_clock::now());
}
