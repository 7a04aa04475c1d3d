#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "menus/MenuScenes.h"
#include "menus/credits/CreditsSceneRoot.h"
#include "model/state/GameState.h"
#include "ui/UIButton.h"
#include "ui/WidgetFixture.h"
#include "menus/MenuScreenSupport.h"

using namespace QOVA;

namespace CreditsSceneTests {

// The credits' own scene, without the town: the thanks come at once and the click starts the new game.
class CreditsSceneTest : public QOVATest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        MenuTest::UseShippedEnglish({"en_UIText"});
        state = std::make_shared<Model::GameState>();
        state->TownName = "Lovehaven";
        state->Player.Level = 20;
        Model::GameState::Set(state);
        canvas->GetGameObject()->SetActive(false);
        MenuScenes::Register();
        Engine::SceneManager::LoadSceneAsync(CreditsSceneRoot::SceneName);
        ASSERT_TRUE(app.RunUntil([&] { return Engine::GameObject::Find(CreditsSceneRoot::SceneName); }, 30));
        credits = Engine::GameObject::Find(CreditsSceneRoot::SceneName)->GetComponent<CreditsSceneRoot>();
        ASSERT_NE(credits, nullptr);
    }
    void TearDown() override {
        Model::GameState::Set(nullptr);
        WidgetFixture::TearDown();
    }

    std::shared_ptr<Model::GameState> state;
    CreditsSceneRoot* credits = nullptr;
};

TEST_F(CreditsSceneTest, TheClickAfterTheThanksPrestigesIntoTheNextTownOnce) {
    credits->SceneLoaded(0);
    const std::string next = credits->NewTownName();
    ASSERT_FALSE(next.empty());
    UIButton* button = credits->_fullscreenButton.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(credits->_thanksForPlayingText.Get()->ActiveSelf());
    credits->SceneBegin();
    EXPECT_TRUE(credits->_thanksForPlayingText.Get()->ActiveSelf());
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf()) << "the button waits for the thanks to grow in";
    app.RunFrames(60);
    ASSERT_TRUE(button->GetGameObject()->ActiveSelf());

    button->Button()->onClick.Invoke();
    button->Button()->onClick.Invoke();
    EXPECT_TRUE(credits->HasStartedNewGame());
    EXPECT_EQ(state->TownName, next);
    ASSERT_EQ(state->PreviousTowns.size(), 1u) << "a second click changes nothing";
    EXPECT_EQ(state->Player.GameCompletedCount, 1);
    EXPECT_EQ(state->Player.Level, 1);
}

} // namespace CreditsSceneTests
