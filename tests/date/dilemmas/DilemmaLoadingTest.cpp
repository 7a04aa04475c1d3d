/*
 * Loads dilemma mini-games through their handlers and checks when they count as loaded, where the
 * built objects end up and how a story goes on from them. A test gives a handler its template
 * addresses, calls OnSceneLoaded and drains the main queue, because the loads end there and not
 * inside the call. The order of events is kept in the recording handler's own list, which a
 * component inside the loaded object also writes to through a global pointer. The last two tests
 * need a running story, so they build a small node graph in JSON and note the node where it stops.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/helpers/ISceneLoadedCallback.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryJson.h"
#include "core/story/StoryManager.h"
#include "date/dilemmas/DateDilemmas.h"
#include "date/dilemmas/DilemmaStandIns.h"
#include "date/flow/DateSceneFixture.h"
#include "engine/Object.h"
#include "engine/TemplateRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "minigames/frame/MiniGameCameraProvider.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"

namespace DateTest {
namespace DilemmaLoadingTests {

using OrvaData::Json;
using QOVA::DatingDilemmaStoryHandler;

// Borrowed pointer to the event list of the handler under test. Null means nobody is listening, so
// it has to be set before the queue is drained and cleared before that handler goes away.
std::vector<std::string>* g_events = nullptr;

// Sits on a child of the loaded object, not on its root, so an event from it proves that callbacks
// are looked for down the hierarchy. Writing into the handler's list puts both sides in one
// sequence.
class LoadedCallback : public Engine::Component, public QOVA::ISceneLoadedCallback {
public:
    void OnSceneLoaded() override {
        if (g_events) g_events->push_back("scene loaded " + GetGameObject()->Name());
    }
};

// Says what the base asks of a dilemma, in order.
class RecordingHandler : public DatingDilemmaStoryHandler {
public:
    std::vector<std::string> events;
    std::string StoryName() const override { return "Recording"; }
    void SetupLoadedAsset(Engine::GameObject* loaded) override {
        // Both states are read at the moment of the call because they change later: the object
        // gets switched off and the handler becomes loaded only after the set-ups.
        events.push_back("setup " + loaded->Name() + (loaded->ActiveSelf() ? " active" : " inactive") +
                         (HasLoadedDependencies() ? " loaded" : " loading"));
        loadedObjects.push_back(loaded);
    }
    void OnAllDependenciesLoaded() override { events.push_back("all loaded"); }
    // Borrowed pointers, kept so that a test can look at the objects again after loading; their
    // number also shows how often something was built.
    std::vector<Engine::GameObject*> loadedObjects;
};

class DilemmaLoadingTest : public DateSceneFixture {
protected:
    void SetUp() override {
        DateSceneFixture::SetUp();
        // The built root is named after the last part of the address, hence "DilemmaA" in the
        // events. "Test/Missing" gets no template here, which is what makes its load fail.
        Engine::TemplateRegistry::Register("Test/DilemmaA", [](Engine::GameObject& root) {
            Engine::GameObject::Create("Inner", &root.GetTransform())->AddComponent<LoadedCallback>();
        });
        // An empty builder still causes a set-up but no callback, so a round that loads both
        // templates expects exactly one "scene loaded" event.
        Engine::TemplateRegistry::Register("Test/DilemmaC", [](Engine::GameObject&) {});
        sceneRoot = Engine::GameObject::Create("RestaurantRoot");
    }
    void TearDown() override {
        // Cleared before the base tears down, so that a late callback cannot write into a
        // destroyed handler's list.
        g_events = nullptr;
        // The registry is static, so an entry left here would still be found by later tests.
        Engine::TemplateRegistry::Unregister("Test/DilemmaA");
        Engine::TemplateRegistry::Unregister("Test/DilemmaC");
        DateSceneFixture::TearDown();
    }
    // Builds a handler under the scene root. The addresses are set after AddComponent, so they are
    // in place only for an OnSceneLoaded that the test calls itself afterwards.
    template <class T>
    T* Make(std::vector<std::string> assets) {
        auto* handler = Engine::GameObject::Create("Handler", &sceneRoot->GetTransform())->AddComponent<T>();
        handler->assetsToLoad = std::move(assets);
        return handler;
    }
    Engine::GameObject* sceneRoot = nullptr;
};

TEST_F(DilemmaLoadingTest, LoadedOnlyAfterTheLastLoadFailuresIncludedThenCallbacksThenTheDependencies) {
    // The missing asset comes once in the middle and once at the end, so a failure is tried both
    // as an ordinary finish and as the one that completes the count.
    for (const auto& order : {std::vector<std::string>{"Test/DilemmaA", "Test/Missing", "Test/DilemmaC"},
                              std::vector<std::string>{"Test/DilemmaC", "Test/DilemmaA", "Test/Missing"}}) {
        auto* handler = Make<RecordingHandler>(order);
        // Aimed at the new handler in each round. The first round's Inner still exists in the
        // second, and a repeated callback from it would show up as a fifth event.
        g_events = &handler->events;
        QOVATest::LogCapture log;
        handler->OnSceneLoaded(sceneRoot);
        EXPECT_FALSE(handler->HasLoadedDependencies()) << "loads finish on a later frame";
        Platform::MainQueue::DrainAll();
        EXPECT_TRUE(handler->HasLoadedDependencies());
        // Two built objects plus one failure make three: a failed load counts as finished, or the
        // handler would wait for it forever.
        EXPECT_EQ(handler->FinishedLoads(), 3);
        EXPECT_TRUE(log.Contains("Dilemma Recording failed to load its asset Test/Missing"));
        // Every set-up while still loading and active, then the loaded objects' callbacks, then the end.
        ASSERT_EQ(handler->events.size(), 4u);
        // The two set-ups are searched for rather than indexed, so their order relative to each
        // other is left open; only the callback and the end have fixed places.
        EXPECT_NE(std::find(handler->events.begin(), handler->events.end(), "setup DilemmaA active loading"),
                  handler->events.end());
        EXPECT_NE(std::find(handler->events.begin(), handler->events.end(), "setup DilemmaC active loading"),
                  handler->events.end());
        EXPECT_EQ(handler->events[2], "scene loaded Inner");
        EXPECT_EQ(handler->events[3], "all loaded");
        for (auto* loaded : handler->loadedObjects) {
            EXPECT_FALSE(loaded->ActiveSelf()) << "a loaded game waits switched off";
            EXPECT_EQ(loaded->GetTransform().Parent(), &sceneRoot->GetTransform());
        }
    }
}

TEST_F(DilemmaLoadingTest, AnEmptyAssetListIsLoadedAtOnceAndASecondLoadBuildsNothingTwice) {
    auto* empty = Make<RecordingHandler>({});
    empty->OnSceneLoaded(sceneRoot);
    // Checked without draining the queue: with no load to wait for, the end has to be reported
    // inside OnSceneLoaded itself.
    EXPECT_TRUE(empty->HasLoadedDependencies());
    EXPECT_EQ(empty->events, std::vector<std::string>{"all loaded"});

    auto* handler = Make<RecordingHandler>({"Test/DilemmaC"});
    handler->OnSceneLoaded(sceneRoot);
    // Repeats the call while the load is still pending, and below once more after it has finished.
    // Neither may start another build, so one object remains.
    handler->OnSceneLoaded(sceneRoot);
    Platform::MainQueue::DrainAll();
    handler->OnSceneLoaded(sceneRoot);
    Platform::MainQueue::DrainAll();
    EXPECT_EQ(handler->loadedObjects.size(), 1u);
}

TEST_F(DilemmaLoadingTest, AWorldGameStandsBesideTheRestaurantWithItsCameraStackedUntilCleanUp) {
    auto* main = Engine::GameObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    // The game's camera is stacked on whatever Camera::Main() returns, so a main camera must exist
    // before the load finishes.
    main->SetMain(true);
    QOVA::DateDilemmas::RegisterTemplates();
    auto* perfume = Make<QOVA::PerfumeDilemmaHandler>({QOVA::DateDilemmas::TemplateAddress("Perfume Game")});
    perfume->OnSceneLoaded(sceneRoot);
    Platform::MainQueue::DrainAll();
    ASSERT_TRUE(perfume->HasLoadedDependencies());
    ASSERT_NE(perfume->MiniGame(), nullptr);
    EXPECT_EQ(perfume->LoadedObject()->GetTransform().LocalPosition().x, 300.0f);
    // The true includes inactive objects, which is needed because a loaded game waits switched
    // off.
    auto* provider = perfume->LoadedObject()->GetComponentInChildren<QOVA::MiniGameCameraProvider>(true);
    ASSERT_NE(provider, nullptr);
    // Reads the main camera's stack afresh at each call, so the same check serves before and after
    // Cleanup.
    auto stacked = [&] {
        auto& stack = Engine::Camera::Main()->Stack();
        return std::any_of(stack.begin(), stack.end(), [&](auto& ref) { return ref.Get() == provider->Camera(); });
    };
    EXPECT_TRUE(stacked());
    perfume->Cleanup();
    EXPECT_FALSE(stacked());

    // An interface game keeps its own canvas and is not stacked.
    auto* tip = Make<QOVA::TipTheWaiterDilemmaHandler>({QOVA::DateDilemmas::TemplateAddress("Tip the Waiter")});
    tip->OnSceneLoaded(sceneRoot);
    Platform::MainQueue::DrainAll();
    ASSERT_NE(tip->MiniGame(), nullptr);
    EXPECT_NE(tip->LoadedObject()->GetComponentInChildren<Engine::UI::Canvas>(true), nullptr);
}

TEST_F(DilemmaLoadingTest, AMissingMiniGameLogsAndFollowsFail) {
    state->StartDate(QOVA::Model::DateVenue::British);
    auto* handler = Make<QOVA::ChildhoodMemoriesDilemmaHandler>({"Test/Missing"});
    QOVATest::LogCapture log;
    handler->OnSceneLoaded(sceneRoot);
    Platform::MainQueue::DrainAll();
    ASSERT_TRUE(handler->HasLoadedDependencies()) << "a failed load does not hold the date back";

    std::string reached;
    OrvaData::StoryManager manager;
    manager.Init();
    auto context = std::make_shared<OrvaData::StoryContext>();
    context->SetStoryManager(&manager);
    // Finds the operation by the node's nodeName. An empty result means the handler does not know
    // the name, and the node then follows no output.
    context->RegisterNodeHandler("prototype", [handler](OrvaData::StoryContext& c) {
        const std::string name = OrvaData::StoryJson::AsString(c.GetValueFromCurrentNodeOrInputs("nodeName", true));
        if (auto operation = handler->GetPrototypeNodeHandler(c, name)) operation(c, name);
    });
    // Notes the node's ID and follows no output, so the story rests there and the ID tells which
    // branch was taken.
    context->RegisterNodeHandler("wait", [&reached](OrvaData::StoryContext& c) { reached = c.CurrentNode().ID(); });
    context->onStoryLoaded = [](OrvaData::StoryContext& c, bool) { c.Start(); };
    auto flow = [](const std::string& to) { return Json{{"type", "flow"}, {"targetNode", to}, {"targetPort", "in"}}; };
    Json in = {{"in", {{"type", "flow"}}}};
    // start leads to the play node, whose Success goes to "won" and Fail to "lost"; the node
    // reached therefore names the output that was followed.
    Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", flow("play")}}}}},
                  {"play",
                   {{"defKey", "prototype"},
                    {"obj", {{"nodeName", "Play Minigame"}}},
                    {"inputs", in},
                    {"outputs", {{"Success", flow("won")}, {"Fail", flow("lost")}}}}},
                  {"won", {{"defKey", "wait"}, {"inputs", in}}},
                  {"lost", {{"defKey", "wait"}, {"inputs", in}}}};
    Json document = {{"startNode", "start"}, {"nodes", nodes}};
    context->ReadStoryDocument(&document);
    app.RunFrame();
    EXPECT_EQ(reached, "lost");
    EXPECT_TRUE(log.Contains("Dilemma Childhood Memories has no mini-game to play; following Fail."));
}

// The chef's node keeps the story's chef and always goes on by its default output, with or
// without a chef in the story.
TEST_F(DilemmaLoadingTest, TheChefsSymbolsNodeKeepsTheChefAndGoesOnByItsDefaultOutput) {
    state->StartDate(QOVA::Model::DateVenue::British);
    auto chef = QOVA::Model::Character::Create(state->GenerateID());
    // The story refers to a character by ID only, so the chef is put into the game state where
    // that ID can be looked up.
    state->TemporaryCharacters.push_back(chef);
    // No assets and no OnSceneLoaded call: this node has to work without a loaded game.
    auto* handler = Make<QOVA::ComplimentTheChefDilemmaHandler>({});
    // The pass without a chef comes first on the same handler, so the chef found at the end can
    // only come from the second pass.
    for (bool withChef : {false, true}) {
        std::string reached;
        OrvaData::StoryManager manager;
        manager.Init();
        auto context = std::make_shared<OrvaData::StoryContext>();
        context->SetStoryManager(&manager);
        context->RegisterNodeHandler("prototype", [handler](OrvaData::StoryContext& c) {
            const std::string name = OrvaData::StoryJson::AsString(c.GetValueFromCurrentNodeOrInputs("nodeName", true));
            if (auto operation = handler->GetPrototypeNodeHandler(c, name)) operation(c, name);
        });
        context->RegisterNodeHandler("wait", [&reached](OrvaData::StoryContext& c) { reached = c.CurrentNode().ID(); });
        context->onStoryLoaded = [&](OrvaData::StoryContext& c, bool) {
            // Set between loading and Start: the document declares the variable with a null
            // reference, and the node reads it as soon as the story reaches it.
            if (withChef) c.SetReferenceVariable("chef", std::to_string(chef->ID()));
            c.Start();
        };
        auto flow = [](const std::string& to) {
            return Json{{"type", "flow"}, {"targetNode", to}, {"targetPort", "in"}};
        };
        Json in = {{"in", {{"type", "flow"}}}};
        Json nodes = {{"start", {{"defKey", "start"}, {"outputs", {{"default", flow("chef")}}}}},
                      {"chef",
                       {{"defKey", "prototype"},
                        {"obj", {{"nodeName", "Update Chef Symbols"}}},
                        {"inputs", in},
                        {"outputs", {{"default", flow("after")}}}}},
                      {"after", {{"defKey", "wait"}, {"inputs", in}}}};
        Json variables = {{"chef", {{"type", "character"}, {"value", {{"_ref", "null"}}}}}};
        Json document = {{"startNode", "start"}, {"nodes", nodes}, {"variables", variables}};
        context->ReadStoryDocument(&document);
        app.RunFrame();
        EXPECT_EQ(reached, "after") << (withChef ? "with" : "without") << " a chef";
        if (withChef) {
            EXPECT_EQ(handler->Chef(), chef);
        }
    }
}

} // namespace DilemmaLoadingTests
} // namespace DateTest
