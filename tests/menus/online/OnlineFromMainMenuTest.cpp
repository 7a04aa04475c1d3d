/*
 * Drives the main menu to the online screens and back with the input of a player. The fixture
 * takes the headless game from the online screen fixture, adds the resource manager and the
 * registered screens, and puts in a tutorial display that finishes its messages at once. The test
 * then loads the main menu's set, finds the online sub-scene loaded but inactive, opens it with a
 * click and leaves it with the pad.
 */
#include "OnlineScreenFixture.h"

#include "agency/flow/AgencyScenes.h"
#include "core/story/OrvaDataResourceManager.h"
#include "date/flow/DateScenes.h"
#include "menus/BootedGameFixture.h"
#include "menus/MenuScenes.h"
#include "menus/main_menu/MainMenuSceneRoot.h"
#include "menus/online/OnlineSignInMenuUI.h"
#include "minigames/frame/MiniGameScenes.h"
#include "player_creation/PlayerCreationScenes.h"
#include "shell/PlayableSceneData.h"
#include "shell/ShellScenes.h"
#include "shell/TutorialMessageDisplay.h"

using namespace OnlineScreenTest;

namespace {

// Dismisses the hostess's lines at once, as a quick player would.
class QuickTutorials : public QOVA::TutorialMessageDisplay {
public:
    // The callback runs inside this call, so whoever waits for the message goes on at once. An
    // empty callback is skipped, because calling an empty std::function throws.
    void ShowMessage(QOVA::BelvyFaceType, const std::string&, QOVA::BelvyMessagePosition, std::function<void()> onFinished,
                     bool) override {
        if (onFinished) onFinished();
    }
};

class OnlineFromMainMenuTest : public OnlineScreenFixture {
protected:
    void SetUp() override {
        OnlineScreenFixture::SetUp();
        OrvaData::OrvaDataResourceManager::Init();
        // Work on the main queue moves the loading on; the limit of 600 rounds keeps a stuck load
        // from hanging the run.
        for (int i = 0; i < 600 && !OrvaData::OrvaDataResourceManager::IsInitialised(); ++i)
            Platform::MainQueue::Drain();
        MenusTest::RegisterScreens();
        top->SetTutorialDisplay(&tutorials);
    }
    void TearDown() override {
        // The display is a member of this fixture, so top lets go of it before the fixture is
        // destroyed.
        if (top) top->SetTutorialDisplay(nullptr);
        OnlineScreenFixture::TearDown();
    }
    // Gives null during a scene change or when no such root is found, so a wait can poll it from
    // its first frame.
    QOVA::MainMenuSceneRoot* MainMenu() const {
        QOVA::MainMenuSceneRoot* menu = nullptr;
        return !top->IsChangingScene() && top->TryGetSceneRoot(menu, false) ? menu : nullptr;
    }
    QuickTutorials tutorials;
};

} // namespace

TEST_F(OnlineFromMainMenuTest, TheOnlineButtonOpensTheOnlineScreensAndBackReturnsToTheMenu) {
    state->Player.HasCreatedCharacter = true;
    state->Player.Stats.UpdateStat("datesCompleted", 1);
    // The level's unlocks were shown on an earlier visit.
    state->Progression.CheckProgression(state->Player);
    top->ChangeScene(QOVA::PlayableSceneData::Find(QOVA::ShellScenes::MainMenuSet));
    ASSERT_TRUE(app.RunUntil([&] { return MainMenu() && MainMenu()->GetParts().mainUI->ActiveSelf(); }, 900));
    QOVA::OnlineSubSceneRoot* online = nullptr;
    ASSERT_TRUE(top->TryGetSubSceneRoot(online, false));
    EXPECT_FALSE(online->GetGameObject()->ActiveSelf());
    auto* button = MainMenu()->GetParts().onlineButton;
    ASSERT_TRUE(button->ActiveSelf());
    ClickAt(button);
    // The game ships without a backend, so a player who is not signed in sees the sign-in menu.
    ASSERT_TRUE(online->GetGameObject()->ActiveSelf());
    QOVA::OnlineSignInMenuUI* signIn = nullptr;
    ASSERT_TRUE(online->TryGetMenu(signIn));
    EXPECT_EQ(online->TopMenu(), signIn);
    EXPECT_FALSE(MainMenu()->GetParts().rootUI->ActiveSelf());
    // The pad's B steps back out, to the menu.
    Tap(pad->ButtonEast());
    EXPECT_FALSE(online->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(MainMenu()->GetParts().mainUI->ActiveSelf());
}
