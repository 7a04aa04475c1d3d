/*
 * Checks when a loader sends the game on to the scene under test. The outcome depends on a state
 * that lasts for a whole run: the first loader set to load on create uses up the one automatic
 * move, and a later one then stays where it is.
 */
#include <gtest/gtest.h>

#include "shell/ShellFixture.h"
#include "tools/dev/PlayableSceneLoader.h"

using namespace ShellTest;
using QOVA::SceneRef;
using QOVA::Tools::PlayableSceneLoader;

namespace PlayableSceneLoaderTests {

class PlayableSceneLoaderTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // What the loader remembers about the run is static, so it is cleared before and after a
        // test to keep one test from deciding the next.
        PlayableSceneLoader::ResetForNewRun();
        RegisterScene<MainRoot>("Boot");
        RegisterScene<MainRoot>("UnderTest");
        RegisterScene<MainRoot>("Other");
    }
    void TearDown() override {
        PlayableSceneLoader::ResetForNewRun();
        ShellFixture::TearDown();
    }
    PlayableSceneLoader* MakeLoader(const std::string& setName, bool loadOnCreate) {
        auto* object = Engine::GameObject::Create("Loader");
        // Persistent, so that the loader survives the change to the Boot scene and can still act
        // after it.
        Engine::SceneManager::MarkPersistent(object);
        auto* loader = object->AddComponent<PlayableSceneLoader>();
        loader->Setup(Set(setName, {SceneRef(setName == "UnderTestSet" ? "UnderTest" : "Other")}), loadOnCreate);
        return loader;
    }
    std::string CurrentScene() const {
        auto* root = top->GetSceneRoot();
        return root ? root->GetGameObject()->GetScene()->Name() : "";
    }
};

TEST_F(PlayableSceneLoaderTest, TheFirstLoaderOfARunMovesOnOnceTheFirstSceneHasBegunAndLaterOnesDoNot) {
    MakeLoader("UnderTestSet", true);
    EXPECT_TRUE(PlayableSceneLoader::DidLoadOnCreate());
    ASSERT_TRUE(ChangeAndWait(Set("BootSet", {SceneRef("Boot")})));
    EXPECT_EQ(CurrentScene(), "Boot");
    // A tenth of a second later the scene under test takes over.
    ASSERT_TRUE(app.RunUntil([&] { return CurrentScene() == "UnderTest" && !top->IsChangingScene(); }, 200));

    // A loader in a scene loaded later in the run stays still.
    MakeLoader("OtherSet", true);
    ASSERT_TRUE(ChangeAndWait(Set("BootSet", {SceneRef("Boot")})));
    // The first loader is persistent and still there, so staying on Boot shows that it does not
    // move on a second time either.
    app.RunFrames(30);
    EXPECT_EQ(CurrentScene(), "Boot");
}

TEST_F(PlayableSceneLoaderTest, WithoutLoadOnCreateOnlyAnExplicitLoadChangesScene) {
    auto* loader = MakeLoader("OtherSet", false);
    EXPECT_FALSE(PlayableSceneLoader::DidLoadOnCreate());
    ASSERT_TRUE(ChangeAndWait(Set("BootSet", {SceneRef("Boot")})));
    app.RunFrames(30);
    EXPECT_EQ(CurrentScene(), "Boot");
    loader->LoadScene();
    ASSERT_TRUE(app.RunUntil([&] { return CurrentScene() == "Other" && !top->IsChangingScene(); }, 200));
}

} // namespace PlayableSceneLoaderTests
