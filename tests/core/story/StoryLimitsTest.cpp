/*
 * Checks where the JSON loader and the interpreter bound their work: deep nesting, repeated keys,
 * data nodes that are shared or wired in a circle, and a cached story that plays itself. A refusal
 * has to show as a logged error and a story that fails to load or stalls, not as an endless loop
 * or an overflowing stack. Some tests call TryParse directly, and the others play a story through
 * StoryHarness, where loaded text arrives on a drain.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/story/StoryContext.h"

using namespace StoryTest;
using OrvaData::StoryContext;

namespace {

// A story whose "probe" node holds `depth` nested arrays under "obj".
std::string NestedStoryText(int depth) {
    // Three objects are still open where the arrays begin: the root, "nodes" and "deep". The
    // closing braces match them, so the whole text is depth + 3 levels deep. depth must be at
    // least 1, or "obj" would have no value.
    std::string text = R"({"startNode":"start","variables":{},"nodes":{"start":{"defKey":"start"},"deep":{"obj":)";
    text += std::string(depth, '[') + std::string(depth, ']') + "}}}";
    return text;
}

} // namespace

TEST(StoryLimits, NestingPastTheTreeCapIsRefused) {
    struct Case {
        int depth;
        bool loads;
    };
    // With the three outer objects these come to 203, 303 and 100003 levels, against a limit of
    // 256. The last is deep enough to trouble a parser that recursed all the way before it
    // checked.
    for (const Case& c : {Case{200, true}, Case{300, false}, Case{100000, false}}) {
        SCOPED_TRACE(c.depth);
        QOVATest::LogCapture log;
        Json root;
        EXPECT_EQ(OrvaData::JSONAssetLoader::TryParse(NestedStoryText(c.depth), "Deep", root), c.loads);
        EXPECT_EQ(log.Contains("nesting deeper than 256 levels"), !c.loads);
        // A refused text must leave root null, with no partly built tree for the caller to use by
        // mistake.
        EXPECT_EQ(root.is_null(), !c.loads);
    }
    // Through the loader too: the story fails to load with a story error instead of overflowing.
    StoryHarness h;
    h.fixtures.AddText("Deep", NestedStoryText(50000));
    auto context = h.manager.LoadRootStory("Deep");
    // Attached after the load call and before the drain that delivers the result.
    context->onStoryLoaded = [&](StoryContext&, bool success) { h.loaded.push_back(success); };
    StoryFixtures::Drain();
    EXPECT_EQ(h.loaded, std::vector<bool>{false});
    EXPECT_TRUE(h.log.Contains("Failed to parse JSON text asset Deep: nesting deeper than 256 levels"));
}

// For 3 members the text is k0, k1, k2 and then k1 again. The result has three members, k1 stays
// second and its value is "again". The longer object has to follow the same rule.
TEST(StoryLimits, DuplicateKeysKeepTheFirstPlaceAndTheLastValue) {
    for (int members : {3, 40}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        for (int i = 0; i < members; ++i) {
            // The trailing comma is valid here because the repeated k1 always follows the loop.
            text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        }
        text += "\"k1\":\"again\"}";
        Json root;
        ASSERT_TRUE(OrvaData::JSONAssetLoader::TryParse(text, "Dup", root));
        ASSERT_EQ(root.size(), static_cast<size_t>(members));
        EXPECT_EQ(root.begin().key(), "k0");
        EXPECT_EQ(std::next(root.begin()).key(), "k1");
        EXPECT_EQ(root["k1"], "again");
        // The last distinct key keeps its own number, so the repeat changed only k1.
        EXPECT_EQ(root["k" + std::to_string(members - 1)], members - 1);
    }
}

// Each node adds the previous node's result to itself through two wires: pulled once per pass, the
// chain runs each node once instead of doubling the work at every step.
TEST(StoryLimits, DataNodesWiredTwiceRunOncePerPass) {
    StoryHarness h;
    std::vector<Json> seen;
    h.manager.RegisterNodeHandler("probe", [&](StoryContext& context) {
        seen.push_back(context.StackInputData());
        context.GoToDefaultOutput();
    });
    // If each wire caused its own run, n0 would be run 2^39 times for x alone, and the test would
    // not finish in any useful time.
    constexpr int Chain = 40;
    Json nodes = {{"start", StartNode("P")}, {"end", EndNode()}};
    // The chain starts from 1 + 0 = 1, and each later node doubles the result before it.
    nodes["n0"] = Node("int_add", {{"a", 1}, {"b", 0}}, {}, {{"result", Out("integer")}});
    for (int i = 1; i < Chain; ++i) {
        std::string previous = "n" + std::to_string(i - 1);
        nodes["n" + std::to_string(i)] = Node(
            "int_add", {}, {{"a", Wire("integer", previous, "result")}, {"b", Wire("integer", previous, "result")}},
            {{"result", Out("integer")}});
    }
    // y goes straight to n0, which the chain needs as well, so n0 is reached by two routes and
    // must still run once.
    nodes["P"] = Node("probe", {},
                      {{"in", FlowIn()},
                       {"x", Wire("integer", "n" + std::to_string(Chain - 1), "result")},
                       {"y", Wire("integer", "n0", "result")}},
                      {{"default", Flow("end")}});
    auto context = h.Load("Chain", Story(nodes));
    int handled = 0;
    context->onNodeEnter = [&](StoryContext&) { ++handled; };
    context->Start();
    StoryFixtures::Drain();
    ASSERT_EQ(seen.size(), 1u);
    // 39 doublings of 1 give 2^39. The shift is done in 64 bits because that does not fit a 32-bit
    // int.
    EXPECT_EQ(seen[0]["x"], int64_t{1} << (Chain - 1));
    EXPECT_EQ(seen[0]["y"], 1);
    EXPECT_EQ(handled, Chain + 3); // start, the chain, the probe, end
    EXPECT_EQ(h.endings, 1);
}

// P needs A, A needs B, and B needs A again. The circle has to be noticed while inputs are being
// pulled, and the error names A, the node that is met a second time.
TEST(StoryLimits, DataNodesWiredInACircleStallWithAStoryError) {
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("P")},
        {"P", Node("wait", {}, {{"in", FlowIn()}, {"x", Wire("integer", "A", "result")}})},
        {"A", Node("int_add", {}, {{"a", Wire("integer", "B", "result")}}, {{"result", Out("integer")}})},
        {"B", Node("int_add", {}, {{"a", Wire("integer", "A", "result")}}, {{"result", Out("integer")}})},
    };
    h.Run("Circle", Story(nodes));
    EXPECT_TRUE(h.log.Contains("Data node A depends on itself through its inputs. Story is stalled."));
}

// With createNewInstance false, "Loop" is kept as one context. Its own playStory node would
// restart the context that is still running it, round and round, so the request is refused and the
// child stalls on "again".
TEST(StoryLimits, ACachedStoryPlayingItselfIsRefused) {
    StoryHarness h;
    auto playSelf = Node("playStory", {{"storyName", "Loop"}, {"createNewInstance", false}}, {{"in", FlowIn()}},
                         {{"default", Flow("end")}});
    // Counted at C, the first node after start, so a second start of Loop would show up here as 2.
    int starts = 0;
    h.manager.RegisterNodeHandler("count", [&](StoryContext& context) {
        ++starts;
        context.GoToDefaultOutput();
    });
    h.fixtures.Add("Loop", Story({{"start", StartNode("C")},
                                  {"C", Node("count", {}, {{"in", FlowIn()}}, {{"default", Flow("again")}})},
                                  {"again", playSelf},
                                  {"end", EndNode()}}));
    auto root = h.Run("Root", Story({{"start", StartNode("play")},
                                     {"play", Node("playStory", {{"storyName", "Loop"}, {"createNewInstance", false}},
                                                   {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                                     {"end", EndNode()}}));
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(h.log.Contains("Story Error (Loop) - Node again / (playStory) - Story Loop is already playing"));
    EXPECT_EQ(h.manager.ContextStack().size(), 2u); // the root and the stalled child, nothing more
}
