/*
 * Opens the online sub-scene with a scripted service and checks which menu it starts on, how its
 * menu stack grows and empties, and how the modal windows block the menu under them. The save's
 * online ID and the service's state decide the first menu, so each test settles both before
 * Open(). Scripted answers are queued before the call that asks for them and arrive when the main
 * queue is drained. Emptying the stack raises closedCount and switches the root object off.
 */
#include "OnlineScreenFixture.h"

#include "menus/online/OnlineFriendComparisonUI.h"
#include "menus/online/OnlineFriendManagementUI.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/OnlineSignInMenuUI.h"
#include "model/state/GameVersion.h"
#include "online/BackendCodes.h"

using namespace OnlineScreenTest;
using QOVA::OnlineFriendComparisonUI;
using QOVA::OnlineFriendManagementUI;
using QOVA::OnlineMainMenuUI;
using QOVA::OnlineSignInMenuUI;

namespace {
using OnlineSubSceneTest = OnlineScreenFixture;
// A menu the sub-scene does not hold.
class NoSuchMenu : public QOVA::OnlineMenuUI {};
} // namespace

TEST_F(OnlineSubSceneTest, ALinkedSaveWithTheServiceUpOpensTheHighscoresAndOfflineTheSignIn) {
    // The ID is what makes the save linked. It has to be set before Open(), which picks the first
    // menu from it.
    state->Online.ID = "me-1";
    UseScriptedService(true);
    Open();
    EXPECT_EQ(root->TopMenu(), Menu<OnlineMainMenuUI>());
    EXPECT_EQ(root->StackDepth(), 1u);
    EXPECT_FALSE(Menu<OnlineSignInMenuUI>()->GetGameObject()->ActiveSelf());

    // The same save while the service is down: the sign-in menu, on its sign-in panel.
    UseScriptedService(false);
    // Only the service differs from the first half, so the change of menu comes from that alone.
    // The menu is fetched again after this second Open().
    Open();
    auto* signIn = Menu<OnlineSignInMenuUI>();
    EXPECT_EQ(root->TopMenu(), signIn);
    EXPECT_EQ(signIn->CurrentPanel(), signIn->GetParts().signInPanel);
}

TEST_F(OnlineSubSceneTest, AnUnlinkedSaveDropsARestoredLoginAndRegisters) {
    UseScriptedService(true);
    // No ID is set here, so the save is unlinked while the service still holds a login. The answer
    // must be queued before Build(), which sets off the logout.
    client->Queue(Operation::Logout, Answer::Success("{}"));
    // Build and Begin are called apart, instead of Open(), so that the logout can be checked
    // before the first menu is chosen.
    Build();
    Platform::MainQueue::DrainAll();
    EXPECT_EQ(client->CountOf(Operation::Logout), 1);
    EXPECT_FALSE(service->IsLoggedIn());
    Begin();
    auto* signIn = Menu<OnlineSignInMenuUI>();
    EXPECT_EQ(root->TopMenu(), signIn);
    // An unlinked save starts on registration, where the linked save in the test above got the
    // sign-in panel.
    EXPECT_EQ(signIn->CurrentPanel(), signIn->GetParts().registerPanel);
}

TEST_F(OnlineSubSceneTest, AnOutOfDateVersionShowsTheNoticeAndDismissingItCloses) {
    // The service is put together by hand because its very first reconnect has to fail, so the
    // failure must be queued before Init().
    client = std::make_shared<QOVA::ScriptedBackendClient>();
    client->Queue(Operation::Reconnect,
                  Answer::Failure(403, QOVA::BackendCodes::GAME_VERSION_OUT_OF_DATE_REASON_CODE, "old"));
    service = std::make_unique<QOVA::BackendManager>(client);
    service->Init();
    Platform::MainQueue::DrainAll();
    ASSERT_TRUE(service->IsVersionOutOfDate());
    // The fixture's pointer must be set by hand too, before Open(), since this service was not
    // made by UseScriptedService.
    online = service.get();
    Open();
    // No menu lies under the notice, so dismissing it leaves nothing to return to and the
    // sub-scene closes.
    EXPECT_EQ(root->StackDepth(), 0u);
    ASSERT_TRUE(Error()->IsOpen());
    EXPECT_EQ(ErrorHeader(), "Update needed");
    const std::string version = QOVA::Model::GameVersion::VersionNumber();
    // The version stands in brackets in place of the @version mark: with 1.2 the text would hold
    // "(1.2)" and the mark would be gone.
    EXPECT_NE(ErrorText().find("(" + version + ")"), std::string::npos) << ErrorText();
    EXPECT_EQ(ErrorText().find("@version"), std::string::npos);
    Shot("online_version_out_of_date");
    // The pad's A presses the focused close button.
    Tap(pad->ButtonSouth());
    EXPECT_FALSE(Error()->IsOpen());
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
}

TEST_F(OnlineSubSceneTest, TheStackShowsTheMenuBelowWithoutSettingItUpAgain) {
    state->Online.ID = "me-1";
    UseScriptedService(true);
    Open();
    auto* main = Menu<OnlineMainMenuUI>();
    // Pushing a menu the scene lacks reports false and changes nothing: the depth stays 1 and the
    // main menu stays visible.
    EXPECT_FALSE(root->PushMenu<NoSuchMenu>(true));
    EXPECT_EQ(root->StackDepth(), 1u);
    EXPECT_TRUE(main->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(root->PushMenu<OnlineFriendManagementUI>(true));
    EXPECT_FALSE(main->GetGameObject()->ActiveSelf());
    EXPECT_EQ(root->StackDepth(), 2u);
    // Going back takes the depth from 2 to 1. The scene stays open, as a menu is left to show.
    Menu<OnlineFriendManagementUI>()->GoBack();
    EXPECT_EQ(root->TopMenu(), main);
    EXPECT_TRUE(main->GetGameObject()->ActiveSelf());
    EXPECT_EQ(closedCount, 0);
    EXPECT_TRUE(root->PushMenu<OnlineFriendComparisonUI>(true));
    Menu<OnlineFriendComparisonUI>()->GoBack();
    EXPECT_EQ(root->TopMenu(), main);
    // Closing the last menu closes the sub-scene.
    main->GoBack();
    EXPECT_EQ(root->StackDepth(), 0u);
    EXPECT_EQ(closedCount, 1);
    EXPECT_FALSE(root->GetGameObject()->ActiveSelf());
}

TEST_F(OnlineSubSceneTest, ClosingTheSignInMenuWithoutSigningInCloses) {
    UseScriptedService(false);
    // The sign-in menu is the only one on the stack, so leaving it empties the stack.
    Open();
    auto* signIn = Menu<OnlineSignInMenuUI>();
    // Back from registration is the last step back.
    Click(signIn->GetParts().backButton);
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(root->StackDepth(), 0u);
}

TEST_F(OnlineSubSceneTest, ConfirmationTextsDefaultsAndTheExtraButtonKeepsItOpen) {
    UseScriptedService(false);
    Open();
    auto* menu = Menu<OnlineSignInMenuUI>();
    auto* window = Confirmation();
    int extra = 0, confirmed = 0, closes = 0;
    // Starts as true, so the check further down passes only if the callback ran and found the
    // window already closed.
    bool openWhenConfirmed = true;
    QOVA::UIConfirmationModalWindowConfig config;
    config.HeaderText = "Header";
    config.OnExtraButton = [&] { ++extra; };
    config.OnConfirm = [&] {
        ++confirmed;
        openWhenConfirmed = window->IsOpen();
    };
    config.OnClose = [&] { ++closes; };
    // Only the header and the callbacks are set, so both button labels fall back to their
    // defaults.
    window->Show(config);
    EXPECT_FALSE(menu->IsInteractable());
    EXPECT_EQ(Text(window->GetParts().cancelButton->Label()), "Cancel");
    EXPECT_EQ(Text(window->GetParts().confirmButton->Label()), "Confirm");
    EXPECT_TRUE(window->GetParts().extraButton->GetGameObject()->ActiveSelf());
    // The focus stands on confirm, so keyboard and pad players see it.
    EXPECT_EQ(Selected(), window->GetParts().confirmButton->GetGameObject());
    // The pad's north button and a click both reach OnExtraButton, taking the count from 1 to 2,
    // and neither closes the window.
    Tap(pad->ButtonNorth());
    EXPECT_EQ(extra, 1);
    EXPECT_TRUE(window->IsOpen());
    Click(window->GetParts().extraButton);
    EXPECT_EQ(extra, 2);
    EXPECT_TRUE(window->IsOpen());
    // The arrows walk back past cancel to confirm.
    Key(SDLK_LEFT);
    // The click left the focus on the extra button, so it takes two steps: extra to cancel, then
    // cancel to confirm.
    Key(SDLK_LEFT);
    EXPECT_EQ(Selected(), window->GetParts().confirmButton->GetGameObject());
    Key(SDLK_RETURN);
    EXPECT_EQ(confirmed, 1);
    EXPECT_FALSE(openWhenConfirmed);
    // OnClose runs on confirming as well, and just once.
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(menu->IsInteractable());

    // An empty header keeps the last one; the extra button can be hidden.
    QOVA::UIConfirmationModalWindowConfig plain;
    plain.HideExtraButton = true;
    plain.ConfirmButtonText = "Yes";
    int cancelled = 0;
    plain.OnCancel = [&] { ++cancelled; };
    window->Show(plain);
    EXPECT_EQ(ConfirmationHeader(), "Header");
    EXPECT_EQ(Text(window->GetParts().confirmButton->Label()), "Yes");
    EXPECT_FALSE(window->GetParts().extraButton->GetGameObject()->ActiveSelf());
    // With the extra button hidden, its pad shortcut must not close the window either.
    Tap(pad->ButtonNorth());
    EXPECT_TRUE(window->IsOpen());
    Tap(pad->ButtonEast());
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(window->IsOpen());
}

TEST_F(OnlineSubSceneTest, AMenuShownTwiceFollowsTheWindowsOnce) {
    UseScriptedService(false);
    Open();
    auto* menu = Menu<OnlineSignInMenuUI>();
    menu->Show();
    menu->Show();
    int opened = 0;
    // This counts the event itself. The menu's own reaction shows in IsInteractable, which must be
    // restored by a single Close() however often the menu was shown.
    auto s = Modals()->OnAnyModalOpened.Subscribe([&] { ++opened; });
    Error()->Show("a", "b", {});
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(menu->IsInteractable());
    // The error window's close runs after it has told the menu.
    bool interactableInClose = false;
    Error()->Close();
    EXPECT_TRUE(menu->IsInteractable());
    Error()->Show("a", "b", [&] { interactableInClose = menu->IsInteractable(); });
    Error()->Close();
    EXPECT_TRUE(interactableInClose);
    // Hidden, the menu no longer follows them.
    menu->Hide();
    Loading()->Show("wait");
    // The loading window is open at this point, so a menu still listening would be blocked.
    EXPECT_TRUE(menu->IsInteractable());
    Loading()->Close();
}
