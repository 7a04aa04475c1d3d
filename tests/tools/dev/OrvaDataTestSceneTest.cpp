/*
 * Plays the developer story in its scene and follows it through the log, since the story advances
 * over several frames and reports there what it does. Both tests open the scene, wait until the
 * story stops at the prototype node, and only then act: by keys for new people and a replay, or by
 * changing the name of the story to load. The fixture supplies tables, colours and a new game
 * state first.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "characters/ColorData.h"
#include "characters/SceneCharacter.h"
#include "core/story/StoryContext.h"
#include "engine/GameObject.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "model/state/GameState.h"
#include "platform/MainQueue.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/OrvaDataTestScene.h"

using QOVA::Tools::OrvaDataTestScene;

namespace OrvaDataTestSceneTests {

class OrvaDataTestSceneTest : public DevTest::ShippedPackFixture {
protected:
    void SetUp() override {
        ShippedPackFixture::SetUp();
        ASSERT_TRUE(packLoaded);
        // The pack belongs to the suite, so TearDown sets this back to null before the suite
        // deletes it.
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Init();
        QOVA::Model::GameState::Set(std::make_shared<QOVA::Model::GameState>());
        OrvaDataTestScene::Register();
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
        QOVA::ColorData::Clear();
        ShippedPackFixture::TearDown();
    }
    OrvaDataTestScene* Open() {
        LoadScene(OrvaDataTestScene::SceneName);
        auto* root = Engine::GameObject::Find(OrvaDataTestScene::SceneName);
        return root ? root->GetComponent<OrvaDataTestScene>() : nullptr;
    }
    // Runs frames until the text has been logged and gives false if the frames run out first. Text
    // logged earlier counts too, so a test that waits for a repeat clears the log before.
    bool RunUntilLogged(const std::string& line, int frames = 120) {
        return app.RunUntil([&] { return log.Contains(line); }, frames);
    }
    QOVATest::LogCapture log;
};

TEST_F(OrvaDataTestSceneTest, TheStoryRunsPastAnUnansweredNodeByItsFirstOutputAndWaitsAtThePrototype) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    // These words end the message of the prototype node, so seeing them means that the story has
    // come as far as it can by itself.
    ASSERT_TRUE(RunUntilLogged("to be handled."));
    EXPECT_TRUE(log.Contains("Playing story: Dev Story Test"));
    EXPECT_TRUE(log.Contains("default node handler for devUnansweredChoice"));
    EXPECT_TRUE(log.Contains("Story Info (Dev Story Test) - Node askWaiter / (prototype) - Prototype node Ask the "
                             "waiter for the menu to be handled."));
    EXPECT_FALSE(log.Contains("The story has ended")); // the prototype node waits
    ASSERT_NE(scene->Client()->Character(), nullptr);
    ASSERT_NE(scene->Candidate()->Character(), nullptr);
    app.RunFrames(2);
    QOVATest::Screen::Shot("tools_story_data_test_scene");

    // C and V give new people; S plays the story again.
    auto client = scene->Client()->Character();
    auto candidate = scene->Candidate()->Character();
    Tap(*keyboard->Key("c"));
    EXPECT_NE(scene->Client()->Character(), client);
    EXPECT_EQ(scene->Candidate()->Character(), candidate);
    Tap(*keyboard->Key("v"));
    EXPECT_NE(scene->Candidate()->Character(), candidate);
    log.Clear();
    Tap(*keyboard->Key("s"));
    EXPECT_TRUE(RunUntilLogged("to be handled."));
}

TEST_F(OrvaDataTestSceneTest, AMissingStoryIsReportedAndAnEmptyNameLoadsNothing) {
    auto* scene = Open();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(RunUntilLogged("to be handled."));
    scene->storyToLoad = "No Such Dev Story";
    scene->LoadStory();
    EXPECT_TRUE(RunUntilLogged("Failed to load story: No Such Dev Story"));
    log.Clear();
    scene->storyToLoad.clear();
    // The same story object after the key press shows that no new load replaced it; the log,
    // cleared above, would show a start.
    auto before = scene->Story();
    Tap(*keyboard->Key("s"));
    app.RunFrames(5);
    EXPECT_EQ(scene->Story(), before);
    EXPECT_FALSE(log.Contains("Playing story"));
}

} // namespace OrvaDataTestSceneTests
