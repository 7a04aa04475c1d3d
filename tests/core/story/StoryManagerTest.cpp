/*
 * Checks how the manager runs stories inside stories and how nodes share its data store. A
 * playStory node makes the child the current story, and when the child ends, the parent becomes
 * current again and goes on along that node's default output. The tests follow this hand-over
 * through handler lookup, cached and new children, shared variables and a child that cannot be
 * loaded. A child's text arrives on a drain, so a step that has to load one is followed by a
 * drain. The last tests cover the typed store, first alone and then through story nodes.
 */
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/story/StoryVariableType.h"

using namespace StoryTest;
using OrvaData::StoryContext;

namespace {

// next is the parent's node to go to once the child has ended. With createNewInstance false a
// later play of the same name reuses the earlier context; with true it gets a new one.
Json PlayStory(const std::string& name, bool createNewInstance, const std::string& next) {
    return Node("playStory", {{"storyName", name}, {"createNewInstance", createNewInstance}}, {{"in", FlowIn()}},
                {{"default", Flow(next)}});
}

// A game kind that counts its own passes in its stored output "n".
void InstallCounter(OrvaData::StoryManager& manager) {
    manager.RegisterNodeHandler("count", [](StoryContext& context) {
        const auto& id = context.CurrentNode().ID();
        // Null on the first pass in a context, which counts as 0. The passes in one context
        // therefore store 1, 2 and so on.
        const Json* previous = context.NodeOutputData().GetNodeOutputValue(id, "n", "integer");
        int64_t n = previous != nullptr ? previous->get<int64_t>() : 0;
        // Stored before the output is followed, because CurrentNode changes once the story moves
        // on.
        context.NodeOutputData().MakeNodeOutputVariable(context.CurrentNode(), "n", "integer", n + 1);
        context.GoToDefaultOutput();
    });
}

} // namespace

// Handlers are found from child to parent but not the other way. The child's prototype node uses
// the handler registered on the root, while the root's childOnly node finds none and stalls.
TEST(StoryManager, ChildStoryReachesTheRootsPrototypeHandler) {
    StoryHarness h;
    h.fixtures.Add(
        "Child", Story({
                     {"start", StartNode("P")},
                     {"P", Node("prototype", {{"nodeName", "Hello"}}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                     {"end", EndNode()},
                 }));
    Json root = Story({
        {"start", StartNode("play")},
        {"play", PlayStory("Child", true, "P")},
        {"P", Node("prototype", {{"nodeName", "Bye"}}, {{"in", FlowIn()}}, {{"default", Flow("local")}})},
        {"local", Node("childOnly", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
        {"end", EndNode()},
    });
    std::vector<std::string> prototypes;
    std::vector<std::string> childLoaded;
    // Gives the game a chance to add handlers that belong to this one child.
    h.manager.onChildStoryLoaded = [&](StoryContext& parent, StoryContext& child) {
        childLoaded.push_back(parent.StoryName() + ">" + child.StoryName());
        child.RegisterNodeHandler("childOnly", [](StoryContext& c) { c.GoToDefaultOutput(); });
    };
    auto context = h.Load("Root", root);
    context->RegisterNodeHandler("prototype", [&](StoryContext& c) {
        prototypes.push_back(c.StoryName() + ":" +
                             c.GetValueFromCurrentNodeOrInputs("nodeName", true)->get<std::string>());
        // While a node is handled, the current context is the one that owns the node: the child
        // for "Hello" and the root for "Bye".
        EXPECT_EQ(h.manager.CurrentStoryContext().get(), &c);
        c.GoToDefaultOutput();
    });
    context->Start();
    // Start can only get as far as asking for the child. The drain delivers its text, and the
    // child and the rest of the root then run.
    StoryFixtures::Drain();

    EXPECT_EQ(childLoaded, std::vector<std::string>{"Root>Child"});
    EXPECT_EQ(prototypes, (std::vector<std::string>{"Child:Hello", "Root:Bye"}));
    // A kind registered on the child does not answer in its parent.
    EXPECT_TRUE(h.log.Contains(
        "Story Error (Root) - Node local / (childOnly) - No handler has been set up for this node type."));
    // The child has ended, so the root is current again although it is stalled on "local".
    EXPECT_EQ(h.manager.CurrentStoryContext(), context);
}

// The root plays Child twice. A cached child starts again from its start node but keeps its stored
// outputs, so its counter goes on; a new instance begins with an empty store.
TEST(StoryManager, CachedChildRestartsWithItsOutputs) {
    // secondCount is what C has stored when the second child waits: 2 if the context was reused,
    // as 1 + 1, and 1 if it is new.
    struct Case {
        bool createNewInstance;
        int64_t secondCount;
    };
    for (const Case& c : {Case{false, 2}, Case{true, 1}}) {
        SCOPED_TRACE(c.createNewInstance ? "new instances" : "cached");
        StoryHarness h;
        InstallCounter(h.manager);
        h.fixtures.Add("Child", Story({
                                    {"start", StartNode("C")},
                                    {"C", Node("count", {}, {{"in", FlowIn()}}, {{"default", Flow("W")}})},
                                    {"W", Node("wait", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                                    {"end", EndNode()},
                                }));
        std::vector<std::shared_ptr<StoryContext>> children;
        h.manager.onChildStoryLoaded = [&](StoryContext&, StoryContext& child) {
            // Runs once per load, so the length of this list tells a restart from a second load.
            children.push_back(child.shared_from_this());
        };
        auto root = h.Run("Root", Story({
                                      {"start", StartNode("one")},
                                      {"one", PlayStory("Child", c.createNewInstance, "two")},
                                      {"two", PlayStory("Child", c.createNewInstance, "end")},
                                      {"end", EndNode()},
                                  }));
        ASSERT_EQ(h.waitingOn.size(), 1u);
        // Copied because h.waiting is replaced when the second child reaches its wait node.
        auto first = h.waiting;
        EXPECT_EQ(h.manager.CurrentStoryContext(), first);
        first->GoToDefaultOutput(); // the first child ends and the root plays the second
        StoryFixtures::Drain();
        ASSERT_EQ(h.waitingOn.size(), 2u);
        auto second = h.waiting;
        // Compares the contexts themselves: the same object when cached, two different ones
        // otherwise.
        EXPECT_EQ(second == first, !c.createNewInstance);
        EXPECT_EQ(children.size(), c.createNewInstance ? 2u : 1u); // a restart loads nothing
        EXPECT_EQ(StoryHarness::Output(*second, "C", "n", "integer"), c.secondCount);
        second->GoToDefaultOutput();
        EXPECT_EQ(h.endings, 1); // the root ended after the second child
        // Once the root has ended as well, no story is current.
        EXPECT_EQ(h.manager.CurrentStoryContext(), nullptr);
    }
}

// Both stories declare "mood". The child writes 9 and the root reads 9, so the name leads to one
// shared variable, but "ownOnly", which only the child declares, does not appear in the root.
TEST(StoryManager, ChildSharesItsParentsVariables) {
    StoryHarness h;
    h.fixtures.Add("Child", Story({{"start", StartNode("S")},
                                   {"S", Node("setVariable", {{"variable", "mood"}, {"in", 9}}, {{"in", FlowIn()}},
                                              {{"default", Flow("end")}})},
                                   {"end", EndNode()}},
                                  {{"mood", {{"type", "integer"}, {"value", 100}}},
                                   {"ownOnly", {{"type", "bool"}, {"value", true}}}}));
    // W keeps the root waiting after the child has ended, so its variables are checked while it is
    // still being played.
    auto root = h.Run("Root", Story({{"start", StartNode("play")},
                                     {"play", PlayStory("Child", true, "W")},
                                     {"W", Node("wait", {}, {{"in", FlowIn()}})}},
                                    {{"mood", {{"type", "integer"}, {"value", 1}}}}));
    EXPECT_EQ(*root->GetVariableValue("mood"), 9);
    EXPECT_EQ(root->GetVariable("ownOnly"), nullptr);
    EXPECT_EQ(h.waitingOn, std::vector<std::string>{"W"});
}

// The failure is reported on the parent's playStory node. The parent does not take that node's
// default output, so it does not end, and it stays the current story.
TEST(StoryManager, MissingChildStoryStallsTheParent) {
    StoryHarness h;
    auto root = h.Run(
        "Root", Story({{"start", StartNode("play")}, {"play", PlayStory("Ghost", true, "end")}, {"end", EndNode()}}));
    EXPECT_TRUE(h.log.Contains(
        "Story Error (Root) - Node play / (playStory) - Failed to start child story Ghost. Story is stalled."));
    EXPECT_EQ(h.endings, 0);
    EXPECT_EQ(h.manager.CurrentStoryContext(), root);
}

// Compares the full list of warnings, so an extra one would fail as well.
TEST(StoryManager, RepeatWithoutStoryWarns) {
    QOVATest::LogCapture log;
    OrvaData::StoryManager manager;
    manager.RepeatLastNode(2);
    EXPECT_EQ(log.Texts(Platform::LogLevel::Warning),
              std::vector<std::string>{"Cannot repeat node because there is no active story context."});
}

// The later registration replaces the built-in handler instead of joining it, so the game's
// handler is responsible for following the output.
TEST(StoryManager, GameHandlerRegisteredAfterInitReplacesABuiltIn) {
    StoryHarness h;
    int mine = 0;
    h.manager.RegisterNodeHandler("emptyNode", [&](StoryContext& c) {
        ++mine;
        c.GoToDefaultOutput();
    });
    h.Run("Replace", Story({{"start", StartNode("E")},
                            {"E", Node("emptyNode", {}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                            {"end", EndNode()}}));
    EXPECT_EQ(mine, 1);
    EXPECT_EQ(h.endings, 1);
}

// A name has one entry, and adding it again with another type replaces both type and value. The
// typed getters give 0 when the type name or the kind of value does not match, so a 0 alone does
// not prove that the entry exists.
TEST(StoryDataStore, EntriesAreTypedAndUnique) {
    OrvaData::StoryDataStoreContainer store;
    store.AddVariable("k", "integer", int64_t{3});
    store.AddVariable("k", "string", std::string("x"));
    ASSERT_EQ(store.variables.size(), 1u);
    EXPECT_EQ(store.GetStringVariableValue("k", "string"), "x");
    EXPECT_EQ(store.GetIntVariableValue("k", "integer"), 0);
    EXPECT_EQ(store.GetIntVariableValue("k", "string"), 0);
    store.AddVariable("n", "number", 1.5);
    EXPECT_EQ(store.GetNumberVariableValue("n", "number"), 1.5);
    store.RemoveVariable("k");
    // Removing a name that is not there does nothing, and the other entries stay.
    store.RemoveVariable("absent");
    EXPECT_FALSE(store.DoesVariableExist("k"));
    EXPECT_TRUE(store.DoesVariableExist("n"));
}

// The nodes on the flow path write and remove entries before P pulls the nodes that read them.
// "gone" is added and then removed, so by the time P runs only persCategory is left.
TEST(StoryDataStore, NodesShareTheManagersStore) {
    StoryHarness h;
    Json got;
    h.manager.RegisterNodeHandler("probe", [&](StoryContext& c) {
        got = c.StackInputData();
        c.GoToDefaultOutput();
    });
    h.Run("Ds", Story({
                    {"start", StartNode("add")},
                    {"add", Node("dsAddInt", {{"varName", "persCategory"}, {"value", 4}}, {{"in", FlowIn()}},
                                 {{"default", Flow("str")}})},
                    {"str", Node("dsAddString", {{"varName", "gone"}, {"value", "x"}}, {{"in", FlowIn()}},
                                 {{"default", Flow("rm")}})},
                    {"rm", Node("dsRemoveVar", {{"varName", "gone"}}, {{"in", FlowIn()}}, {{"default", Flow("P")}})},
                    {"P", Node("probe", {},
                               {{"in", FlowIn()},
                                {"int", Wire("integer", "getInt", "value")},
                                {"asBool", Wire("bool", "getBool", "value")},
                                {"has", Wire("bool", "check", "exists")},
                                {"hasGone", Wire("bool", "checkGone", "exists")}},
                               {{"default", Flow("end")}})},
                    {"getInt", Node("dsGetInt", {{"varName", "persCategory"}})},
                    {"getBool", Node("dsGetBool", {{"varName", "persCategory"}})},
                    {"check", Node("dsCheckVar", {{"varName", "persCategory"}})},
                    {"checkGone", Node("dsCheckVar", {{"varName", "gone"}})},
                    {"end", EndNode()},
                }));
    // The whole object is compared, so a missing or extra input fails too. persCategory is an
    // integer entry, so the bool getter gives false and does not turn 4 into true.
    EXPECT_EQ(got, (Json{{"int", 4}, {"asBool", false}, {"has", true}, {"hasGone", false}}));
    // The entry belongs to the manager and not to the story, so it can still be read after the
    // run.
    EXPECT_EQ(h.manager.dataStore.MainContainer().GetIntVariableValue("persCategory", "integer"), 4);
}
