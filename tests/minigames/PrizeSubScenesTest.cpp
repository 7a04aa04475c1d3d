/*
 * Loads the prize mini-games' stand-alone scenes by name, runs each for a while, checks the state
 * its game reaches and leaves a picture behind. Load brings a scene up and hands back its root
 * component, through which a test reaches the game. The people come from tables loaded once for
 * the suite and put in use again for each test, so the order of set-up and tear-down matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/ColorData.h"
#include "engine/SceneManager.h"
#include "engine/render/RenderTexture.h"
#include "minigames/MiniGameFixture.h"
#include "minigames/MiniGameScreenshot.h"
#include "minigames/ShippedPeople.h"
#include "minigames/frame/MiniGameScenes.h"
#include "minigames/prizes/ChocolateBoxMiniGame.h"
#include "minigames/prizes/ChocolateBoxMiniGameSubScene.h"
#include "minigames/prizes/FindInPictureMiniGame.h"
#include "minigames/prizes/FindInPictureMiniGameSubScene.h"
#include "minigames/prizes/FlyingItemMiniGame.h"
#include "minigames/prizes/FlyingItemMiniGameSubScene.h"
#include "minigames/prizes/SplitTheBillMiniGame.h"
#include "minigames/prizes/SplitTheBillMiniGameSubScene.h"
#include "model/characters/generation/GenerationTestSupport.h"
#include "platform/ContentIndex.h"

namespace MiniGameTest {
namespace PrizeSubScenesTests {

// Each prize game's stand-alone scene, loaded by name with people from the shipped tables.
class PrizeSubScenesTest : public MiniGameFixture {
protected:
    int ScreenWidth() const override { return 960; }
    static void SetUpTestSuite() { ShippedPeople::Load(); }
    static void TearDownTestSuite() { ShippedPeople::Unload(); }
    // The people are put in use before the base fixture starts, and the scenes are registered
    // before a test asks for one by name. If the tables did not load, the assertion ends the
    // set-up and gtest skips the test body, though TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(ShippedPeople::loaded);
        ShippedPeople::Use();
        MiniGameFixture::SetUp();
        Platform::ContentIndex::Rescan();
        QOVA::MiniGameScenes::Register();
        // The test's own canvas stays out of the scenes' pictures.
        canvas->GetGameObject()->SetActive(false);
    }
    void TearDown() override {
        MiniGameFixture::TearDown();
        ShippedPeople::Forget();
    }
    // Gives nullptr when no Root turns up, so each caller asserts on the result before using it.
    // CreateTestData comes first so that its data exists by the time SceneLoaded runs.
    template <class Root>
    Root* Load(const char* name) {
        auto op = Engine::SceneManager::LoadSceneAsync(name);
        app.RunUntil([&] { return Engine::SceneManager::IsLoaded(name); }, 20);
        Root* root = Engine::SceneManager::FindObjectOfType<Root>(true);
        if (!root) return nullptr;
        root->CreateTestData();
        root->SceneLoaded(0);
        return root;
    }
    // One more frame runs first, so the picture shows what the test has just changed.
    void Shot(const std::string& name) {
        app.RunFrame();
        SaveScreenshot(name);
    }
};

TEST_F(PrizeSubScenesTest, TheChocolateBoxPlaysBesideItsCandidate) {
    auto* scene = Load<QOVA::ChocolateBoxMiniGameSubScene>(QOVA::ChocolateBoxMiniGameSubScene::SceneName);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->Game(), nullptr);
    RunSeconds(1.2);
    EXPECT_TRUE(scene->Game()->GetGameObject()->ActiveInHierarchy());
    EXPECT_TRUE(state->Candidate());
    Shot("subscene_chocolate_box.png");
}

TEST_F(PrizeSubScenesTest, TheFlyingItemsComeOneAfterTheOther) {
    auto* scene = Load<QOVA::FlyingItemMiniGameSubScene>(QOVA::FlyingItemMiniGameSubScene::SceneName);
    ASSERT_NE(scene, nullptr);
    RunSeconds(1.5);
    Shot("subscene_flying_items.png");
    // Captured from here on, after the first 1.5 s, so both messages must be logged later than the
    // picture.
    QOVATest::LogCapture log;
    app.RunUntil([&] { return scene->Completions() >= 2; }, 60 * 20);
    // The wait also ends at its limit, so this tells two completions from a timeout as well as
    // from a third.
    EXPECT_EQ(scene->Completions(), 2);
    EXPECT_TRUE(log.Contains("Spawning next item: Cherub"));
    EXPECT_TRUE(log.Contains("FlyingItem sequence complete"));
}

TEST_F(PrizeSubScenesTest, TheBillBoardRisesWithBothPeople) {
    auto* scene = Load<QOVA::SplitTheBillMiniGameSubScene>(QOVA::SplitTheBillMiniGameSubScene::SceneName);
    ASSERT_NE(scene, nullptr);
    RunSeconds(1);
    EXPECT_TRUE(scene->Game()->GetGameObject()->ActiveInHierarchy());
    // Nothing has been played yet, so no coin may be gone.
    EXPECT_EQ(scene->Game()->RemainingCoins(), scene->Game()->Tuning().startingCoins);
    Shot("subscene_split_bill.png");
}

TEST_F(PrizeSubScenesTest, TheCrowdPictureShowsOnceItsPeopleAreMade) {
    auto* scene = Load<QOVA::FindInPictureMiniGameSubScene>(QOVA::FindInPictureMiniGameSubScene::SceneName);
    ASSERT_NE(scene, nullptr);
    auto* game = scene->Game();
    app.RunUntil([&] { return game->AreUICharactersSetup(); }, 400);
    // The wait can end at its limit too, so the condition is checked again before the picture is
    // asked for.
    EXPECT_TRUE(game->AreUICharactersSetup());
    RunSeconds(1.5);
    game->ShowPicture();
    EXPECT_TRUE(game->MinigameStarted());
    RunSeconds(0.5); // the hostess's banner has bounced away
    Shot("subscene_find_picture.png");
}

} // namespace PrizeSubScenesTests
} // namespace MiniGameTest
