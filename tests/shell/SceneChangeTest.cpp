/*
 * Drives the persistent root's scene changes in a headless game and checks them by reading back a
 * shared journal of strings. A test registers small scenes, asks for a change to a set of them and
 * runs frames until the root reports no change running. It then compares journal lines, log lines
 * and the scenes still loaded. The order of journal lines is the order of the hooks, so most
 * checks compare positions or whole lists. The journal is emptied before a test and otherwise
 * grows, so a count covers every change since the last clear.
 */
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/input/Gamepad.h"

using namespace ShellTest;
using QOVA::SceneRef;

namespace SceneChangeTests {

class SceneChangeTest : public ShellFixture {};

TEST_F(SceneChangeTest, ASetWithAParentLoadsEverySceneAtOnceAndFindsRootsFromTheLastScene) {
    RegisterScene<SubRoot>("A");
    RegisterScene<SubRoot>("B");
    RegisterScene<SubRoot>("C");
    // The parent's scenes go ahead of the child's own, so the load order expected below is A, B, C
    // although the change names the child set.
    auto parent = Set("Parent", {SceneRef("A"), SceneRef("B")});
    ASSERT_TRUE(ChangeAndWait(Set("Child", {SceneRef("C")}, parent)));

    // A built line reads like "A.built@7", the scene name and the frame number. The leading dot in
    // the fragment keeps hook lines out of the list.
    auto built = Matching(".built@");
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[0].substr(0, 2), "A.");
    EXPECT_EQ(built[1].substr(0, 2), "B.");
    EXPECT_EQ(built[2].substr(0, 2), "C.");
    // All three were started together, so they arrive on one frame.
    EXPECT_EQ(built[0].substr(built[0].find('@')), built[2].substr(built[2].find('@')));

    // The list runs against the load order: C, loaded last, stands first.
    auto subs = top->SubSceneRoots();
    ASSERT_EQ(subs.size(), 3u);
    EXPECT_EQ(subs[0]->GetGameObject()->GetScene()->Name(), "C");
    EXPECT_EQ(subs[1]->GetGameObject()->GetScene()->Name(), "B");
    EXPECT_EQ(subs[2]->GetGameObject()->GetScene()->Name(), "A");
    // Only sub-roots: the first one becomes the main root and is the only one begun.
    ASSERT_NE(top->GetSceneRoot(), nullptr);
    EXPECT_EQ(top->GetSceneRoot(), subs[0]);
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "C");
    // Comparing with a list of one entry also proves that A and B received no begin.
    EXPECT_EQ(Matching("SceneBegin"), std::vector<std::string>{"C.SceneBegin"});
    EXPECT_EQ(Matching("SceneActivatedBeforeBegin"), std::vector<std::string>{"C.SceneActivatedBeforeBegin"});
    // Loaded hooks follow the order of the root list, C to A, and not the order in which the
    // scenes were built.
    EXPECT_EQ(Matching("SceneLoaded"), (std::vector<std::string>{"C.SceneLoaded", "B.SceneLoaded", "A.SceneLoaded"}));
    // Three roots have this type, and the lookup gives the first in the list, C's.
    SubRoot* found = nullptr;
    EXPECT_TRUE(top->TryGetSubSceneRoot(found));
    EXPECT_EQ(found, subs[0]);
    // The holding scene goes without being waited for.
    app.RunFrame();
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Empty"));
}

TEST_F(SceneChangeTest, MainRootBeginsAfterItsSubRootsHaveLoadedAndTheEventFollowsItsBegin) {
    RegisterScene<MainRoot>("Menu");
    RegisterScene<SubRoot>("Shop");
    QOVA::SceneRoot* announced = nullptr;
    // The handler writes into the same journal as the roots, so its place among their hooks can be
    // read from one list.
    auto subscription = top->OnNewSceneBegin.Subscribe([&](QOVA::SceneRoot* root) {
        announced = root;
        Journal().push_back("OnNewSceneBegin");
    });
    ASSERT_TRUE(ChangeAndWait(Set("MenuSet", {SceneRef("Menu"), SceneRef("Shop")})));
    // ".Scene" picks hook lines alone: "Menu.built@" lacks it and "OnNewSceneBegin" has no dot.
    // The list is thus the full hook sequence, with both loaded hooks ahead of the main root's
    // begin.
    EXPECT_EQ(Matching(".Scene"), (std::vector<std::string>{"Menu.SceneLoaded", "Shop.SceneLoaded",
                                                            "Menu.SceneActivatedBeforeBegin", "Menu.SceneBegin"}));
    EXPECT_EQ(Journal().back(), "OnNewSceneBegin");
    EXPECT_EQ(announced, top->GetSceneRoot());
    EXPECT_EQ(Engine::SceneManager::ActiveScene()->Name(), "Menu");
}

TEST_F(SceneChangeTest, TheNextChangeEndsAndUnloadsTheOldRootsBeforeLoadingTheNewSet) {
    RegisterScene<MainRoot>("Menu");
    RegisterScene<SubRoot>("Shop");
    RegisterScene<MainRoot>("Agency");
    ASSERT_TRUE(ChangeAndWait(Set("MenuSet", {SceneRef("Menu"), SceneRef("Shop")})));
    // With the first change cleared away, the positions compared below all come from the second
    // change.
    Journal().clear();
    ASSERT_TRUE(ChangeAndWait(Set("AgencySet", {SceneRef("Agency")})));
    EXPECT_LT(IndexOf("Menu.SceneEnd"), IndexOf("Shop.SceneEnd"));
    // The built line ends in a frame number that can't be known ahead, so it is found by fragment
    // first. at(0) throws when Agency was not built at all.
    EXPECT_LT(IndexOf("Shop.SceneEnd"), IndexOf(Matching("Agency.built@").at(0)));
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Menu"));
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Shop"));
    EXPECT_TRUE(top->SubSceneRoots().empty());
    EXPECT_EQ(top->GetSceneRoot()->GetGameObject()->GetScene()->Name(), "Agency");
    // One handle is left, so the loader has dropped those of Menu and Shop and not just unloaded
    // the scenes.
    EXPECT_TRUE(top->GetSceneLoader()->Handles().size() == 1 &&
                top->GetSceneLoader()->Handles()[0].sceneName == "Agency");
}

TEST_F(SceneChangeTest, ASetWithTitleShowsNoLoadingScreenAndOthersWaitForIt) {
    FakeLoadingScreen loading;
    // The screen lives on this test's stack. The fixture's TearDown takes the pointer back from
    // the root before the game is torn down.
    top->SetLoadingScreen(&loading);
    RegisterScene<MainRoot>("Title");
    RegisterScene<MainRoot>("Menu");
    ASSERT_TRUE(ChangeAndWait(Set("TitleSet", {SceneRef("Title")})));
    EXPECT_EQ(loading.shows, 0);
    EXPECT_EQ(loading.hides, 0);

    Journal().clear();
    ASSERT_TRUE(ChangeAndWait(Set("MenuSet", {SceneRef("Menu")})));
    EXPECT_EQ(loading.shows, 1);
    EXPECT_EQ(loading.hides, 1);
    // Shown before anything ends, hidden after the minimum time, and the new screen begins once it is gone.
    EXPECT_LT(IndexOf("loading.Show"), IndexOf("Title.SceneEnd"));
    EXPECT_LT(IndexOf("loading.Hide"), IndexOf("Menu.SceneActivatedBeforeBegin"));
    EXPECT_LT(IndexOf("Menu.SceneActivatedBeforeBegin"), IndexOf("Menu.SceneBegin"));
    // The fake reports Hidden only from two frames after Hide, so the change did not end while the
    // screen was still going out.
    EXPECT_EQ(loading.State(), QOVA::LoadingScreenState::Hidden);
}

TEST_F(SceneChangeTest, ASceneWithoutARootStaysLoadedAndIsNotLoadedTwice) {
    // Without a type argument the scene gets plain objects and no root component, so a change
    // finds no root there to end and unload.
    RegisterScene<>("Backdrop");
    RegisterScene<MainRoot>("Menu");
    RegisterScene<MainRoot>("Agency");
    ASSERT_TRUE(ChangeAndWait(Set("MenuSet", {SceneRef("Backdrop"), SceneRef("Menu")})));
    // The capture opens after the first change, so the skip message can only come from the second.
    QOVATest::LogCapture log;
    ASSERT_TRUE(ChangeAndWait(Set("AgencySet", {SceneRef("Backdrop"), SceneRef("Agency")})));
    EXPECT_TRUE(log.Contains("Scene Backdrop already in Editor, skipping load."));
    // The journal was not cleared between the changes, so one line for both means the second did
    // not build the scene again.
    EXPECT_EQ(Matching("Backdrop.built@").size(), 1u);
    EXPECT_TRUE(Engine::SceneManager::IsLoaded("Backdrop"));
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Menu"));
}

TEST_F(SceneChangeTest, RootLookupsMatchTheExactTypeOnly) {
    // The root is a MainRoot by inheritance, yet a lookup for MainRoot must still fail: the exact
    // type counts.
    RegisterScene<DerivedMainRoot>("Menu");
    ASSERT_TRUE(ChangeAndWait(Set("MenuSet", {SceneRef("Menu")})));
    QOVATest::LogCapture log;
    DerivedMainRoot* derived = nullptr;
    EXPECT_TRUE(top->TryGetSceneRoot(derived));
    EXPECT_NE(derived, nullptr);
    // A pointer that starts out non-null shows that a failed lookup writes null into it and does
    // not leave the old value standing.
    MainRoot* base = reinterpret_cast<MainRoot*>(1);
    EXPECT_FALSE(top->TryGetSceneRoot(base));
    EXPECT_EQ(base, nullptr);
    EXPECT_TRUE(log.Contains("Failed to cast current Scene Root to type ShellTest.MainRoot"));
    log.Clear();
    // The second argument turns the message off and leaves the result the same. Both quiet lookups
    // run on a cleared log, which must stay empty.
    EXPECT_FALSE(top->TryGetSceneRoot(base, false));
    SubRoot* sub = nullptr;
    EXPECT_FALSE(top->TryGetSubSceneRoot(sub, false));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(top->TryGetSubSceneRoot(sub));
    EXPECT_TRUE(log.Contains("Failed to find loaded SubSceneRoot of type ShellTest.SubRoot"));
}

TEST_F(SceneChangeTest, ARootIsWaitedForUntilItReportsLoaded) {
    RegisterScene<MainRoot>("Menu");
    // The change is started without waiting for its end, because the test has to step in between
    // the loaded hook and the begin.
    top->ChangeScene(Set("MenuSet", {SceneRef("Menu")}));
    ASSERT_TRUE(app.RunUntil([] { return CountOf("Menu.SceneLoaded") == 1; }, 30));
    // RegisterScene creates the "<name>Root" object first, so it is root object 0. The cast holds
    // because Menu was registered with a MainRoot.
    auto* root = static_cast<MainRoot*>(
        Engine::SceneManager::GetSceneByName("Menu")->RootObjects()[0]->GetComponent<QOVA::SceneRoot>());
    root->loaded = false;
    // Ten frames pass with the root reporting not loaded: no begin may come, and input must stay
    // frozen.
    app.RunFrames(10);
    EXPECT_EQ(CountOf("Menu.SceneBegin"), 0);
    EXPECT_TRUE(top->GetInputManager()->IsInputFrozen());
    root->loaded = true;
    EXPECT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 10));
    EXPECT_EQ(CountOf("Menu.SceneBegin"), 1);
}

TEST_F(SceneChangeTest, InputUnfreezesAfterAChangeThatFoundNoRoot) {
    // The pad is added before the change, so the freeze has a device to switch off.
    auto* pad = Engine::InputSystem::AddDevice<Engine::Gamepad>();
    RegisterScene<>("Plain");
    int begun = 0;
    auto subscription = top->OnNewSceneBegin.Subscribe([&](QOVA::SceneRoot*) { ++begun; });
    top->ChangeScene(Set("PlainSet", {SceneRef("Plain")}));
    // No frame has run since the call, so the freeze must take hold inside ChangeScene itself.
    EXPECT_TRUE(top->GetInputManager()->IsInputFrozen());
    EXPECT_FALSE(pad->Enabled());
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 60));
    EXPECT_FALSE(top->GetInputManager()->IsInputFrozen());
    EXPECT_TRUE(pad->Enabled());
    EXPECT_EQ(top->GetSceneRoot(), nullptr);
    EXPECT_EQ(begun, 0);
    EXPECT_TRUE(Engine::SceneManager::IsLoaded("Plain"));
}

TEST_F(SceneChangeTest, MissingScenesAndEmptyReferencesCompleteTheChangeWithErrors) {
    RegisterScene<MainRoot>("Menu");
    QOVATest::LogCapture log;
    // An unregistered name, an empty name and a good scene, with the good one last to show that
    // the failures before it do not stop the set.
    ASSERT_TRUE(ChangeAndWait(Set("Broken", {SceneRef("NoSuchScene"), SceneRef(""), SceneRef("Menu")})));
    EXPECT_TRUE(log.Contains("SceneName for a scene ref is null or empty"));
    EXPECT_TRUE(log.Contains("Failed to load scene NoSuchScene"));
    EXPECT_FALSE(top->GetInputManager()->IsInputFrozen());
    EXPECT_EQ(CountOf("Menu.SceneBegin"), 1);
    EXPECT_FALSE(top->GetSceneLoader()->IsBusy());
    // A scene that failed to load must leave no handle behind, or a later change would try to
    // unload it.
    for (const auto& handle : top->GetSceneLoader()->Handles()) EXPECT_NE(handle.sceneName, "NoSuchScene");

    // Without a holding scene the change still ends.
    Engine::SceneRegistry::Unregister("Empty");
    RegisterScene<MainRoot>("Agency");
    ASSERT_TRUE(ChangeAndWait(Set("AgencySet", {SceneRef("Agency")})));
    EXPECT_EQ(CountOf("Agency.SceneBegin"), 1);
    EXPECT_FALSE(top->GetInputManager()->IsInputFrozen());
}

TEST_F(SceneChangeTest, AChangeAskedForDuringAChangeIsRefused) {
    RegisterScene<MainRoot>("Menu");
    RegisterScene<MainRoot>("Agency");
    top->ChangeScene(Set("MenuSet", {SceneRef("Menu")}));
    // The capture opens between the two calls, so the refusal belongs to the second one.
    QOVATest::LogCapture log;
    top->ChangeScene(Set("AgencySet", {SceneRef("Agency")}));
    EXPECT_TRUE(log.Contains("Scene change to AgencySet refused: another scene change is running."));
    ASSERT_TRUE(app.RunUntil([&] { return !top->IsChangingScene(); }, 60));
    // The fragment covers built lines and hooks alike, so the refused set was not even loaded.
    EXPECT_EQ(Matching("Agency.").size(), 0u);
    EXPECT_EQ(CountOf("Menu.SceneBegin"), 1);
    // Once it is over, the next change goes ahead.
    ASSERT_TRUE(ChangeAndWait(Set("AgencySet", {SceneRef("Agency")})));
    EXPECT_EQ(CountOf("Agency.SceneBegin"), 1);
}

TEST_F(SceneChangeTest, AChangeTheRootCannotRunLeavesNoChangePending) {
    RegisterScene<MainRoot>("Menu");
    QOVATest::LogCapture log;
    top->ChangeScene(nullptr);
    EXPECT_TRUE(log.Contains("Tried to change scene without a scene set."));
    // With its object switched off the root can't run the change. If the request still counted as
    // running, the change at the end would be refused.
    top->GetGameObject()->SetActive(false);
    top->ChangeScene(Set("MenuSet", {SceneRef("Menu")}));
    EXPECT_FALSE(top->IsChangingScene());
    top->GetGameObject()->SetActive(true);
    ASSERT_TRUE(ChangeAndWait(Set("MenuSet", {SceneRef("Menu")})));
    EXPECT_EQ(CountOf("Menu.SceneBegin"), 1);
}

TEST_F(SceneChangeTest, RootsOfScenesLoadedOutsideTheLoaderAreWarnedAboutAndStayLoaded) {
    RegisterScene<MainRoot>("Stray");
    RegisterScene<SubRoot>("Shop");
    RegisterScene<MainRoot>("Agency");
    RegisterScene<MainRoot>("Office");
    // Both scenes are loaded past the loader, which therefore holds no handle for either.
    Engine::SceneManager::LoadSceneAsync("Stray");
    Engine::SceneManager::LoadSceneAsync("Shop");
    app.RunFrame();
    QOVATest::LogCapture log;
    ASSERT_TRUE(ChangeAndWait(Set("AgencySet", {SceneRef("Agency")})));
    EXPECT_TRUE(log.Contains("Scene Stray holds a second main scene root (MainRoot); it is ignored"));
    EXPECT_EQ(top->GetSceneRoot()->GetGameObject()->GetScene()->Name(), "Agency");
    // Shop's sub-root is taken into the list although the loader did not load its scene.
    ASSERT_EQ(top->SubSceneRoots().size(), 1u);

    log.Clear();
    ASSERT_TRUE(ChangeAndWait(Set("OfficeSet", {SceneRef("Office")})));
    // The next change tries to unload Shop because its root was in the list, finds no handle for
    // it and leaves it loaded.
    EXPECT_TRUE(log.Contains("Tried to unload a Scene but couldn't find it Shop"));
    EXPECT_TRUE(Engine::SceneManager::IsLoaded("Shop"));
    EXPECT_FALSE(Engine::SceneManager::IsLoaded("Agency"));
    EXPECT_EQ(CountOf("Office.SceneBegin"), 1);
}

TEST(SceneSets, NamesComeParentFirstAndRepeatsStay) {
    auto grand = std::make_shared<QOVA::PlayableSceneData>("G", std::vector<SceneRef>{SceneRef("A")});
    auto parent = std::make_shared<QOVA::PlayableSceneData>("P", std::vector<SceneRef>{SceneRef("B"), SceneRef("A")},
                                                            grand);
    QOVA::PlayableSceneData child("C", {SceneRef("C"), SceneRef("B")}, parent);
    std::vector<std::string> names;
    child.AddScenesToList(names);
    // Traced: the grandparent gives A, the parent adds B and A, the child adds C and B. Repeats
    // stay in this list; a scene already loaded is dealt with when the set is loaded.
    EXPECT_EQ(names, (std::vector<std::string>{"A", "B", "A", "C", "B"}));
}

} // namespace SceneChangeTests
