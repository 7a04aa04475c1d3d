/*
 * Checks the list of shipped mini-games and its link to the scene registry. The first test walks
 * the list and looks each entry up again by its scene name, and the second registers the scenes
 * and compares each stored builder with the entry's own. A newly listed game is covered without a
 * change here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneRegistry.h"
#include "minigames/frame/MiniGameRegistry.h"
#include "minigames/frame/MiniGameScenes.h"
#include "minigames/puzzle/TipTheWaiterMiniGameSubScene.h"
#include "minigames/timing/PerfumeMiniGameSubScene.h"

namespace MiniGameTest {
namespace MiniGameRegistryTests {

TEST(MiniGameRegistry, EveryListedGameIsFoundByItsOwnSceneNameAndNoOtherName) {
    const auto games = QOVA::MiniGameRegistry::Shipped();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(games.empty());
    std::set<std::string> names;
    for (const QOVA::MiniGameEntry* game : games) {
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->sceneName, nullptr);
        EXPECT_NE(game->buildScene, nullptr) << game->sceneName;
        EXPECT_NE(game->readTuning, nullptr) << game->sceneName;
        ASSERT_NE(game->tuningFile, nullptr) << game->sceneName;
        EXPECT_TRUE(std::string(game->tuningFile).starts_with("tuning/")) << game->tuningFile;
        // insert reports false in second when the name is already in the set, which catches two
        // entries sharing a scene name.
        EXPECT_TRUE(names.insert(game->sceneName).second) << game->sceneName << " is listed twice";
        // Compares addresses, so Find must return the listed entry itself and not an equal copy.
        EXPECT_EQ(QOVA::MiniGameRegistry::Find(game->sceneName), game) << game->sceneName;
    }
    // Games are named by their own sub-scene classes.
    const QOVA::MiniGameEntry* tip = QOVA::MiniGameRegistry::Find(QOVA::TipTheWaiterMiniGameSubScene::SceneName);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->buildScene, &QOVA::TipTheWaiterMiniGameSubScene::BuildScene);
    EXPECT_NE(QOVA::MiniGameRegistry::Find(QOVA::PerfumeMiniGameSubScene::SceneName), nullptr);
    // The lookup has to match the whole name: a shortened name and one with a trailing space are
    // both refused.
    for (const char* unknown : {"", "TipTheWaiter", "TipTheWaiterMiniGameSubScene ", "NoSuchMiniGameSubScene"})
        EXPECT_EQ(QOVA::MiniGameRegistry::Find(unknown), nullptr) << '"' << unknown << '"';
}

TEST(MiniGameRegistry, StartUpRegistersEveryListedSceneWithItsOwnBuilder) {
    // Removes earlier registrations first, so a builder found below must have come from this
    // Register call.
    for (const QOVA::MiniGameEntry* game : QOVA::MiniGameRegistry::Shipped())
        Engine::SceneRegistry::Unregister(game->sceneName);
    QOVA::MiniGameScenes::Register();
    for (const QOVA::MiniGameEntry* game : QOVA::MiniGameRegistry::Shipped()) {
        const Engine::SceneRegistry::Builder* builder = Engine::SceneRegistry::Find(game->sceneName);
        ASSERT_NE(builder, nullptr) << game->sceneName;
        // target gives null unless the stored callable is exactly this function pointer type.
        // Registering a lambda around the builder would fail here even if it built the same scene.
        const auto* target = builder->target<void (*)(Engine::Scene&)>();
        ASSERT_NE(target, nullptr) << game->sceneName;
        EXPECT_EQ(*target, game->buildScene) << game->sceneName;
    }
}

} // namespace MiniGameRegistryTests
} // namespace MiniGameTest
