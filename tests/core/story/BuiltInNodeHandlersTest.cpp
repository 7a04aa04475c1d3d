/*
 * Runs the built-in node kinds, from arithmetic to playlists and groups, inside small stories and
 * checks what comes out. Pull wires a data node to a probe in the flow and returns the value the
 * probe read, while Follow runs one flow node and returns the waiting node reached next. Tests
 * that need several steps build their own nodes and push the story on through the harness's
 * waiting context. Playlist memory and the random generator are shared between stories, so tests
 * that depend on their state clear or reseed them first.
 */
#include <limits>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/story/LogicNodeHandler.h"
#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"

using namespace StoryTest;
using OrvaData::StoryContext;

namespace {

constexpr int64_t Max64 = std::numeric_limits<int64_t>::max();
constexpr int64_t Min64 = std::numeric_limits<int64_t>::min();

// Runs a story whose one flow node pulls the output of a data node, and answers what it received.
Json Pull(const Json& dataNode, const std::string& output, const std::string& type, StoryHarness& h) {
    Json received;
    h.manager.RegisterNodeHandler("probe", [&](StoryContext& context) {
        const Json* value = context.GetValueFromCurrentNodeOrInputs("x", false);
        received = value != nullptr ? *value : Json("<none>");
        context.GoToDefaultOutput();
    });
    // The flow goes from start through P to end; D is not on that path. It is evaluated only
    // because P's input x is wired to it and the probe asks for that input.
    Json nodes = {
        {"start", StartNode("P")},
        {"P", Node("probe", {}, {{"in", FlowIn()}, {"x", Wire(type, "D", output)}}, {{"default", Flow("end")}})},
        {"D", dataNode},
        {"end", EndNode()},
    };
    h.Run("Pull", Story(nodes));
    return received;
}

// Uses a new harness for each pull, for tests that need the value alone and not the log or the
// endings.
Json Pull(const Json& dataNode, const std::string& output, const std::string& type) {
    StoryHarness h;
    return Pull(dataNode, output, type, h);
}

// Runs a flow node and answers the node the flow reached next.
std::string Follow(const Json& flowNode, const Json& targets) {
    // Each target becomes a "wait" node, which holds the flow and is recorded in waitingOn, so the
    // last entry is where the flow went. Target names must differ from "start" and "N", or they
    // would overwrite those nodes.
    StoryHarness h;
    Json nodes = {{"start", StartNode("N")}, {"N", flowNode}};
    for (const auto& target : targets) {
        nodes[target.get<std::string>()] = Node("wait", {}, {{"in", FlowIn()}});
    }
    h.Run("Follow", Story(nodes));
    return h.waitingOn.empty() ? "<none>" : h.waitingOn.back();
}

} // namespace

TEST(BuiltInNodeHandlers, IntegerArithmeticWrapsAndDividesTowardZero) {
    struct Case {
        const char* kind;
        int64_t a, b;
        int64_t expected;
    };
    // Results past 64 bits keep their low 64 bits: Max64 times 2 is 2^64 - 2, which reads as -2,
    // and 2^62 times 4 is 2^64, which reads as 0. Quotients drop the fraction, so -7 / 2 gives -3
    // and not -4. Two divisions have no ordinary result: by zero gives 0, and Min64 by -1 gives
    // Min64 again.
    const Case cases[] = {
        {"int_add", 2, 3, 5},
        {"int_add", Max64, 1, Min64},
        {"int_subtract", Min64, 1, Max64},
        {"int_multiply", Max64, 2, -2},
        {"int_multiply", int64_t{1} << 62, 4, 0},
        {"int_divide", -7, 2, -3},
        {"int_divide", 7, -2, -3},
        {"int_divide", 5, 0, 0},
        {"int_divide", Min64, -1, Min64},
    };
    for (const Case& c : cases) {
        // Both operands are in the trace because several cases share one kind.
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.a) + " " + std::to_string(c.b));
        Json node = Node(c.kind, {{"a", c.a}, {"b", c.b}}, {}, {{"result", Out("integer")}});
        EXPECT_EQ(Pull(node, "result", "integer"), c.expected);
    }
}

TEST(BuiltInNodeHandlers, IntegerComparisonsAndAbsoluteValue) {
    struct Case {
        const char* kind;
        int64_t a, b;
        bool expected;
    };
    // Equal operands are what separate the strict kinds from the others: 4 and 4 fail
    // int_greater_than but pass int_greater_than_equal_to.
    const Case cases[] = {
        {"int_equal", 4, 4, true},
        {"int_equal", 4, 5, false},
        {"int_greater_than", 5, 4, true},
        {"int_greater_than", 4, 4, false},
        {"int_greater_than_equal_to", 4, 4, true},
        {"int_less_than", -1, 0, true},
        {"int_less_than_equal_to", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(Pull(Node(c.kind, {{"a", c.a}, {"b", c.b}}, {}, {{"out", Out("bool")}}), "out", "bool"), c.expected);
    }
    // Taken as 32-bit first: the low half of 2^32 - 5 is -5, and the 32-bit minimum has no negative twin.
    const std::pair<int64_t, int64_t> abs[] = {{-5, 5}, {(int64_t{1} << 32) - 5, 5}, {-2147483648LL, 2147483648LL}};
    for (auto [in, expected] : abs) {
        EXPECT_EQ(Pull(Node("int_abs", {{"in", in}}, {}, {{"out", Out("integer")}}), "out", "integer"), expected);
    }
}

TEST(BuiltInNodeHandlers, RandomIntegerIncludesBothEnds) {
    // With min equal to max, only one answer is possible; an exclusive upper end would leave
    // nothing to draw.
    EXPECT_EQ(Pull(Node("randomNumberInteger", {{"min", 4}, {"max", 4}}, {}, {{"number", Out("integer")}}), "number",
                   "integer"),
              4);
    std::set<int64_t> seen;
    // Stops as soon as all three values have been seen. With even draws, the chance that one is
    // still missing after 200 is about 3 times (2/3)^200, so a failure here points at the range
    // and not at bad luck.
    for (int i = 0; i < 200 && seen.size() < 3; ++i) {
        seen.insert(Pull(Node("randomNumberInteger", {{"min", 1}, {"max", 3}}, {}, {{"number", Out("integer")}}),
                         "number", "integer")
                        .get<int64_t>());
    }
    // Comparing the whole set also catches a value outside 1 to 3.
    EXPECT_EQ(seen, (std::set<int64_t>{1, 2, 3}));
}

// The generator is seeded the same way twice, drawn from directly the first time and through the
// node the second. If the node reseeded, or took another number first, the two results would part.
TEST(BuiltInNodeHandlers, RandomIntegerDrawsFromTheSharedGeneratorWithoutReseeding) {
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    // Range leaves out its upper end while the node includes its max, hence 1000001 against
    // 1000000. The wide range makes an accidental match unlikely.
    int32_t expected = VXToolbox::RandomGenerator::Shared().Range(10, 1000001);
    VXToolbox::RandomToolbox::ResetSeed(1234, 0);
    Json drawn = Pull(Node("randomNumberInteger", {{"min", 10}, {"max", 1000000}}, {}, {{"number", Out("integer")}}),
                      "number", "integer");
    EXPECT_EQ(drawn, expected);
}

TEST(BuiltInNodeHandlers, BoolStringAndConstantKinds) {
    EXPECT_EQ(Pull(Node("boolInvert", {{"in", true}}, {}, {{"out", Out("bool")}}), "out", "bool"), false);
    EXPECT_EQ(Pull(Node("bool_and", {{"a", true}, {"b", false}}, {}, {{"out", Out("bool")}}), "out", "bool"), false);
    EXPECT_EQ(Pull(Node("bool_or", {{"a", true}, {"b", false}}, {}, {{"out", Out("bool")}}), "out", "bool"), true);
    // This node declares no outputs, nor do the string kinds below, and the value still arrives.
    // boolInvert at the end behaves differently: without a declared output its result is not
    // stored.
    EXPECT_EQ(Pull(Node("bool_equal", {{"a", false}, {"b", false}}, {}), "out", "bool"), true);
    EXPECT_EQ(Pull(Node("stringJoin", {{"a", "ab"}, {"separator", ","}, {"b", "cd"}}), "out", "string"), "ab,cd");
    // An empty separator joins the two parts directly.
    EXPECT_EQ(Pull(Node("stringJoin", {{"a", "ab"}, {"separator", ""}, {"b", "cd"}}), "out", "string"), "abcd");
    // The comparison is case sensitive.
    EXPECT_EQ(Pull(Node("stringCompare", {{"a", "Ab"}, {"b", "ab"}}), "match", "bool"), false);
    EXPECT_EQ(Pull(Node("stringCompare", {{"a", "ab"}, {"b", "ab"}}), "match", "bool"), true);
    EXPECT_EQ(Pull(Node("isValidString", {{"string", ""}}), "valid", "bool"), false);
    EXPECT_EQ(Pull(Node("isValidString", {{"string", "x"}}), "valid", "bool"), true);
    EXPECT_EQ(Pull(Node("makeNumber", {{"value", 2.5}}, {}, {{"value", Out("number")}}), "value", "number"), 2.5);
    EXPECT_EQ(Pull(Node("makeString", {{"value", "hey"}}, {}, {{"value", Out("string")}}), "value", "string"), "hey");

    // A declared output that the node lacks is simply not stored; the node still hands back.
    StoryHarness h;
    // Takes a harness of its own so that the endings can be checked: the probe finds no value, yet
    // the story runs on to its end.
    EXPECT_EQ(Pull(Node("boolInvert", {{"in", true}}), "out", "bool", h), "<none>");
    EXPECT_EQ(h.endings, 1);
}

TEST(BuiltInNodeHandlers, SwitchesFollowTheNamedOutputOrDefault) {
    Json outs = {{"1", Flow("one")}, {"2", Flow("two")}, {"default", Flow("other")}};
    Json targets = {"one", "two", "other"};
    // The value is turned into text and used as an output's name, so 2 follows the output called
    // "2". For 5 there is no such output, and "default" is taken.
    EXPECT_EQ(Follow(Node("intToOutput", {{"value", 2}}, {{"in", FlowIn()}}, outs), targets), "two");
    EXPECT_EQ(Follow(Node("intToOutput", {{"value", 5}}, {{"in", FlowIn()}}, outs), targets), "other");
    // Taken as 32-bit: 2^32 + 1 names output "1".
    EXPECT_EQ(Follow(Node("intToOutput", {{"value", (int64_t{1} << 32) + 1}}, {{"in", FlowIn()}}, outs), targets),
              "one");
    Json named = {{"yes", Flow("one")}, {"default", Flow("other")}};
    EXPECT_EQ(Follow(Node("stringToOutput", {{"value", "yes"}}, {{"in", FlowIn()}}, named), targets), "one");
    // Output names are matched with case, so "Yes" misses "yes" and goes to "default".
    EXPECT_EQ(Follow(Node("stringToOutput", {{"value", "Yes"}}, {{"in", FlowIn()}}, named), targets), "other");
    // A branch needs no "default", since its two outputs cover both values.
    Json branch = {{"true", Flow("one")}, {"false", Flow("two")}};
    EXPECT_EQ(Follow(Node("branch", {{"value", false}}, {{"in", FlowIn()}}, branch), targets), "two");
    // The node's own "default" leads to "one", but the flow lands on "two": the nodeId value
    // decides and the wired output is not followed.
    EXPECT_EQ(Follow(Node("jumpToNode", {{"nodeId", "two"}}, {{"in", FlowIn()}}, {{"default", Flow("one")}}), targets),
              "two");
}

TEST(BuiltInNodeHandlers, SetVariableAssignsSameKindsOnly) {
    struct Case {
        const char* name;
        Json held;
        Json in;
        Json expected;
        const char* error; // empty when none
    };
    // An update is accepted only when the new value has the kind of the held one, so the integer 5
    // does not replace 1.5. For a reference, the input is the name of another variable whose
    // reference is copied: "other" holds 42, so v ends with 42, while "nobody" names no variable
    // and leaves v alone.
    const Case cases[] = {
        {"integer", 1, 5, 5, ""},
        {"number held, integer given", 1.5, 5, 1.5,
         "Story Error (Set) - Node S / (setVariable) - Tried to update variable v with a value of type Integer. The "
         "variable was not updated."},
        {"string", "a", "b", "b", ""},
        {"bool into string", "a", true, "a", "with a value of type Boolean"},
        {"reference from variable", {{"_ref", "null"}}, "other", {{"_ref", "42"}}, ""},
        {"reference from nothing",
         {{"_ref", "null"}},
         "nobody",
         {{"_ref", "null"}},
         "Tried to update reference variable v with an incorrect reference value (nobody). The variable was not "
         "updated."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryHarness h;
        Json nodes = {
            {"start", StartNode("S")},
            {"S", Node("setVariable", {{"variable", "v"}, {"in", c.in}}, {{"in", FlowIn()}}, {{"default", Flow("W")}})},
            {"W", Node("wait", {}, {{"in", FlowIn()}})},
        };
        // v is declared as "any" in each case, so the kind that counts comes from the value it
        // holds. "other" is there for the reference case.
        Json variables = {{"v", {{"type", "any"}, {"value", c.held}}},
                          {"other", {{"type", "character"}, {"value", {{"_ref", "42"}}}}}};
        auto context = h.Run("Set", Story(nodes, variables));
        EXPECT_EQ(*context->GetVariableValue("v"), c.expected);
        EXPECT_EQ(h.waitingOn, std::vector<std::string>{"W"}); // "default" is followed after an error too
        // An empty text stands for no error at all, so the error log has to be empty; otherwise it
        // is enough that the log contains the given part.
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(h.log.Texts(Platform::LogLevel::Error).empty());
        } else {
            EXPECT_TRUE(h.log.Contains(c.error));
        }
    }
}

// Both kinds are pulled as data nodes here. The lookup of the variable fails, the node does not
// hand back, and so the flow never gets to the end node.
TEST(BuiltInNodeHandlers, UnknownVariableStallsTheStory) {
    for (const char* kind : {"setVariable", "getVariable"}) {
        SCOPED_TRACE(kind);
        StoryHarness h;
        Json pulled = Pull(Node(kind, {{"variable", "nope"}, {"in", 1}}, {}, {{"out", Out("integer")}}), "out",
                           "integer", h);
        EXPECT_TRUE(h.log.Contains("Story does not have a variable named nope"));
        EXPECT_EQ(h.endings, 0);
    }
}

TEST(BuiltInNodeHandlers, PlaylistPlaysEveryOutputOncePerCycle) {
    // The memory outlives a single story, so picks left by an earlier test could shift the first
    // cycle.
    OrvaData::LogicNodeHandler::PlaylistMemory().clear();
    StoryHarness h;
    // Each waiting node leads back to the list, so one step forward from any of them causes the
    // next draw.
    Json nodes = {
        {"start", StartNode("list")},
        {"list", Node("playlist", {}, {{"in", FlowIn()}}, {{"x", Flow("x")}, {"y", Flow("y")}, {"z", Flow("z")}})},
        {"x", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
        {"y", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
        {"z", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
    };
    auto context = h.Run("Songs", Story(nodes));
    // Run already makes the first draw; eleven steps more give twelve plays, four full cycles of
    // three.
    for (int i = 0; i < 11; ++i) {
        h.waiting->GoToDefaultOutput();
    }
    ASSERT_EQ(h.waitingOn.size(), 12u);
    for (size_t cycle = 0; cycle < 4; ++cycle) {
        // Each slice of three, entries 0 to 2, 3 to 5 and so on, must hold all three outputs. The
        // order within a cycle is left open.
        std::set<std::string> played(h.waitingOn.begin() + cycle * 3, h.waitingOn.begin() + cycle * 3 + 3);
        EXPECT_EQ(played, (std::set<std::string>{"x", "y", "z"})) << "cycle " << cycle;
    }
    // The memory is per story name and node id, shared by every manager for the whole run.
    EXPECT_EQ(OrvaData::LogicNodeHandler::PlaylistMemory().count("Songs.list"), 1u);
    StoryHarness other;
    other.Run("Songs", Story(nodes));
    // The first story stopped after whole cycles, so the second one's first pick opens a new cycle
    // and is the only entry remembered.
    EXPECT_EQ(OrvaData::LogicNodeHandler::PlaylistMemory()["Songs.list"].size(), 1u);
}

TEST(BuiltInNodeHandlers, PlaylistLanguageFilter) {
    using QOVA::Model::GameLanguage;
    // Among these outputs English plays "a" and "b" and leaves out "locA", while the other two
    // languages play only "locA".
    struct Case {
        GameLanguage language;
        std::set<std::string> expected;
    };
    const Case cases[] = {
        {GameLanguage::English, {"a", "b"}}, {GameLanguage::French, {"locA"}}, {GameLanguage::German, {"locA"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Every case uses the same story name and node id, and so the same memory entry; without
        // clearing, one language's picks would carry over to the next.
        OrvaData::LogicNodeHandler::PlaylistMemory().clear();
        StoryHarness h;
        // Installed before Run, because Run already draws the first output.
        h.manager.LogicNodeHandler()->SetPlaylistItemFilterCallback(
            OrvaData::LogicNodeHandler::LanguageFilter(c.language));
        Json nodes = {
            {"start", StartNode("list")},
            {"list",
             Node("playlist", {}, {{"in", FlowIn()}}, {{"a", Flow("a")}, {"locA", Flow("locA")}, {"b", Flow("b")}})},
            {"a", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
            {"b", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
            {"locA", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
        };
        h.Run("Lang", Story(nodes));
        // Ten arrivals in all, enough for every accepted output to come up and for a wrongly
        // accepted one to show.
        for (int i = 0; i < 9; ++i) {
            h.waiting->GoToDefaultOutput();
        }
        EXPECT_EQ(std::set<std::string>(h.waitingOn.begin(), h.waitingOn.end()), c.expected);
    }

    // A filter that accepts nothing leaves every output in the draw.
    OrvaData::LogicNodeHandler::PlaylistMemory().clear();
    StoryHarness h;
    // Rejects both outputs, which would leave nothing to play if the filter were applied strictly.
    h.manager.LogicNodeHandler()->SetPlaylistItemFilterCallback([](const std::string&) { return false; });
    Json nodes = {
        {"start", StartNode("list")},
        {"list", Node("playlist", {}, {{"in", FlowIn()}}, {{"a", Flow("a")}, {"b", Flow("b")}})},
        {"a", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
        {"b", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("list")}})},
    };
    h.Run("None", Story(nodes));
    // Two arrivals make one full cycle of the two outputs, so both have to appear, whatever the
    // order.
    h.waiting->GoToDefaultOutput();
    EXPECT_EQ(std::set<std::string>(h.waitingOn.begin(), h.waitingOn.end()), (std::set<std::string>{"a", "b"}));
}

TEST(BuiltInNodeHandlers, PlaylistWithoutOutputsStalls) {
    StoryHarness h;
    // The list node is given no outputs, so there is nothing to draw and the only trace is the
    // error message.
    Json nodes = {{"start", StartNode("list")}, {"list", Node("playlist", {}, {{"in", FlowIn()}})}};
    h.Run("Empty", Story(nodes));
    EXPECT_TRUE(
        h.log.Contains("Story Error (Empty) - Node list / (playlist) - Trying to use a playlist with no outputs."));
}

TEST(BuiltInNodeHandlers, GroupPassesInputsInAndOutputsOutAndRewiresItsEnd) {
    StoryHarness h;
    Json captured;
    // Keeps the whole set of inputs as the probe sees them, so that both values leaving the group
    // can be checked at once.
    h.manager.RegisterNodeHandler("probe", [&](StoryContext& context) {
        captured = context.StackInputData();
        context.GoToDefaultOutput();
    });
    // The flow runs start, G, bodyStart, bodyEnd, after, end. "add" is not on it and is evaluated
    // when bodyEnd needs "total": the group's seed 20 comes in through bodyStart, 1 is added, and
    // 21 leaves through G's "total".
    Json nodes = {
        {"start", StartNode("G")},
        {"G", Node("group", {}, {{"in", FlowIn()}, {"seed", Const("integer", 20)}},
                   {{"default", Flow("bodyStart")}, {"total", Out("integer")}, {"who", Out("reference")}})},
        {"bodyStart", Node("start", {}, {}, {{"default", Flow("bodyEnd")}, {"seed", Out("integer")}})},
        {"add",
         Node("int_add", {{"b", 1}}, {{"a", Wire("integer", "bodyStart", "seed")}}, {{"result", Out("integer")}})},
        {"bodyEnd", Node("end", {},
                         {{"in", FlowIn()},
                          {"total", Wire("integer", "add", "result")},
                          {"who", Const("character", {{"_ref", "7"}})}},
                         {{"default", Out("flow")}})},
        {"after",
         Node("probe", {},
              {{"in", FlowIn()}, {"total", Wire("integer", "G", "total")}, {"who", Wire("reference", "G", "who")}},
              {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    Json document = Story(nodes);
    // Set on the finished document because they belong to the node itself, beside its values,
    // inputs and outputs. exitNode says where the flow goes after the group, and the group mark
    // tells bodyEnd apart from an end of the whole story.
    document["nodes"]["G"]["exitNode"] = "after";
    document["nodes"]["bodyEnd"]["group"] = true;
    auto context = h.Run("Group", document);

    EXPECT_EQ(captured["total"], 21); // the body read the group's input through its own start node
    EXPECT_EQ(captured["who"], (Json{{"_ref", "7"}}));
    // The results are also stored on G itself, which is where nodes after the group are wired to
    // read them.
    EXPECT_EQ(StoryHarness::Output(*context, "G", "total", "integer"), 21);
    EXPECT_EQ(StoryHarness::Output(*context, "G", "who", "reference"), (Json{{"_ref", "7"}}));
    // bodyEnd was written with a "default" output that has no target; the run filled in G's
    // exitNode.
    EXPECT_EQ(context->GetNodeDataForID("bodyEnd")->at("outputs").at("default").at("targetNode"), "after");
    // Whatever was stacked on entering the group has to be gone once it is left.
    EXPECT_TRUE(context->FunctionIdStack().empty());
    // One ending, not two: bodyEnd closes the group without ending the story.
    EXPECT_EQ(h.endings, 1);
}
