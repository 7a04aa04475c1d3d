/*
 * The random helpers are checked here at three levels: the seeded generator, the static toolbox
 * that shares one generator, and the shuffles, picks and weighted groups that draw from it. A
 * deterministic draw raises an event count and gives the first value of a generator seeded with
 * base seed plus count, so a replay needs just those two numbers. That state is shared by the
 * whole process, which is why tests that depend on particular draws or counts call ResetSeed
 * first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/toolbox/ArrayToolbox.h"
#include "core/toolbox/Logger.h"
#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"
#include "core/toolbox/VectorToolbox.h"
#include "core/toolbox/WeightedGroup.h"
#include "support/LogCapture.h"

using VXToolbox::ArrayToolbox;
using VXToolbox::RandomGenerator;
using VXToolbox::RandomToolbox;

namespace {
// Gives the reference value for a seed from a private generator, so that asking for it leaves the
// shared one and its event count alone.
float FirstValueOfSeed(int seed) {
    RandomGenerator fresh(seed);
    return fresh.Value();
}
} // namespace

TEST(RandomToolbox, DeterministicDrawsIgnoreOrdinaryDrawsBetween) {
    QOVATest::LogCapture log;
    EXPECT_EQ(RandomToolbox::ResetSeed(1000, 0), 1000);
    EXPECT_TRUE(log.Contains("Reset Random Seed (1000)"));
    float first = RandomToolbox::Value(true);
    for (int i = 0; i < 17; ++i) RandomToolbox::Value();
    RandomToolbox::Range(0, 100);
    float second = RandomToolbox::Value(true);
    // The count goes up before the seed is formed: after a reset to 1000 with count 0, the first
    // deterministic draw uses 1000 + 1 and the second 1000 + 2. The 18 ordinary draws between them
    // move the shared generator but not the count.
    EXPECT_EQ(first, FirstValueOfSeed(1001));
    EXPECT_EQ(second, FirstValueOfSeed(1002));
    EXPECT_NE(first, second);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 2);
    EXPECT_EQ(RandomToolbox::CurrentSeed(), 1002);
}

TEST(RandomToolbox, ResetWithoutPositiveSeedTakesTheClockAndKeepsTheCount) {
    QOVATest::LogCapture log;
    int seed = RandomToolbox::ResetSeed(-5, 3);
    EXPECT_GE(seed, 0);
    EXPECT_LE(seed, 141599999);
    EXPECT_EQ(RandomToolbox::BaseSeed(), seed);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 3);
    // A reset seeds with base plus starting count, so the next ordinary draw is the first value of
    // seed + 3, not of seed.
    EXPECT_EQ(RandomGenerator::Shared().Value(), FirstValueOfSeed(seed + 3));
    // Both figures fit hour * 6000000 + minute * 60000 + second * 1000 + millisecond: 138000000 +
    // 3540000 + 59000 + 999 = 141599999. This is also the upper bound checked above.
    EXPECT_EQ(RandomToolbox::ClockSeed(23, 59, 59, 999), 141599999);
    EXPECT_EQ(RandomToolbox::ClockSeed(1, 0, 0, 0), 6000000);
}

TEST(RandomToolbox, WritingTheSeedStateDoesNotReseed) {
    QOVATest::LogCapture log;
    RandomToolbox::ResetSeed(50, 0);
    // Copied by value before the setters run. If either setter reseeded, the shared generator
    // would part from this copy and the next two values would differ.
    RandomGenerator copy = RandomGenerator::Shared();
    RandomToolbox::SetBaseSeed(7);
    RandomToolbox::SetDeterministicEventCount(9);
    EXPECT_EQ(RandomToolbox::CurrentSeed(), 16);
    EXPECT_EQ(RandomToolbox::Value(), copy.Value());
    // Wrapping sum.
    RandomToolbox::SetBaseSeed(INT32_MAX);
    RandomToolbox::SetDeterministicEventCount(1);
    // 2147483647 + 1 has to come out as -2147483648. Signed overflow is undefined in C++, so the
    // sum cannot be a plain int addition.
    EXPECT_EQ(RandomToolbox::CurrentSeed(), INT32_MIN);
}

TEST(RandomToolbox, RangesAndChecks) {
    QOVATest::LogCapture log;
    RandomToolbox::ResetSeed(77, 0);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // An empty range gives its lower bound instead of failing. The integer upper bound is
        // otherwise exclusive, so Next(1) can give nothing but 0.
        EXPECT_EQ(RandomToolbox::Range(5, 5), 5);
        EXPECT_EQ(RandomToolbox::Next(1), 0);
        EXPECT_FALSE(RandomToolbox::ProbabilityCheck(0, 10));
        EXPECT_TRUE(RandomToolbox::ProbabilityCheck(10, 10));
        int r = RandomToolbox::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
        // Unlike the integer overload, the float range may return its upper end, hence LE here and
        // LT above.
        float f = RandomToolbox::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
        float v = RandomToolbox::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        auto p = RandomToolbox::onUnitSphere();
        ASSERT_NEAR(p.Length(), 1.0f, 1e-5f);
    }
    // All five values of [-2, 3) must turn up in 2000 draws. With the seed fixed at 77 the outcome
    // is the same on each run.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(RandomToolbox::Range(INT32_MIN, INT32_MIN + 1), INT32_MIN);
    // The width here is 4294967295, which does not fit in a 32-bit int, so computing it as max -
    // min in int would overflow.
    auto wide = RandomToolbox::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(RandomToolbox, DrawsOfASeedArePinned) {
    // Our own generator and mappings: the same seed gives these draws on every build. A change
    // here breaks every recorded replay.
    RandomGenerator g(12345);
    EXPECT_EQ(g.NextUInt(), 2127481080u);
    EXPECT_EQ(g.NextUInt(), 1035555668u);
    EXPECT_EQ(g.NextUInt(), 736530996u);
    RandomGenerator h(1001);
    EXPECT_FLOAT_EQ(h.Value(), 0.766722798f);
    // This is the second draw of h, so it pins both the step after Value and the mapping of a raw
    // draw onto 0 to 999.
    EXPECT_EQ(h.Range(0, 1000), 441);
}

TEST(RandomToolbox, MultiDrawOperationsCountOneEventPerDraw) {
    QOVATest::LogCapture log;
    RandomToolbox::ResetSeed(10, 0);
    auto v3 = RandomToolbox::Vector3(true);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 3);
    EXPECT_NEAR(v3.Length(), 1.0f, 1e-5f);
    RandomToolbox::Vector2(true);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 5);
    RandomToolbox::Vector2(false);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 5);
}

TEST(ArrayToolboxDraws, ShuffleCountsOneEventPerSwap) {
    QOVATest::LogCapture log;
    RandomToolbox::ResetSeed(1000, 0);
    std::vector<int> one{7};
    ArrayToolbox::Shuffle(one, true);
    // A shuffle makes one swap fewer than there are items: none for one item, three for four.
    // Changing the number of draws would shift the seeds of the deterministic events that follow.
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 0);
    std::vector<int> four{1, 2, 3, 4};
    ArrayToolbox::Shuffle(four, true);
    EXPECT_EQ(RandomToolbox::DeterministicEventCount(), 3);
    std::multiset<int> items(four.begin(), four.end());
    EXPECT_EQ(items, (std::multiset<int>{1, 2, 3, 4}));

    // The same reset gives the same order, and arrays shuffle like lists.
    RandomToolbox::ResetSeed(1000, 0);
    std::array<int, 4> array{1, 2, 3, 4};
    ArrayToolbox::Shuffle(array, true);
    EXPECT_EQ(std::vector<int>(array.begin(), array.end()), four);
}

TEST(ArrayToolboxDraws, GetRandomCanRemoveThePick) {
    QOVATest::LogCapture log;
    RandomToolbox::ResetSeed(3, 0);
    std::vector<int> list{10, 20, 30};
    int picked = ArrayToolbox::GetRandom(list, false, true);
    EXPECT_EQ(list.size(), 2u);
    // The three items are distinct, so a count of 0 proves that the returned item is the one
    // removed.
    EXPECT_EQ(std::count(list.begin(), list.end(), picked), 0);
    std::vector<int> empty;
    // With nothing to pick, the element type's default value comes back, 0 for int.
    EXPECT_EQ(ArrayToolbox::GetRandom(empty, false, true), 0);
    EXPECT_EQ(ArrayToolbox::GetRandom(std::array<int, 1>{9}), 9);
    // The y end is excluded, which leaves 4 as the single possible result for {4, 5}.
    EXPECT_EQ(VXToolbox::VectorToolbox::RandomBetweenXAndY(Platform::Vector2Int{4, 5}), 4);
}

TEST(WeightedGroup, ZeroWeightsAreNeverPicked) {
    QOVATest::LogCapture log;
    RandomToolbox::ResetSeed(99, 0);
    QOVA::Model::WeightedGroup<int> group(3);
    // Passing true puts off the recalculation of the total; the last call, without it, brings the
    // total up to date at 2.
    group.AddElement(10, 0, true);
    group.AddElement(20, 2, true);
    group.AddElement(30, 0);
    EXPECT_EQ(group.GetTotalWeight(), 2.0f);
    for (int i = 0; i < 500; ++i) ASSERT_EQ(group.GetRandomElement(), 20);

    QOVA::Model::WeightedGroup<int> zeros;
    zeros.AddElement(1, 0);
    zeros.AddElement(2, 0);
    // When the weights add up to 0, the group still answers, with its first element.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(zeros.GetRandomElement(), 1);
}

TEST(WeightedGroup, WeightsTotalsAndLookups) {
    QOVA::Model::WeightedGroup<int> group;
    group.AddElement(1, 1, true);
    group.AddElement(2, 3, true);
    EXPECT_EQ(group.GetTotalWeight(), 0.0f); // stale until recalculated
    group.RecalculateWeighting();
    EXPECT_EQ(group.GetTotalWeight(), 4.0f);
    group.SetWeight(2, 5);
    // SetWeight looks up the element by value, not by index, and refreshes the total itself: 1 + 5
    // = 6. An unknown element such as 9 is neither added nor counted.
    EXPECT_EQ(group.GetTotalWeight(), 6.0f);
    group.SetWeight(9, 100);
    EXPECT_EQ(group.GetTotalWeight(), 6.0f);
    EXPECT_EQ(group.GetWeight(9), 0.0f);
    group.SetAllWeights(2);
    EXPECT_EQ(group.GetWeight(1), 2.0f);
    EXPECT_EQ(group.GetTotalWeight(), 4.0f);
    group.Clear();
    EXPECT_FALSE(group.HasElements());
    EXPECT_EQ(group.GetTotalWeight(), 0.0f);
}

TEST(WeightedGroup, EmptyGroupLogsThroughTheModelLogger) {
    QOVATest::ModelLines log;
    QOVA::Model::WeightedGroup<int> group;
    EXPECT_EQ(group.GetRandomElement(), 0);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"No elements in WeightedGroup!"}));
}

TEST(WeightedGroup, ADrawOnABoundaryGoesToTheEarlierElement) {
    // A total of 1 over weights 1 and 1 (the last addition not recalculated): every draw in
    // [0, 1], 1.0 included, lies on or below the first sum.
    QOVATest::LogCapture log;
    QOVA::Model::WeightedGroup<int> group;
    group.AddElement(1, 1);
    group.AddElement(2, 1, true);
    RandomToolbox::ResetSeed(5, 0);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(group.GetRandomElement(), 1);
}
