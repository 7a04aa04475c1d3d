/*
 * Checks a base class that registers node kinds with a story manager and takes them out again on
 * cleanup or destruction, and a dispatcher that offers prototype nodes to such handlers in turn.
 * LineHandler counts the nodes it serves, which shows the tests who ran. Setup has to come before
 * SetNodeHandler, because a kind set earlier is neither registered nor remembered. The dispatcher
 * tests load a story, register the dispatcher on its context and only then start it.
 */
#include <gtest/gtest.h>

#include "StoryTestSupport.h"
#include "core/story/PrototypeNodeDispatcher.h"
#include "core/story/SceneNodeHandlerBase.h"

using namespace StoryTest;
using OrvaData::StoryContext;

namespace {

// A game handler serving the prototype "Play Minigame" and the kind "line".
class LineHandler : public QOVA::SceneNodeHandlerBase {
public:
    void Setup(QOVA::INodeHandlerRegister& handlerRegister) override {
        // Has to come first: the base takes the register here, and the SetNodeHandler call below
        // does nothing without one.
        SceneNodeHandlerBase::Setup(handlerRegister);
        SetNodeHandler("line", [this](StoryContext& c) {
            ++lines;
            c.GoToDefaultOutput();
        });
    }
    OrvaData::PrototypeNodeHandler GetPrototypeNodeHandler(StoryContext&, const std::string& name) override {
        if (name != "Play Minigame") {
            // Null means that this handler does not serve the name, which lets the dispatcher try
            // the next one.
            return nullptr;
        }
        return [this](StoryContext& c, const std::string&) {
            ++played;
            c.GoToDefaultOutput();
        };
    }
    int lines = 0;
    int played = 0;
};

// The flow passes a "line" node before the prototype node, so one story exercises both ways of
// being handled. The name decides whether LineHandler takes the second.
Json PrototypeStory(const std::string& name) {
    return Story({{"start", StartNode("L")},
                  {"L", Node("line", {}, {{"in", FlowIn()}}, {{"default", Flow("P")}})},
                  {"P", Node("prototype", {{"nodeName", name}}, {{"in", FlowIn()}}, {{"default", Flow("end")}})},
                  {"end", EndNode()}});
}

} // namespace

TEST(SceneNodeHandler, RegistersOnlyAfterSetupAndRemovesWhatItRegistered) {
    StoryHarness h;
    LineHandler handler;
    handler.SetNodeHandler("line", [](StoryContext&) {});
    EXPECT_TRUE(handler.HandlersToRemove().empty()); // never set up: nothing registered, nothing remembered

    handler.Setup(h.manager);
    // Replaces the function that Setup registered, while the kind is remembered a second time. The
    // count of 10 below shows that only the newer function ran; both would have made 11.
    handler.SetNodeHandler("line", [&](StoryContext& c) {
        handler.lines += 10;
        c.GoToDefaultOutput();
    });
    EXPECT_EQ(handler.HandlersToRemove(), (std::vector<std::string>{"line", "line"}));
    auto context = h.Run("Lines", PrototypeStory("x"));
    EXPECT_EQ(handler.lines, 10);

    // Clearing the same kind twice is harmless; the next node of that kind falls through to the default.
    handler.Cleanup();
    EXPECT_TRUE(handler.HandlersToRemove().empty());
    EXPECT_EQ(handler.Register(), &h.manager); // still holds its register
    bool defaulted = false;
    context->DefaultNodeHandler = [&](StoryContext& c) {
        defaulted = c.CurrentNode().DefinitionKey() == "line";
        return false;
    };
    // Runs the same loaded story from its start, now that "line" has no registered handler.
    context->Restart();
    EXPECT_TRUE(defaulted);
}

TEST(SceneNodeHandler, DestructionRemovesItsKindsAndOutlivesItsRegister) {
    StoryHarness h;
    {
        // The inner scope ends the handler's life before the story runs, so the error below shows
        // that its kind went with it.
        LineHandler handler;
        handler.Setup(h.manager);
    }
    h.Run("Gone", PrototypeStory("x"));
    EXPECT_TRUE(
        h.log.Contains("Story Error (Gone) - Node L / (line) - No handler has been set up for this node type."));

    // A register that goes first leaves the handler harmless.
    auto manager = std::make_unique<OrvaData::StoryManager>();
    // Declared outside the manager's lifetime so that it is still there after the reset. Its
    // register then reads as null, and later calls find nothing to act on.
    LineHandler orphan;
    orphan.Setup(*manager);
    manager.reset();
    EXPECT_EQ(orphan.Register(), nullptr);
    orphan.SetNodeHandler("late", [](StoryContext&) {});
    EXPECT_NO_THROW(orphan.Cleanup());
}

TEST(SceneNodeHandler, PrototypeNodesGoToTheFirstHandlerThatOffersOne) {
    StoryHarness h;
    LineHandler quiet, player;
    quiet.Setup(h.manager);
    player.Setup(h.manager);
    QOVA::PrototypeNodeDispatcher dispatcher;
    // Both handlers would serve this name, so the order of these two calls alone decides. The sum
    // of 1 shows that the second one is not run as well.
    dispatcher.AddHandler(&quiet);
    dispatcher.AddHandler(&player);
    auto context = h.Load("Proto", PrototypeStory("Play Minigame"));
    // Registered on this one context, after loading and before Start, since the flow reaches the
    // prototype node during Start.
    context->RegisterNodeHandler("prototype", dispatcher.AsNodeHandler());
    context->Start();
    EXPECT_EQ(quiet.played + player.played, 1);
    EXPECT_EQ(quiet.played, 1);
    EXPECT_EQ(h.endings, 1);
}

TEST(SceneNodeHandler, UnhandledPrototypeLogsAndWaits) {
    StoryHarness h;
    LineHandler handler;
    handler.Setup(h.manager);
    QOVA::PrototypeNodeDispatcher dispatcher;
    dispatcher.AddHandler(&handler);
    auto context = h.Load("Proto", PrototypeStory("X"));
    context->RegisterNodeHandler("prototype", dispatcher.AsNodeHandler());
    context->Start();
    EXPECT_EQ(h.log.Texts(Platform::LogLevel::Error),
              std::vector<std::string>{
                  "No handler for Prototype node X. Add one in code or add the UIDebugNodeHandler to the scene."});
    EXPECT_EQ(h.endings, 0);
    // Nothing took the node, so the story stays on it and can be resumed from there.
    EXPECT_EQ(context->CurrentNode().ID(), "P");

    // The developer's chooser, when present, takes the node instead.
    h.log.Clear();
    std::string offered;
    // Asked only after no handler offered a function; returning true reports the node as taken, so
    // no error is logged.
    dispatcher.fallback = [&](StoryContext& c, const std::string& name) {
        offered = name;
        c.GoToDefaultOutput();
        return true;
    };
    // Runs the waiting node again in place, without going back through the "line" node.
    context->RepeatCurrentNode();
    EXPECT_EQ(offered, "X");
    EXPECT_TRUE(h.log.Texts(Platform::LogLevel::Error).empty());
    EXPECT_EQ(h.endings, 1);
}
