/*
 * Opens each of five memory games in its own scene and checks that it reaches its first playable
 * state. One template helper does the lookup, loading, test data and start, and hands back the
 * scene's root component. The single test then goes through the games in turn, switching each root
 * off before the next one opens.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/SceneRegistry.h"
#include "minigames/AppearanceGameFixture.h"
#include "minigames/MemoryGameTestSupport.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/memory/ChildhoodMemoriesMiniGame.h"
#include "minigames/memory/ChildhoodMemoriesMiniGameSubScene.h"
#include "minigames/memory/ComplimentTheChefMiniGame.h"
#include "minigames/memory/ComplimentTheChefMiniGameSubScene.h"
#include "minigames/memory/CrossTheTilesMiniGame.h"
#include "minigames/memory/CrossTheTilesMiniGameSubScene.h"
#include "minigames/memory/RememberNameGameSubScene.h"
#include "minigames/memory/RememberNameMiniGame.h"
#include "minigames/memory/StifleTheFartMiniGame.h"
#include "minigames/memory/StifleTheFartMiniGameSubScene.h"
#include "model/text/TableTestSupport.h"
#include "ui/DialoguePlayer.h"

namespace MiniGameTest {
namespace MemoryGameScenesTests {

// Each game's own scene as the shell opens it: loaded by name, test data made, then started.
class MemoryGameScenesTest : public AppearanceGameFixture {
protected:
    // Opens a scene by name and returns the Root component of its first root object. It gives null
    // when the name is not in the list, the scene did not load or is empty, or the component is
    // absent, so callers assert on the result before using it.
    template <class Root>
    Root* Open(const char* name) {
        // The game is found by its scene name in the shipped list, as the shell finds it.
        const QOVA::MiniGameEntry* entry = QOVA::MiniGameRegistry::Find(name);
        if (!entry) return nullptr;
        // The scene manager loads by name, so the builder has to be registered before the load is
        // requested.
        Engine::SceneRegistry::Register(entry->sceneName, entry->buildScene);
        auto op = Engine::SceneManager::LoadSceneAsync(name);
        // Loading is asynchronous; this frame lets it finish, and the scene is looked up only
        // after that.
        app.RunFrame();
        Engine::Scene* scene = Engine::SceneManager::GetSceneByName(name);
        if (!scene || scene->RootCount() == 0) return nullptr;
        Root* root = scene->RootObjects()[0]->GetComponent<Root>();
        if (!root) return nullptr;
        EXPECT_TRUE(root->IsLoaded());
        // Test data has to exist before SceneLoaded starts the game on it.
        root->CreateTestData();
        root->SceneLoaded(0);
        // A second of play lets the game get past its opening before anything is checked.
        RunSeconds(1);
        return root;
    }
};

TEST_F(MemoryGameScenesTest, EachMemoryGameStartsInItsOwnScene) {
    // Small fixed name tables, seven names for each sex, take the place of whatever lists the game
    // would otherwise draw on.
    QOVATest::RegisterCsvTable("male_first_names", "name\nBen\nBilly\nTom\nSam\nOwen\nLuke\nIan\n");
    QOVATest::RegisterCsvTable("female_first_names", "name\nMia\nAnna\nZoe\nKate\nRuth\nEve\nIvy\n");
    {
        auto* root = Open<QOVA::RememberNameGameSubScene>(QOVA::RememberNameGameSubScene::SceneName);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->Game(), nullptr);
        EXPECT_TRUE(root->Game()->GetGameObject()->ActiveSelf());
        ASSERT_TRUE(state->Candidate());
        // The index of the correct button also indexes the names, so the name found there must be
        // the candidate's own.
        EXPECT_EQ(root->Game()->Names()[static_cast<std::size_t>(root->Game()->CorrectButtonIndex())],
                  state->Candidate()->FirstName());
        // The scene is not unloaded, so its root is switched off to keep this game from running on
        // beside the next one.
        root->GetGameObject()->SetActive(false);
    }
    {
        auto* root = Open<QOVA::ComplimentTheChefMiniGameSubScene>(QOVA::ComplimentTheChefMiniGameSubScene::SceneName);
        ASSERT_NE(root, nullptr);
        // The expected length is asked of the game itself for medium, the difficulty this scene
        // starts with. A change to the lengths therefore does not break the check, but a change of
        // the scene's difficulty can.
        EXPECT_EQ(root->Game()->Sequence().size(),
                  static_cast<std::size_t>(root->Game()->GetSequenceLength(QOVA::Model::Difficulty::Medium)));
        EXPECT_TRUE(root->Game()->FullscreenButton()->GetGameObject()->ActiveSelf()) << "waits for the tap to start";
        root->GetGameObject()->SetActive(false);
    }
    {
        auto* root = Open<QOVA::ChildhoodMemoriesMiniGameSubScene>(QOVA::ChildhoodMemoriesMiniGameSubScene::SceneName);
        ASSERT_NE(root, nullptr);
        // This scene starts on easy, so the cloud count is compared with the easy figure.
        EXPECT_EQ(root->Game()->Clouds().size(),
                  static_cast<std::size_t>(root->Game()->GetCloudsCount(QOVA::Model::Difficulty::Easy)));
        root->GetGameObject()->SetActive(false);
    }
    {
        auto* root = Open<QOVA::StifleTheFartMiniGameSubScene>(QOVA::StifleTheFartMiniGameSubScene::SceneName);
        ASSERT_NE(root, nullptr);
        // After the opening second the game must already be waiting for the player's guess.
        EXPECT_TRUE(root->Game()->IsWaitingForGuess());
        Shot("minigame_higher_lower_scene.png");
        root->GetGameObject()->SetActive(false);
    }
    {
        auto* root = Open<QOVA::CrossTheTilesMiniGameSubScene>(QOVA::CrossTheTilesMiniGameSubScene::SceneName);
        ASSERT_NE(root, nullptr);
        ASSERT_NE(root->Game()->CurrentTile(), nullptr);
        // Play begins on the antechamber tile, and no step has been taken yet.
        EXPECT_EQ(root->Game()->CurrentTile()->Type(), QOVA::CrossTheTilesTile::TileType::Antechamber);
        Shot("minigame_cross_tiles_scene.png");
    }
}

} // namespace MemoryGameScenesTests
} // namespace MiniGameTest
