/*
 * Plays small stories, built as JSON node maps, through the interpreter and checks the order in
 * which nodes run, the inputs they receive and the exact text of story errors. Flow nodes carry
 * control from one output to the next, while data nodes run when a flow node's inputs are wired to
 * them. StoryHarness supplies the manager, the captured log and the count of endings. Tests that
 * need callbacks in place use Load, attach them and then call Start; the others use Run, which
 * also starts the story. A handler must move the story on itself, or the story stays on that node.
 */
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/story/StoryContext.h"

using namespace StoryTest;
using OrvaData::StoryContext;

namespace {

// A data node with no inputs. A wire to it has to name both the output "value" and the type
// "integer", since the lookup is by output and type together.
Json MakeInt(int64_t value) { return Node("makeInteger", {{"value", value}}, {}, {{"value", Out("integer")}}); }

// A flow node of the game's own kind that records the inputs it received.
struct Probe {
    // One entry for each pass through a probe, held by value, so earlier entries can still be
    // compared after later nodes have run.
    std::vector<Json> seen;
    // The handler captures this Probe's address, so the Probe must stay alive and in place for as
    // long as the manager may run a probe node.
    void Install(OrvaData::StoryManager& manager) {
        manager.RegisterNodeHandler("probe", [this](StoryContext& context) {
            seen.push_back(context.StackInputData());
            // Recording comes first, because following the output makes another node current and
            // may run the rest of the story before it returns.
            context.GoToDefaultOutput();
        });
    }
};

} // namespace

// F's wires are taken from z back to x. B is therefore reached first, and A is reached last and
// has to wait for its own supplier C.
TEST(StoryInterpreter, PullsDataNodesLastFirstAndEvaluatesEachOncePerPass) {
    StoryHarness h;
    Probe probe;
    probe.Install(h.manager);
    Json nodes = {
        {"start", StartNode("F")},
        {"F", Node("probe", {},
                   {{"in", FlowIn()},
                    {"x", Wire("integer", "A", "result")},
                    {"y", Wire("integer", "B", "value")},
                    {"z", Wire("integer", "B", "value")}},
                   {{"default", Flow("end")}})},
        {"A", Node("int_add", {{"b", 1}}, {{"a", Wire("integer", "C", "value")}}, {{"result", Out("integer")}})},
        {"B", MakeInt(3)},
        {"C", MakeInt(2)},
        {"end", EndNode()},
    };
    std::vector<std::string> entered;
    auto context = h.Load("Pull", Story(nodes));
    // Attached between Load and Start so that the start node is recorded too.
    context->onNodeEnter = [&](StoryContext& c) { entered.push_back(c.CurrentNode().ID()); };
    context->Start();

    // B is wired twice but handled once; A's supplier C runs before A.
    EXPECT_EQ(entered, (std::vector<std::string>{"start", "B", "C", "A", "F", "end"}));
    // ASSERT rather than EXPECT, because the checks below index the first entry and must not run
    // on an empty vector.
    ASSERT_EQ(probe.seen.size(), 1u);
    // C gives 2 and A adds its own property b of 1, so x is 3. y and z both read the single stored
    // output of B.
    EXPECT_EQ(probe.seen[0]["x"], 3);
    EXPECT_EQ(probe.seen[0]["y"], 3);
    EXPECT_EQ(probe.seen[0]["z"], 3);
    EXPECT_EQ(h.endings, 1);
    EXPECT_TRUE(h.log.Contains("Pull story has finished"));
}

// One getVariable node feeds both probes. Its result may be reused within a pass but not across
// passes: if the value pulled for P1 were kept, P2 would see 1 instead of 7.
TEST(StoryInterpreter, DataNodeWhoseInputChangedGivesTheNewResult) {
    StoryHarness h;
    Probe probe;
    probe.Install(h.manager);
    Json nodes = {
        {"start", StartNode("set1")},
        {"set1", Node("setVariable", {{"variable", "n"}, {"in", 1}}, {{"in", FlowIn()}}, {{"default", Flow("P1")}})},
        {"P1",
         Node("probe", {}, {{"in", FlowIn()}, {"v", Wire("integer", "get", "out")}}, {{"default", Flow("set2")}})},
        {"set2", Node("setVariable", {{"variable", "n"}, {"in", 7}}, {{"in", FlowIn()}}, {{"default", Flow("P2")}})},
        {"P2", Node("probe", {}, {{"in", FlowIn()}, {"v", Wire("integer", "get", "out")}}, {{"default", Flow("end")}})},
        {"get", Node("getVariable", {{"variable", "n"}}, {}, {{"out", Out("integer")}})},
        {"end", EndNode()},
    };
    // The second argument of Story is the variable table. n starts at 0, a value neither probe
    // expects, so a read that missed both writes would show up.
    h.Run("Changed", Story(nodes, {{"n", {{"type", "integer"}, {"value", 0}}}}));
    ASSERT_EQ(probe.seen.size(), 2u);
    EXPECT_EQ(probe.seen[0]["v"], 1);
    EXPECT_EQ(probe.seen[1]["v"], 7);
}

// A faulty wire costs only the input it feeds. The input is left out and an error is logged, yet F
// still runs and the story goes on to its end.
TEST(StoryInterpreter, InputWiringFaultsAreLoggedInTheStoryErrorForm) {
    StoryHarness h;
    Probe probe;
    probe.Install(h.manager);
    // W is a flow node off the path from start to F to end, so it has not been handled when F asks
    // for its output. "ghost" is an id that no node has.
    Json nodes = {
        {"start", StartNode("F")},
        {"F", Node("probe", {},
                   {{"in", FlowIn()},
                    {"asNumber", Wire("number", "I", "value")},
                    {"fromFlow", Wire("integer", "W", "out")},
                    {"fromStart", Wire("integer", "start", "x")},
                    {"missing", Wire("integer", "ghost", "value")},
                    {"constant", Const("string", "hi")},
                    {"unset", Out("number")}},
                   {{"default", Flow("end")}})},
        {"I", MakeInt(4)},
        {"W", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}, {"out", Out("integer")}})},
        {"end", EndNode()},
    };
    h.Run("Wiring", Story(nodes));
    ASSERT_EQ(probe.seen.size(), 1u);
    const Json& inputs = probe.seen[0];
    EXPECT_FALSE(inputs.contains("asNumber")); // an integer output never feeds a number input
    EXPECT_FALSE(inputs.contains("missing"));
    EXPECT_EQ(inputs["constant"], "hi");
    // An input that has a type but neither a wire nor a constant still arrives, as a value of its
    // type: here a floating-point number.
    EXPECT_TRUE(inputs["unset"].is_number_float());
    EXPECT_TRUE(
        h.log.Contains("Story Error (Wiring) - Node F / (probe) - Failed to get input data in HandleNode (I / value). "
                       "There is no output data on the target node or in the function context."));
    EXPECT_TRUE(
        h.log.Contains("Trying to get input data from a flow node that hasn't been handled already. Current node id "
                       "is F. Target node is W"));
    // The start node is exempt: a group body reads its inputs through it.
    EXPECT_FALSE(h.log.Contains("Target node is start"));
    EXPECT_TRUE(
        h.log.Contains("Story Error (Wiring) - Node F / (probe) - Failed to get input data in HandleNode (ghost). "
                       "The target node does not exist."));
    EXPECT_EQ(h.endings, 1);
}

// "plain" and "marked" each exist both as a property of R and as an input. The property wins for
// "plain", while the _isInput marker in the "marked" property sends the lookup on to the input.
TEST(StoryInterpreter, NodePropertyOverridesAnInputUnlessMarkedAsInput) {
    StoryHarness h;
    std::vector<Json> read;
    h.manager.RegisterNodeHandler("read", [&](StoryContext& context) {
        const Json* plain = context.GetValueFromCurrentNodeOrInputs("plain", true);
        const Json* marked = context.GetValueFromCurrentNodeOrInputs("marked", true);
        // A missing value is recorded as a null Json, so the list keeps two entries per run and a
        // failed lookup shows in the comparison instead of dereferencing a null pointer.
        read.push_back(plain != nullptr ? *plain : Json());
        read.push_back(marked != nullptr ? *marked : Json());
        // With false as the second argument a missing name gives null and logs nothing, which the
        // check after the run confirms.
        EXPECT_EQ(context.GetValueFromCurrentNodeOrInputs("absent", false), nullptr);
        context.GoToDefaultOutput();
    });
    Json nodes = {
        {"start", StartNode("R")},
        {"R", Node("read", {{"plain", "own"}, {"marked", {{"_isInput", true}}}},
                   {{"in", FlowIn()}, {"plain", Const("string", "wired")}, {"marked", Const("string", "wired")}},
                   {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    h.Run("Marker", Story(nodes));
    EXPECT_EQ(read, (std::vector<Json>{"own", "wired"}));
    EXPECT_FALSE(h.log.Contains("Failed to get value with name absent"));
}

// Each case puts one broken node N between start and end. The story must log the reason, stay on N
// and not count as ended, and no exception may leave the interpreter.
TEST(StoryInterpreter, UnknownKindsAndBrokenOutputsStallTheStoryWithoutThrowing) {
    // name labels the case in a failure report, node takes the place of N, and expected is a piece
    // of text that must occur in the log.
    struct Case {
        const char* name;
        Json node;
        const char* expected;
    };
    // The output cases differ in how far the lookup gets: no outputs at all, no output called
    // "default", one that is not a flow, a flow without a target, and a target id that no node
    // has. Each has its own message, so a change to the order of these checks can make a case
    // report the wrong reason.
    std::vector<Case> cases = {
        {"unknown kind", Node("teleport", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}}),
         "Story Error (Bad) - Node N / (teleport) - No handler has been set up for this node type. Story is stalled."},
        {"no outputs", Node("emptyNode", {}, {{"in", FlowIn()}}),
         "Story Error (Bad) - Node N / (emptyNode) - emptyNode cannot use output default because it has no outputs."},
        {"missing output", Node("emptyNode", {}, {{"in", FlowIn()}}, {{"other", Flow("end")}}),
         "emptyNode tried to use output default but it does not exist. Story is stalled."},
        {"value output", Node("emptyNode", {}, {{"in", FlowIn()}}, {{"default", Out("integer")}}),
         "emptyNode tried to use output default but it is not a flow output. Story is stalled."},
        {"no target", Node("emptyNode", {}, {{"in", FlowIn()}}, {{"default", Out("flow")}}),
         "emptyNode tried to use output default but it does not have a target node. Story is stalled."},
        {"missing node", Node("emptyNode", {}, {{"in", FlowIn()}}, {{"default", Flow("ghost")}}),
         "Could not follow output from node emptyNode with id ghost as it does not exist. Story is stalled."},
        {"jump to missing", Node("jumpToNode", {{"nodeId", "ghost"}}, {{"in", FlowIn()}}, {{"default", Flow("end")}}),
         "Tried to jump to node with id ghost which doesn't exist"},
        {"missing value", Node("branch", {}, {{"in", FlowIn()}}, {{"true", Flow("end")}, {"false", Flow("end")}}),
         "Story Error (Bad) - Node N / (branch) - Failed to get value with name value from current node or inputs"},
        {"not an object", Json("just text"), "No handler has been set up for this node type. Story is stalled."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case, so a message logged by an earlier case cannot satisfy a
        // later one.
        StoryHarness h;
        Json nodes = {{"start", StartNode("N")}, {"N", c.node}, {"end", EndNode()}};
        // Declared outside the macro because EXPECT_NO_THROW runs its statement in a block of its
        // own, and the context is still needed for the last check.
        std::shared_ptr<StoryContext> context;
        EXPECT_NO_THROW(context = h.Run("Bad", Story(nodes)));
        // On failure this prints the last logged line. The test for an empty log comes first
        // because back() on an empty vector is undefined.
        EXPECT_TRUE(h.log.Contains(c.expected)) << (h.log.Lines().empty() ? "" : h.log.Lines().back().text);
        EXPECT_EQ(h.endings, 0);
        // For the jump case this also shows that a failed jump does not fall back to the node's
        // default output, which leads to "end".
        EXPECT_EQ(context->CurrentNode().ID(), "N");
    }
}

// Loading and having a start node are separate matters. Only text that cannot be parsed reports a
// failed load; a document that parses but has no usable start reports success, logs an error and
// then refuses to start.
TEST(StoryInterpreter, MalformedDocumentsAreReportedAndNeverStart) {
    struct Case {
        const char* name;
        std::string text;
        // The flag that onStoryLoaded is expected to deliver for this text.
        bool loaded;
        const char* expected;
    };
    // The last two cases show that both halves are needed: a "startNode" id that leads to a node
    // of kind "start". An id leading to an emptyNode is refused, and so is a start node that no id
    // points to.
    std::vector<Case> cases = {
        {"not json", "{\"nodes\": {", false,
         "Story Error (Broken) - Node  / () - Could not load the story text Broken"},
        {"no nodes", R"({"variables": {}, "startNode": "start"})", true,
         "Error loading story Broken. No start node found"},
        {"array", "[1, 2]", true, "Error loading story Broken. No start node found"},
        {"start not a start", Story({{"start", Node("emptyNode")}}).dump(), true,
         "Error loading story Broken. No start node found"},
        {"no start id", R"({"nodes": {"start": {"defKey": "start"}}, "variables": {}})", true,
         "Error loading story Broken. No start node found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoryHarness h;
        h.fixtures.AddText("Broken", c.text);
        auto context = h.manager.LoadRootStory("Broken");
        std::vector<bool> loaded;
        // Attaching the callback after LoadRootStory has returned is in time, because the result
        // is delivered by the drain below.
        context->onStoryLoaded = [&](StoryContext&, bool success) { loaded.push_back(success); };
        EXPECT_TRUE(loaded.empty()); // the text arrives on a later drain, never inside the call
        StoryFixtures::Drain();
        // Comparing the whole list also checks that the callback came exactly once.
        EXPECT_EQ(loaded, std::vector<bool>{c.loaded});
        EXPECT_TRUE(h.log.Contains(c.expected));
        // With no start node there is no current node either, and Start has to cope with that by
        // logging instead of throwing.
        EXPECT_FALSE(context->CurrentNode().HasData());
        EXPECT_NO_THROW(context->Start());
        EXPECT_TRUE(h.log.Contains("Cannot start the story: it has no start node."));
    }
}

// LoadRootStory still returns a context for a name that has no text, so the caller has something
// to attach the callback to and learns of the failure there.
TEST(StoryInterpreter, MissingStoryReportsAFailedLoad) {
    StoryHarness h;
    auto context = h.manager.LoadRootStory("Nowhere");
    std::vector<bool> loaded;
    context->onStoryLoaded = [&](StoryContext&, bool success) { loaded.push_back(success); };
    StoryFixtures::Drain();
    EXPECT_EQ(loaded, std::vector<bool>{false});
    EXPECT_TRUE(h.log.Contains("Could not load the story text Nowhere"));
}

// sum gives 1 + 2 = 3 and cmp finds 3 greater than 2, so check leaves by "true" and the story
// waits a second time at "again" before it ends.
TEST(StoryInterpreter, PlaysAWholeStoryWaitingTwiceOnAHandler) {
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("ask")},
        {"ask", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("check")}})},
        {"check", Node("branch", {}, {{"in", FlowIn()}, {"value", Wire("bool", "cmp", "out")}},
                       {{"true", Flow("again")}, {"false", Flow("end")}})},
        {"cmp",
         Node("int_greater_than", {{"b", 2}}, {{"a", Wire("integer", "sum", "result")}}, {{"out", Out("bool")}})},
        {"sum", Node("int_add", {{"a", 1}, {"b", 2}}, {}, {{"result", Out("integer")}})},
        {"again", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    std::vector<std::string> left;
    auto context = h.Load("Whole", Story(nodes));
    // CurrentNode is still the node being left when this runs, so its id can be paired with the
    // output it leaves by.
    context->onNodeExit = [&](StoryContext& c, const std::string& output) {
        left.push_back(c.CurrentNode().ID() + ":" + output);
    };
    context->Start();
    // Start returns as soon as the wait handler leaves the story standing, with "ask" recorded and
    // nothing after it run.
    EXPECT_EQ(h.waitingOn, std::vector<std::string>{"ask"});
    EXPECT_EQ(h.endings, 0);

    // The handler moves the story on later, from the game's own call.
    h.waiting->GoToDefaultOutput();
    EXPECT_EQ(h.waitingOn, (std::vector<std::string>{"ask", "again"}));
    EXPECT_EQ(h.endings, 0);
    h.waiting->GoToDefaultOutput();
    EXPECT_EQ(h.endings, 1);
    // Data nodes leave with an empty output name, and sum leaves before cmp because cmp needs its
    // result. The end node leaves no entry.
    EXPECT_EQ(left, (std::vector<std::string>{"start:default", "ask:default", "sum:", "cmp:", "check:true",
                                              "again:default"}));
    EXPECT_TRUE(h.loaded == std::vector<bool>{true});
}

// While i is below 200000, inc stores i + 1 and flows back to loop. The pass that reads 199999
// writes 200000, and the next comparison fails and leaves for the end. "get" supplies both less
// and add, so it has to be read afresh on each pull, or i would stop growing.
TEST(StoryInterpreter, RunsLongChainsWithoutGrowingTheCallStack) {
    // A loop that never waits: 200000 passes would overflow a nested interpreter.
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("loop")},
        {"loop", Node("branch", {}, {{"in", FlowIn()}, {"value", Wire("bool", "less", "out")}},
                      {{"true", Flow("inc")}, {"false", Flow("end")}})},
        {"less",
         Node("int_less_than", {{"b", 200000}}, {{"a", Wire("integer", "get", "out")}}, {{"out", Out("bool")}})},
        {"get", Node("getVariable", {{"variable", "i"}}, {}, {{"out", Out("integer")}})},
        {"inc", Node("setVariable", {{"variable", "i"}}, {{"in", Wire("integer", "add", "result")}},
                     {{"default", Flow("loop")}})},
        {"add", Node("int_add", {{"b", 1}}, {{"a", Wire("integer", "get", "out")}}, {{"result", Out("integer")}})},
        {"end", EndNode()},
    };
    auto context = h.Run("Loop", Story(nodes, {{"i", {{"type", "integer"}, {"value", 0}}}}));
    EXPECT_EQ(h.endings, 1);
    EXPECT_EQ(*context->GetVariableValue("i"), 200000);
}

// Calls made at odd moments must be logged or repeat the node, without losing the story's place.
// The story is left waiting on "ask" throughout.
TEST(StoryInterpreter, CallStackAndRepeatEdges) {
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("ask")},
        {"ask", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    auto context = h.Run("Edges", Story(nodes));
    // No data node is being pulled, so there is nothing to return to. The error names the current
    // node, which stays current for the repeat below.
    context->PopCallStack();
    EXPECT_TRUE(h.log.Contains(
        "Story Error (Edges) - Node ask / (wait) - Continue stack called with an empty stack on story Edges"));
    // Repeating handles "ask" again without following its output, so the same id is recorded a
    // second time.
    context->RepeatCurrentNode();
    EXPECT_EQ(h.waitingOn, (std::vector<std::string>{"ask", "ask"}));
    // The manager's call reaches the same waiting story and adds the third entry.
    h.manager.RepeatLastNode(0);
    EXPECT_EQ(h.waitingOn.size(), 3u);

    // A context that was given no story has no node to repeat and must say so.
    auto fresh = std::make_shared<StoryContext>();
    fresh->RepeatCurrentNode();
    EXPECT_TRUE(h.log.Contains("Tried to repeat the current node, but there is no active node."));
}

// The default handler is asked only about kinds that have no handler of their own, which is why
// start and end are missing from the list.
TEST(StoryInterpreter, DefaultHandlerIsAskedLast) {
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("A")},
        {"A", Node("custom", {}, {{"in", FlowIn()}}, {{"default", Flow("B")}})},
        {"B", Node("other", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    auto context = h.Load("Default", Story(nodes));
    std::vector<std::string> asked;
    // Returning true claims the node, and the handler must then have moved the story on itself.
    // Returning false makes the interpreter log the error and stay on the node.
    context->DefaultNodeHandler = [&](StoryContext& c) {
        asked.push_back(c.CurrentNode().DefinitionKey());
        if (c.CurrentNode().DefinitionKey() == "custom") {
            c.GoToDefaultOutput();
            return true;
        }
        return false;
    };
    context->Start();
    EXPECT_EQ(asked, (std::vector<std::string>{"custom", "other"}));
    EXPECT_TRUE(h.log.Contains("Story Error (Default) - Node B / (other) - Default node handler could not handle this "
                               "node type. Story is stalled."));
}

// A stored output is found by node id, output name and type together. The first write fixes the
// type: reading with another type gives null, while asking to get or create it with another type
// throws.
TEST(StoryInterpreter, OutputStoreKeepsTypesApart) {
    auto context = std::make_shared<StoryContext>();
    auto& store = context->NodeOutputData();
    // The node is named here by its id text, whereas handlers pass CurrentNode(). No story needs
    // to be loaded to use the store.
    store.MakeNodeOutputVariable(std::string_view("n"), "out", "integer", int64_t{5});
    // A double offered to an integer holder is refused without a word; the integer stays.
    store.MakeNodeOutputVariable(std::string_view("n"), "out", "integer", 2.5);
    EXPECT_EQ(*store.GetNodeOutputValue("n", "out", "integer"), 5);
    EXPECT_EQ(store.GetNodeOutputValue("n", "out", "number"), nullptr);
    EXPECT_THROW(store.GetOrCreateVariableDataForNode("n", "out", "string"), OrvaData::StoryOutputTypeException);
    // Asked a second time to read the message, as EXPECT_THROW does not hand over the exception.
    // The text also shows that the first refusal left the integer type in place.
    try {
        store.GetOrCreateVariableDataForNode("n", "out", "string");
    } catch (const OrvaData::StoryOutputTypeException& e) {
        EXPECT_STREQ(e.what(), "GetOrCreateVariableDataForNode: Expected type string, but variable is of type integer");
    }
    // An empty node id gives null, so callers of this method have to check the result before they
    // use it.
    EXPECT_EQ(store.GetOrCreateVariableDataForNode("", "out", "integer"), nullptr);
}

TEST(StoryInterpreter, LogsTheFlowWhenAsked) {
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("P")},
        {"P", Node("prototype", {{"nodeName", "Mid Date Dilemma"}}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    auto context = h.Load("Trace", Story(nodes));
    // Set before Start so that the start node is traced as well. A node with a nodeName shows it
    // after its kind; the start node shows its kind alone.
    context->logStoryFlow = true;
    context->Start();
    EXPECT_TRUE(h.log.Contains("Trace - handling node id start (start)"));
    EXPECT_TRUE(h.log.Contains("Trace - handling node id P (prototype - Mid Date Dilemma)"));
}

// Covers the searches over the loaded document, then the order of the two end events on a first
// run and on a restart.
TEST(StoryInterpreter, LookupsAndEndEventsInOrder) {
    StoryHarness h;
    Json nodes = {
        {"start", StartNode("A")},
        {"A", Node("emptyNode", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
        {"end", EndNode()},
    };
    auto context = h.Load("Look", Story(nodes));
    // The search goes backwards, from a target to a node whose flow leads there. Nothing leads to
    // "start", so that search gives an empty optional.
    EXPECT_EQ(context->FindFlowNodeWithOutputTo("end"), std::optional<std::string>("A"));
    EXPECT_EQ(context->FindFlowNodeWithOutputTo("start"), std::nullopt);
    const Json* a = context->GetNodeDataForID("A");
    ASSERT_NE(a, nullptr);
    // The id is found by the address of the node inside the loaded document, so the pointer must
    // come from this context.
    EXPECT_EQ(context->GetNodeIDForNodeData(a), "A");
    Json copy = *a;
    EXPECT_EQ(context->GetNodeIDForNodeData(&copy), ""); // identity, not equality
    // Both sides are pointers, so this checks that FindNode returns the document's own node and
    // not a copy of it.
    EXPECT_EQ(context->FindNode([](const Json& n) { return n.value("defKey", "") == "end"; }),
              context->GetNodeDataForID("end"));
    EXPECT_TRUE(StoryContext::IsFlowNode(*a));
    EXPECT_FALSE(StoryContext::IsFlowNode(*context->GetNodeDataForID("end")));

    std::vector<std::string> order;
    // Add returns a number that Remove takes later, so keep it if the callback has to be taken off
    // again.
    int pre = context->PreStoryEndedCallbacks.Add([&](StoryContext&) { order.push_back("pre"); });
    context->StoryEnded.Add([&](StoryContext&) { order.push_back("ended"); });
    context->Start();
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "ended"}));
    context->PreStoryEndedCallbacks.Remove(pre);
    // Restart plays the story through to its end once more within the call. With the first
    // callback removed, only "ended" is added.
    context->Restart();
    EXPECT_EQ(order, (std::vector<std::string>{"pre", "ended", "ended"}));
}

// The first entry into G stores seed as 5. The second entry finds no value for seed, and the
// stored 5 must survive.
TEST(StoryInterpreter, GroupReenteredWithoutInputsKeepsItsEarlierInputs) {
    StoryHarness h;
    // "M" supplies the seed on its first pull only.
    int pulls = 0;
    h.manager.RegisterNodeHandler("maybe", [&](StoryContext& c) {
        if (pulls++ == 0) {
            c.NodeOutputData().MakeNodeOutputVariable(c.CurrentNode(), "v", "integer", int64_t{5});
        }
        // A data node has no flow output to follow. Popping the call stack returns to the node
        // that asked for it, even when no value was stored.
        c.PopCallStack();
    });
    Json nodes = {
        {"start", StartNode("G")},
        {"G", Node("group", {}, {{"in", FlowIn()}, {"seed", Wire("integer", "M", "v")}},
                   {{"default", Flow("bodyEnd")}, {"out", Out("integer")}})},
        {"M", Node("maybe", {}, {}, {{"v", Out("integer")}})},
        {"bodyEnd", Node("end", {}, {{"in", FlowIn()}}, {{"default", Flow("W")}})},
        {"W", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("G2")}})},
        {"G2", Node("group", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}, {"out", Out("integer")}})},
        {"end", EndNode()},
    };
    Json document = Story(nodes);
    // Set on the finished document to mark this end node as the end of a group. After the run the
    // function stack has to be empty again.
    document["nodes"]["bodyEnd"]["group"] = true;
    auto context = h.Run("Again", document);
    const auto& functions = context->FunctionContexts();
    // ASSERT because at("G") below throws when there is no such entry.
    ASSERT_EQ(functions.count("G"), 1u);
    EXPECT_EQ(*functions.at("G").GetInputValue("seed", "integer"), 5);
    EXPECT_EQ(functions.at("G").GetInputValue("seed", "number"), nullptr);
    EXPECT_TRUE(context->FunctionIdStack().empty());

    // Entering again with an empty input table leaves the stored inputs alone.
    context->NodeOutputData().ResetNodeOutputs("M");
    context->JumpToNode("G");
    // M was asked again and gave nothing, so the 5 checked next comes from the earlier entry.
    EXPECT_EQ(pulls, 2);
    EXPECT_EQ(*context->FunctionContexts().at("G").GetInputValue("seed", "integer"), 5);
    EXPECT_TRUE(h.log.Contains("Story Info (Again) - Node G / (group) - Pushed group or function G onto the stack."));
    EXPECT_TRUE(h.log.Contains("Removing function or group G from the function call stack"));

    // Popping with nothing left on the stack is logged and otherwise ignored.
    context->PopFunctionStack();
    context->PopFunctionStack();
    EXPECT_TRUE(h.log.Contains("Trying to pop the function stack but it's empty"));
}

// P and Q run one after the other, three times over. The input table must be rebuilt for each
// node, or an old "a" would show in the second run or P's "k" would show up in Q.
TEST(StoryInterpreter, ANodeRunAgainSeesOnlyTheInputsOfThisRun) {
    StoryHarness h;
    Probe probe;
    probe.Install(h.manager);
    // "M" supplies a value on every other pull: 5, nothing, 7.
    int pulls = 0;
    h.manager.RegisterNodeHandler("maybe", [&](StoryContext& c) {
        if (pulls % 2 == 0) {
            // pulls is 0, 1 and 2 over the three runs: 5 + 0 gives 5, the odd pull stores nothing,
            // and 5 + 2 gives 7.
            c.NodeOutputData().MakeNodeOutputVariable(c.CurrentNode(), "v", "integer", int64_t{5 + pulls});
        }
        ++pulls;
        c.PopCallStack();
    });
    Json nodes = {
        {"start", StartNode("P")},
        {"P", Node("probe", {}, {{"in", FlowIn()}, {"k", Const("string", "kept")}, {"a", Wire("integer", "M", "v")}},
                   {{"default", Flow("Q")}})},
        {"Q", Node("probe", {}, {{"in", FlowIn()}, {"b", Const("integer", 9)}}, {{"default", Flow("end")}})},
        {"M", Node("maybe", {}, {}, {{"v", Out("integer")}})},
        {"end", EndNode()},
    };
    auto context = h.Run("Again", Story(nodes));
    // Works on a story that has already ended: the jump runs P, Q and the end node before it
    // returns. M's output is cleared first so that its empty pull really leaves "a" without a
    // value.
    auto runAgain = [&] {
        context->NodeOutputData().ResetNodeOutputs("M");
        context->JumpToNode("P");
    };
    runAgain();
    runAgain();

    // Each run shows exactly that node's inputs of that run, in their order: none left from the run before,
    // and none from the other node run in between.
    ASSERT_EQ(probe.seen.size(), 6u);
    EXPECT_EQ(probe.seen[0], (Json{{"k", "kept"}, {"a", 5}}));
    EXPECT_EQ(probe.seen[1], (Json{{"b", 9}}));
    EXPECT_EQ(probe.seen[2], (Json{{"k", "kept"}}));
    EXPECT_EQ(probe.seen[3], (Json{{"b", 9}}));
    EXPECT_EQ(probe.seen[4], (Json{{"k", "kept"}, {"a", 7}}));
    EXPECT_EQ(probe.seen[5], (Json{{"b", 9}}));
    EXPECT_TRUE(h.log.Contains("There is no output data on the target node"));
}
