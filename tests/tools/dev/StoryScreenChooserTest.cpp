/*
 * Loads the scene of each story screen by itself and runs a story into a prototype node that the
 * screen does not answer. With the debug handler placed in the story scenes, the chooser opens
 * under the screen's root and a pad press carries the story to its end; without it an error is
 * logged and the story stays at the node. LoadAlone prepares the screen, RunUnanswered starts the
 * story on it, and the StoryScreen record supplies the calls that differ between screens.
 * Placement must be switched on before a scene is loaded. A last test checks the data the hotseat
 * makes for itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "agency/AgencySceneFixture.h"
#include "agency/salon/SalonSubSceneRoot.h"
#include "core/story/StoryContext.h"
#include "core/story/StoryManager.h"
#include "date/flow/RestaurantSubSceneRoot.h"
#include "date/flow/TaxiArriveSubSceneRoot.h"
#include "date/flow/TaxiHomeSubSceneRoot.h"
#include "engine/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "model/characters/CharacterPersonality.h"
#include "model/matchmaking/Lobby.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/UIDebugNodeHandler.h"

namespace StoryScreenChooserTests {

using OrvaData::Json;
using OrvaData::StoryContext;
using QOVA::Tools::UIDebugNodeHandler;

// A story that stops at a prototype node no screen answers, with two ways on.
Json UnansweredStory() {
    // Both outputs of "mystery" lead to "end", so either choice raises the ended count from 0 to
    // 1. The count shows that the story moved on, while the selected option's name shows which way
    // was taken.
    auto flowTo = [](const char* node) { return Json{{"type", "flow"}, {"targetNode", node}, {"targetPort", "in"}}; };
    return {{"startNode", "start"},
            {"variables", Json::object()},
            {"nodes",
             {{"start", {{"defKey", "start"}, {"outputs", {{"default", flowTo("mystery")}}}}},
              {"mystery",
               {{"defKey", "prototype"},
                {"obj", {{"nodeName", "Ask the florist"}}},
                {"inputs", {{"in", {{"type", "flow"}}}}},
                {"outputs", {{"Roses", flowTo("end")}, {"Tulips", flowTo("end")}}}}},
              {"end", {{"defKey", "end"}, {"inputs", {{"in", {{"type", "flow"}}}}}}}}}};
}

// One story screen, loaded by itself as a developer runs it, and its way to the prototype nodes.
struct StoryScreen {
    // Used in failure traces, and compared with "Hotseat" to pick the one screen that gets a
    // screenshot.
    const char* name;
    const char* scene;
    // The screen's root once loaded and begun with its test data, and its prototype handling.
    std::function<QOVA::SceneRoot*()> find;
    // Must be given the root that find of the same record returned, since it casts to that
    // screen's type.
    std::function<void(QOVA::SceneRoot*, StoryContext&)> process;
};

// Fits screens whose root handles prototype nodes itself. The static_cast is unchecked and holds
// because find and process are made for the same Root; mixing records would be undefined
// behaviour. The search passes true because LoadAlone makes the root active only after finding it.
template <class Root>
StoryScreen Screen(const char* name, const char* scene) {
    return {name, scene, [] { return Engine::SceneManager::FindObjectOfType<Root>(true); },
            [](QOVA::SceneRoot* root, StoryContext& c) { static_cast<Root*>(root)->ProcessPrototypeNode(c); }};
}

std::vector<StoryScreen> StoryScreens() {
    // The salon is written out by hand because its prototype handling belongs to the intro part,
    // not to the root.
    StoryScreen salon{"SalonStylistIntro", QOVA::AgencyScenes::SalonScene,
                      [] { return Engine::SceneManager::FindObjectOfType<QOVA::SalonSubSceneRoot>(true); },
                      [](QOVA::SceneRoot* root, StoryContext& c) {
                          static_cast<QOVA::SalonSubSceneRoot*>(root)->GetParts().intro->ProcessPrototypeNode(c);
                      }};
    // The hotseat has to stay first: the last test takes front() to get it.
    return {Screen<QOVA::HotseatSubSceneRoot>("Hotseat", QOVA::AgencyScenes::HotseatScene), salon,
            Screen<QOVA::TaxiArriveSubSceneRoot>("TaxiArrive", QOVA::DateScenes::TaxiArriveScene),
            Screen<QOVA::RestaurantSubSceneRoot>("Restaurant", QOVA::DateScenes::RestaurantScene),
            Screen<QOVA::TaxiHomeSubSceneRoot>("TaxiHome", QOVA::DateScenes::TaxiHomeScene)};
}

class StoryScreenChooserTest : public AgencyTest::AgencySceneFixture {
protected:
    int ScreenWidth() const override { return 960; }
    void StartGame() override {
        AgencySceneFixture::StartGame();
        // The main scene of the screen's set brings the event system in play.
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    }
    void TearDown() override {
        // The placement switch is static and outlives the test, so it is turned off here;
        // otherwise the test without a chooser would depend on the order the tests run in.
        UIDebugNodeHandler::PlaceInStoryScenes(false);
        AgencySceneFixture::TearDown();
    }
    // Loads the screen's scene by itself, fills in its test data and shows it.
    QOVA::SceneRoot* LoadAlone(const StoryScreen& screen) {
        Engine::SceneManager::LoadSceneAsync(screen.scene);
        // ASSERT cannot be used in a function that returns a value, so a load that does not finish
        // is recorded here and a missing root comes back as null, which the callers assert on.
        EXPECT_TRUE(app.RunUntil([&] { return Engine::SceneManager::IsLoaded(screen.scene); }, 60)) << screen.name;
        QOVA::SceneRoot* root = screen.find();
        if (!root) return nullptr;
        // The test data goes in before the load and activation steps, so that the screen finds it
        // there when it is shown. The frame at the end lets the activated screen update once
        // before a story starts.
        root->CreateTestData();
        root->SceneLoaded(0);
        root->GetGameObject()->SetActive(true);
        root->SceneActivatedBeforeBegin();
        app.RunFrame();
        return root;
    }
    // The story runs on the screen's own prototype handling until it waits at the unanswered node.
    std::shared_ptr<StoryContext> RunUnanswered(const StoryScreen& screen, QOVA::SceneRoot* root) {
        // The context is given the addresses of the manager and the document, which are therefore
        // fixture members and outlive it. Both are used again for the next screen, after the
        // context of the screen before has been dropped at the end of its loop pass.
        auto context = std::make_shared<StoryContext>();
        manager.Init();
        context->SetStoryManager(&manager);
        document = UnansweredStory();
        context->ReadStoryDocument(&document);
        // The handler keeps a reference to the screen record and the bare root pointer, so both
        // must last as long as the returned context. In the loops they do: the list of screens
        // lives until the loop ends.
        context->RegisterNodeHandler("prototype", [&screen, root](StoryContext& c) { screen.process(root, c); });
        // Counted, not flagged, so a story that ended twice would show as 2.
        context->StoryEnded.Add([this](StoryContext&) { ++ended; });
        context->Start();
        app.RunFrame();
        return context;
    }
    std::string Selected() const {
        auto* events = Engine::UI::EventSystem::Current();
        auto* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        return selected ? selected->Name() : "";
    }
    OrvaData::StoryManager manager;
    Json document;
    int ended = 0;
};

TEST_F(StoryScreenChooserTest, InADeveloperBuildEachStoryScreenOffersTheChooserAndItsChoiceMovesTheStoryOn) {
    // Has to come before the first LoadAlone, so that the scenes are loaded with the chooser in
    // them.
    UIDebugNodeHandler::PlaceInStoryScenes();
    for (const StoryScreen& screen : StoryScreens()) {
        SCOPED_TRACE(screen.name);
        ended = 0;
        QOVA::SceneRoot* root = LoadAlone(screen);
        ASSERT_NE(root, nullptr);
        // Started after the screen has loaded, so just the messages from the story's run are
        // searched.
        QOVATest::LogCapture log;
        auto context = RunUnanswered(screen, root);
        EXPECT_FALSE(log.Contains("No handler for Prototype node")) << "the chooser takes the node";
        auto* chooser = root->GetGameObject()->GetComponentInChildren<UIDebugNodeHandler>(true);
        ASSERT_NE(chooser, nullptr);
        // ActiveInHierarchy also needs all the parents to be active, so this shows that the
        // chooser is really on screen.
        ASSERT_TRUE(chooser->Chooser()->GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(chooser->Chooser()->NodeTypeText(), "Node Type: Prototype");
        EXPECT_EQ(chooser->Chooser()->InfoText(), "Ask the florist");
        ASSERT_EQ(chooser->Chooser()->Options().size(), 2u);
        EXPECT_EQ(context->CurrentNode().ID(), "mystery") << "the story waits for the developer";
        // The pad moves to the second way on and takes it.
        ASSERT_EQ(Selected(), "Option Roses");
        Tap(*pad->Control("dpad/down"));
        ASSERT_EQ(Selected(), "Option Tulips");
        if (std::string(screen.name) == "Hotseat") Shot("story_chooser_hotseat");
        Tap(pad->ButtonSouth());
        // One press is enough, as neither output of the node carries data and no value editor
        // follows.
        EXPECT_EQ(ended, 1) << "the chosen output leads to the end";
        EXPECT_FALSE(chooser->Chooser()->GetGameObject()->ActiveSelf());
        // The scene must be gone before the next screen loads, or its objects could still be found
        // or hold the focus; the frame gives the unload time to take effect.
        Engine::SceneManager::UnloadSceneAsync(screen.scene);
        app.RunFrame();
    }
}

TEST_F(StoryScreenChooserTest, APlayersBuildHasNoChooserAndTheStoryWaitsWithTheError) {
    for (const StoryScreen& screen : StoryScreens()) {
        SCOPED_TRACE(screen.name);
        ended = 0;
        QOVA::SceneRoot* root = LoadAlone(screen);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->GetGameObject()->GetComponentInChildren<QOVA::PrototypeNodeChooser>(true), nullptr);
        QOVATest::LogCapture log;
        auto context = RunUnanswered(screen, root);
        EXPECT_TRUE(log.Contains("No handler for Prototype node Ask the florist. Add one in code or add the "
                                 "UIDebugNodeHandler to the scene."));
        // Without a handler the node is neither skipped nor ended: the story stays where it is.
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(context->CurrentNode().ID(), "mystery");
        Engine::SceneManager::UnloadSceneAsync(screen.scene);
        app.RunFrame();
    }
}

TEST_F(StoryScreenChooserTest, TheHotseatRunByItselfMakesAClientWithSecretsAndABlackBook) {
    QOVA::SceneRoot* root = LoadAlone(StoryScreens().front());
    ASSERT_NE(root, nullptr);
    const auto client = state->Client();
    ASSERT_NE(client, nullptr);
    ASSERT_NE(client->Personality, nullptr);
    EXPECT_TRUE(client->Personality->HasJuicySecrets());
    ASSERT_NE(state->ClientDatingHistory, nullptr);
    EXPECT_FALSE(state->CandidatesList().empty()) << "the black book is filled for the client";
    // A second run keeps the client it has.
    root->CreateTestData();
    // Compares the pointers, so an equal but newly made client would fail.
    EXPECT_EQ(state->Client(), client);
}

} // namespace StoryScreenChooserTests
