/*
 * Opens each look game's sub-scene through the registry and scene manager, then checks that the
 * game starts when it should. Open() loads the scene, makes its test data and starts it;
 * TapToStart() then presses the scene's start button where it waits for one. From there the tests
 * let time run and read the game's state through the sub-scene's Game().
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/appearance/FindInTheDarkMiniGame.h"
#include "minigames/appearance/FindInTheDarkMiniGameSubScene.h"
#include "minigames/appearance/PhotofitMiniGame.h"
#include "minigames/appearance/PhotofitMiniGameSubScene.h"
#include "minigames/appearance/RuinedClothesMiniGame.h"
#include "minigames/appearance/RuinedClothesMiniGameSubScene.h"
#include "minigames/appearance/SpotTheDifferenceMiniGame.h"
#include "minigames/appearance/SpotTheDifferenceMiniGameSubScene.h"
#include "minigames/appearance/SpotTheWaiterMiniGame.h"
#include "minigames/appearance/SpotTheWaiterMiniGameSubScene.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "ui/UIFullscreenButton.h"
#include "ui/UISpeechBubble.h"

namespace MiniGameTest {
namespace AppearanceGameScenesTests {

// Each look game's own scene as the shell opens it: loaded by name, test data made, then started.
class AppearanceGameScenesTest : public AppearanceGameFixture {
protected:
    // Returns null when any step fails, because gtest's ASSERT macros cannot be used in a function
    // that returns a value. Callers must assert the result before using it.
    template <class Root>
    Root* Open() {
        // The game is found by its scene name in the shipped list, as the shell finds it.
        const QOVA::MiniGameEntry* entry = QOVA::MiniGameRegistry::Find(Root::SceneName);
        if (!entry) return nullptr;
        // The scene must be registered under its name before it can be loaded by that name.
        Engine::SceneRegistry::Register(entry->sceneName, entry->buildScene);
        auto op = Engine::SceneManager::LoadSceneAsync(Root::SceneName);
        // The load is asynchronous, so a frame has to pass before the scene can be looked up.
        app.RunFrame();
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(Root::SceneName);
        if (!scene || scene->RootCount() == 0) return nullptr;
        Root* root = scene->RootObjects()[0]->GetComponent<Root>();
        if (!root) return nullptr;
        EXPECT_TRUE(root->IsLoaded());
        // SceneLoaded starts the game from the saved state, so the date, candidate or client it
        // needs must exist by then.
        root->CreateTestData();
        root->SceneLoaded(0);
        RunSeconds(0.5);
        return root;
    }
    // The scene's own "look first, then tap" button, when it shows one.
    static void TapToStart(Engine::GameObject* root) {
        // The name is compared because a scene can hold other fullscreen buttons: the photofit
        // scene also has a "ContinueButton", which must not be pressed here. If none matches,
        // nothing happens.
        for (auto* button : root->GetComponentsInChildren<QOVA::UIFullscreenButton>(false))
            if (button->GetGameObject()->Name() == "FullscreenButton") button->Button()->onClick.Invoke();
    }
};

TEST_F(AppearanceGameScenesTest, TheWaiterSceneStartsADateAndPlaysAtOnce) {
    auto* root = Open<QOVA::SpotTheWaiterMiniGameSubScene>();
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->Game(), nullptr);
    // There is no TapToStart here: the game must be showing as soon as Open() returns.
    EXPECT_TRUE(root->Game()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(state->Date);
    EXPECT_EQ(state->Date->Venue, QOVA::Model::DateVenue::British);
    // The person to be found is the scene's own waiter, the same object and not a lookalike.
    EXPECT_EQ(root->Game()->CorrectCharacter(), root->Waiter());
    EXPECT_EQ(root->Waiter()->ID(), QOVA::SpotTheWaiterMiniGameSubScene::WaiterId);
}

TEST_F(AppearanceGameScenesTest, TheLineUpScenesWaitForATapThenShowTheirGame) {
    {
        auto* root = Open<QOVA::SpotTheDifferenceMiniGameSubScene>();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(state->Candidate());
        const auto before = state->Candidate()->Appearance;
        // Until the tap the game object stays off, so the player can study the candidate first.
        EXPECT_FALSE(root->Game()->GetGameObject()->ActiveSelf());
        Shot("minigame_spot_the_difference_scene_before.png");
        TapToStart(root->GetGameObject());
        RunSeconds(0.5);
        EXPECT_TRUE(root->Game()->GetGameObject()->ActiveSelf());
        // Starting the game also dresses the candidate in the changed clothes, so the saved state
        // and the game agree on the new look.
        EXPECT_EQ(state->Candidate()->Appearance.Clothing, root->Game()->NewAppearance().Clothing);
        EXPECT_FALSE(root->Game()->OfferedButtons().empty());
        // Switched off before the next block opens its scene, so that the two do not run on screen
        // together.
        root->GetGameObject()->SetActive(false);
        (void)before;
    }
    {
        auto* root = Open<QOVA::FindInTheDarkMiniGameSubScene>();
        ASSERT_NE(root, nullptr);
        TapToStart(root->GetGameObject());
        // The wait is built from the game's own slide time plus a margin, so it still fits if that
        // time is changed.
        RunSeconds(QOVA::FindInTheDarkMiniGame::SlideSeconds + 0.2);
        EXPECT_TRUE(root->Game()->GetGameObject()->ActiveSelf());
        EXPECT_EQ(root->Game()->Characters().size(), 3u);
        EXPECT_TRUE(root->Game()->CanCheat());
        root->GetGameObject()->SetActive(false);
    }
    {
        auto* root = Open<QOVA::RuinedClothesMiniGameSubScene>();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(state->Client());
        TapToStart(root->GetGameObject());
        RunSeconds(QOVA::RuinedClothesMiniGame::SlideSeconds + 0.2);
        EXPECT_TRUE(root->Game()->GetGameObject()->ActiveSelf());
        // An assertion on the pointer, as a round without a correct button could not be won.
        ASSERT_NE(root->Game()->CorrectButton(), nullptr);
        Shot("minigame_ruined_clothes_scene.png");
        root->GetGameObject()->SetActive(false);
    }
}

TEST_F(AppearanceGameScenesTest, TheWaiterAsksAboutTheFirstCategoryBeforeTheLookIsRebuilt) {
    // Added before Open(), so the texts are in place when the game looks up the waiter's question.
    strings->AddString("#photofitPromptHaira", "What was their hair like?");
    strings->AddString("#photofitPromptClothesa", "What were they wearing?");
    auto* root = Open<QOVA::PhotofitMiniGameSubScene>();
    ASSERT_NE(root, nullptr);
    TapToStart(root->GetGameObject());
    RunSeconds(0.75 + 0.5);
    QOVA::PhotofitMiniGame* game = root->Game();
    ASSERT_TRUE(game->GetGameObject()->ActiveSelf());
    // front() is called on this list below, which is undefined on an empty one, so the test must
    // stop here if there are no options.
    ASSERT_FALSE(game->ChangeOptions().empty());
    EXPECT_FALSE(game->IsPlaying()) << "the waiter speaks first";
    EXPECT_FALSE(game->GetParts().animateCanvasRT->GetGameObject()->ActiveSelf());
    // Passing true takes in inactive objects too, so a count of one means the scene has no second
    // bubble that front() could confuse with the waiter's.
    auto bubbles = root->GetGameObject()->GetComponentsInChildren<QOVA::UISpeechBubble>(true);
    ASSERT_EQ(bubbles.size(), 1u);
    const std::string first = game->ChangeOptions().front().Name;
    // The expected line is worked out from the first option: its name gives the prompt key, and
    // the waiter's voice picks the variant. The check therefore holds whichever category comes
    // first.
    const std::string prompt = QOVA::Model::GameText::ConvertKeyForVoiceType(QOVA::PhotofitMiniGame::PromptKeyOf(first),
                                                                             root->Waiter()->SpeechVoice);
    EXPECT_EQ(bubbles.front()->SpeechText()->Text(), QOVA::Model::GameText::GetString(prompt));
    Shot("minigame_photofit_scene_prompt.png");
    QOVA::UIFullscreenButton* continueButton = nullptr;
    // Passing false leaves out inactive objects, so the button is found only if the player can see
    // it.
    for (auto* button : root->GetGameObject()->GetComponentsInChildren<QOVA::UIFullscreenButton>(false))
        if (button->GetGameObject()->Name() == "ContinueButton") continueButton = button;
    ASSERT_NE(continueButton, nullptr) << "the player continues after the waiter's line";
    continueButton->Button()->onClick.Invoke();
    RunSeconds(0.2);
    // Continuing turns both earlier checks round: the game now plays and its canvas is visible.
    EXPECT_TRUE(game->IsPlaying());
    EXPECT_TRUE(game->GetParts().animateCanvasRT->GetGameObject()->ActiveSelf());
    // The question the waiter has just asked is counted as the first.
    EXPECT_EQ(game->NumQuestions(), 1);
}

} // namespace AppearanceGameScenesTests
} // namespace MiniGameTest
