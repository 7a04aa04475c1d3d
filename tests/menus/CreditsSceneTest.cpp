#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/render/TextRenderer.h"
#include "model/text/GameText.h"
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

// The credits name who made the game and where its pictures and sounds come from, with their licences.
TEST_F(CreditsSceneTest, TheCreditsCarryTheMakersAndTheNoticesOfThePicturesAndSounds) {
    Engine::GameObject* lines = credits->_credits.Get();
    ASSERT_NE(lines, nullptr);
    auto shown = [&](const std::string& key) -> const Engine::TextRenderer* {
        for (int i = 0; i < lines->GetTransform().ChildCount(); ++i) {
            Engine::GameObject* line = lines->GetTransform().GetChild(i)->GetGameObject();
            if (line->Name() == key) return line->GetComponent<Engine::TextRenderer>();
        }
        return nullptr;
    };
    for (const char* key : {"#credits01", "#creditsText", "#creditsPictures"}) {
        const Engine::TextRenderer* text = shown(key);
        ASSERT_NE(text, nullptr) << key;
        EXPECT_EQ(text->Text(), Model::GameText::GetString(key));
    }
    EXPECT_NE(shown("#creditsPictures")->Text().find("SIL Open Font License"), std::string::npos);
    // The sounds' line is there exactly when the language files have it.
    EXPECT_EQ(shown("#creditsSounds") != nullptr, Model::GameText::GetStringOrNull("#creditsSounds").has_value());
}

} // namespace CreditsSceneTests
