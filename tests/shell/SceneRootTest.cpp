/*
 * Checks what a scene root does when its scene is loaded and begun, and what the persistent root
 * does for saves and for the phone and coin displays. The first group needs only the engine and
 * calls the root's steps directly, without a scene change. The second builds on the shell fixture,
 * as its tests work through the persistent root. Both read results from the journal, the log or
 * the save folder.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "core/helpers/ISceneLoadedCallback.h"
#include "core/toolbox/RandomToolbox.h"
#include "model/state/GameState.h"
#include "model/state/SaveFolderFixture.h"
#include "model/state/SaveHelper.h"

using namespace ShellTest;

namespace SceneRootTests {

// Writes its label at each call, so the journal shows which callbacks were reached and in what
// order.
class LoadedCallback : public Engine::Component, public QOVA::ISceneLoadedCallback {
public:
    explicit LoadedCallback(std::string label) : _label(std::move(label)) {}
    void OnSceneLoaded() override { Journal().push_back(_label); }

private:
    std::string _label;
};

class SceneRootTest : public EngineTest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is one static list for the whole test program, and this fixture does not
        // derive from ShellFixture, so it has to clear it itself.
        Journal().clear();
    }
};

TEST_F(SceneRootTest, SceneLoadedReachesCallbacksBelowTheRootInHierarchyOrderInactiveOnesIncluded) {
    auto* rootObject = Engine::GameObject::Create("Root");
    auto* root = rootObject->AddComponent<MainRoot>("Root");
    rootObject->AddComponent<LoadedCallback>("root");
    // The tree is Root with First and Second, and Hidden below First. Elsewhere stands beside Root
    // and must not be reached.
    auto* first = Engine::GameObject::Create("First", &rootObject->GetTransform());
    first->AddComponent<LoadedCallback>("first");
    auto* hidden = Engine::GameObject::Create("Hidden", &first->GetTransform());
    hidden->AddComponent<LoadedCallback>("hidden");
    hidden->SetActive(false);
    Engine::GameObject::Create("Second", &rootObject->GetTransform())->AddComponent<LoadedCallback>("second");
    Engine::GameObject::Create("Elsewhere")->AddComponent<LoadedCallback>("elsewhere");

    VXToolbox::RandomToolbox::ResetSeed(1234, 5);
    QOVATest::LogCapture log;
    // The recording root notes the hook before it calls its base, so "Root.SceneLoaded" stands
    // ahead of the callbacks the base calls.
    root->SceneLoaded(0);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Root.SceneLoaded", "root", "first", "hidden", "second"}));
    EXPECT_TRUE(log.Contains("Scene MainRoot random state on load - 1234 / 5."));

    // The list found at load is what a second invocation calls.
    Journal().clear();
    // Late joins the tree after loading, so it is missing from the second round even though it
    // lies below the root.
    Engine::GameObject::Create("Late", &rootObject->GetTransform())->AddComponent<LoadedCallback>("late");
    root->InvokeSceneLoadedCallbacks();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root", "first", "hidden", "second"}));
}

TEST_F(SceneRootTest, BaseStepsLogTheRandomStateAndAnEmptySceneRefIsAnError) {
    // Overrides nothing but IsLoaded, so the base versions of the steps run. RecordingRoot would
    // not do here: its begin hooks do not call the base.
    struct PlainRoot : QOVA::SceneRoot {
        bool IsLoaded() override { return true; }
    };
    auto* root = Engine::GameObject::Create("Plain")->AddComponent<PlainRoot>();
    VXToolbox::RandomToolbox::ResetSeed(77, 0);
    QOVATest::LogCapture log;
    root->SceneBegin();
    root->SceneActivatedBeforeBegin();
    EXPECT_TRUE(log.Contains("random state on begin - 77 / 0."));
    EXPECT_TRUE(log.Contains("random state on activated before begin - 77 / 0."));
    EXPECT_EQ(QOVA::SceneRef("").SceneName(), "");
    EXPECT_TRUE(
        log.Contains("SceneName for a scene ref is null or empty, did you run UpdateSceneName in Editor and save?"));
    log.Clear();
    EXPECT_EQ(QOVA::SceneRef("Title").SceneName(), "Title");
    EXPECT_TRUE(log.Lines().empty());
}

class AccessPointTest : public ShellFixture {};

TEST_F(AccessPointTest, SavesWithoutAnyLoadedGameGoToTempAndNamedSavesFollowThePointerRule) {
    ScopedSaveFolder saves;
    QOVA::Model::GameState::Set(std::make_shared<QOVA::Model::GameState>());
    EXPECT_EQ(top->LoadedFilename(), "");
    // With no loaded name the save goes to Temp, and Temp becomes both the last save and the
    // loaded name.
    ASSERT_TRUE(top->SaveGame());
    EXPECT_TRUE(saves.Exists("Temp.txt"));
    EXPECT_EQ(QOVA::Model::SaveHelper::GetLastSaveFile(), "Temp");
    EXPECT_EQ(top->LoadedFilename(), "Temp");

    // False leaves the last-save pointer on Temp while GameB still becomes the loaded name. The
    // plain save after it therefore writes GameB and moves the pointer there.
    ASSERT_TRUE(top->SaveGame("GameB", false));
    EXPECT_TRUE(saves.Exists("GameB.txt"));
    EXPECT_EQ(QOVA::Model::SaveHelper::GetLastSaveFile(), "Temp");
    ASSERT_TRUE(top->SaveGame());
    EXPECT_EQ(QOVA::Model::SaveHelper::GetLastSaveFile(), "GameB");
    // The current state is shared by the whole program, so it is taken away again for the tests
    // that follow.
    QOVA::Model::GameState::Set(nullptr);
}

TEST_F(AccessPointTest, PhoneAndCoinsSwitchTogetherAndThePearlCounterIsLeftAlone) {
    auto* phone = Engine::GameObject::Create("Phone");
    auto* coins = Engine::GameObject::Create("Coins");
    auto* pearls = Engine::GameObject::Create("Pearls");
    top->SetPhoneButton(phone);
    top->SetCoinsDisplay(coins);
    top->SetPearlsDisplay(pearls);
    top->HidePhoneAndCoins();
    EXPECT_FALSE(phone->ActiveSelf());
    EXPECT_FALSE(coins->ActiveSelf());
    EXPECT_TRUE(pearls->ActiveSelf());
    top->ShowPhoneAndCoins();
    EXPECT_TRUE(phone->ActiveSelf());
    EXPECT_TRUE(coins->ActiveSelf());
    // A reference that is gone is skipped.
    Engine::DestroyImmediate(phone);
    top->HidePhoneAndCoins();
    EXPECT_FALSE(coins->ActiveSelf());
    EXPECT_TRUE(top->StartedFromTitleScene());
    EXPECT_FALSE(top->IsPauseMenuOpen());
}

} // namespace SceneRootTests
