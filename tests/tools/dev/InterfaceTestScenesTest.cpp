/*
 * Checks two interface test scenes: one that shows the player's name badge and logs reputation
 * changes, and one that hooks the tweeners it finds. The badge scene is loaded by name over a
 * prepared game state, while the tween component is simply added to an object. Both tests count
 * log lines, because the number of reactions matters and not only that one happened.
 */
#include <gtest/gtest.h>

#include "DevSceneFixture.h"
#include "characters/ColorData.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "engine/GameObject.h"
#include "model/state/GameState.h"
#include "support/LogCapture.h"
#include "support/screen/ScreenCheck.h"
#include "tools/dev/InterfaceTestScenes.h"
#include "ui/UITweener.h"

using QOVA::Tools::NameBadgeTesting;
using QOVA::Tools::UITweeningTesting;

namespace InterfaceTestScenesTests {

class InterfaceTestScenesTest : public DevTest::ShippedPackFixture {
protected:
    void SetUp() override {
        ShippedPackFixture::SetUp();
        ASSERT_TRUE(packLoaded);
        QOVA::Model::GenerationTable::UseDatabase(pack);
        GenerationTest::ForgetCaches();
        QOVA::Model::ColorData::Init();
        QOVA::ColorData::Init();
        // The points used in the test cross a threshold at each change: 30 to 55 passes 40, and 55
        // to 65 passes 60.
        tables.RegisterCsv("reputation_thresholds", "Threshold,Reputation\n20,Poor\n40,Average\n60,Good\n80,Great\n");
        state = std::make_shared<QOVA::Model::GameState>();
        state->Player.FirstName = "Robin";
        state->Player.LastName = "Vale";
        state->Player.SetReputationPoints(30);
        // The badge's portrait is the player's own face.
        state->Player.Avatar = QOVA::Model::Character::Create(state->GenerateID());
        QOVA::Model::CharacterCreator::SetupRandomCharacter(*state->Player.Avatar, false);
        QOVA::Model::GameState::Set(state);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        QOVA::Model::GenerationTable::UseDatabase(nullptr);
        GenerationTest::ForgetCaches();
        QOVA::ColorData::Clear();
        ShippedPackFixture::TearDown();
    }
    std::shared_ptr<QOVA::Model::GameState> state;
    // Belongs to the fixture and so exists before the scene loads, which lets the test find the
    // Loaded line.
    QOVATest::LogCapture log;
};

TEST_F(InterfaceTestScenesTest, TheBadgeFollowsEveryReputationChangeOnce) {
    NameBadgeTesting::Register();
    LoadScene(NameBadgeTesting::SceneName);
    auto* scene = Engine::GameObject::Find(NameBadgeTesting::SceneName)->GetComponent<NameBadgeTesting>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(log.Contains("Loaded"));
    EXPECT_EQ(scene->LastReputationAmount(), 30);
    app.RunFrames(3);
    EXPECT_EQ(log.Count("UPDATE"), 0);
    state->Player.AddReputationPoints(25);
    app.RunFrame();
    EXPECT_EQ(log.Count("UPDATE"), 1);
    EXPECT_EQ(scene->LastReputationAmount(), 55);
    // The pad presses the focused button.
    Engine::UI::EventSystem::Current()->SetSelectedGameObject(Engine::GameObject::Find("+10 reputation"));
    Tap(pad->ButtonSouth());
    EXPECT_EQ(state->Player.ReputationPoints(), 65);
    EXPECT_EQ(log.Count("UPDATE"), 2);
    app.RunFrames(240);
    QOVATest::Screen::Shot("tools_name_badge_testing");
}

TEST_F(InterfaceTestScenesTest, TweensOfTheSceneGetTheirStartOnTheNextFrame) {
    auto* hidden = Engine::GameObject::Create("HiddenTweener");
    hidden->AddComponent<QOVA::UITweener>()->playOnEnable = false;
    hidden->SetActive(false);
    Engine::GameObject::Create("ShownTweener")->AddComponent<QOVA::UITweener>()->playOnEnable = false;
    auto* testing = Engine::GameObject::Create("UITweeningTesting")->AddComponent<UITweeningTesting>();
    app.RunFrame(); // it starts
    EXPECT_EQ(testing->HookedTweeners(), 0);
    app.RunFrame(); // the next frame
    // Both tweeners are counted, the one on the inactive object too, so the search may not stop at
    // active objects.
    EXPECT_EQ(testing->HookedTweeners(), 2);
    EXPECT_EQ(log.Count("OnSceneLoaded"), 1);
    // The count staying at 1 shows that the delayed step runs once and does not repeat with later
    // frames.
    app.RunFrames(3);
    EXPECT_EQ(log.Count("OnSceneLoaded"), 1);
}

} // namespace InterfaceTestScenesTests
