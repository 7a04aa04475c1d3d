/*
 * Drives the online screens as a stack of menus. SceneLoaded subscribes to the menus' close events
 * and hides them, then SceneBegin picks the first screen: the main menu, the sign-in menu or a
 * notice that the version is out of date. From there PushMenu covers the current menu and a close
 * event uncovers the one below. When the stack runs empty the sub-scene closes, except after
 * sign-in, where a handler of its own chooses between the main menu and closing.
 */
#include "menus/online/OnlineSubSceneRoot.h"

#include "engine/GameObject.h"
#include "input/InputReader.h"
#include "menus/online/OnlineMainMenuUI.h"
#include "menus/online/OnlineMenuUI.h"
#include "menus/online/OnlineSignInMenuUI.h"
#include "menus/online/UIErrorModalWindow.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/state/GameState.h"
#include "model/state/GameVersion.h"
#include "model/text/GameText.h"
#include "online/OnlineManager.h"
#include "platform/TextMarkup.h"
#include "shell/Top.h"

namespace QOVA {

OnlineManager* OnlineSubSceneRoot::GameOnline() {
    Top* top = Top::Instance();
    return top ? top->GetOnlineManager() : nullptr;
}

OnlineManager* OnlineSubSceneRoot::Online() const { return _online ? _online : GameOnline(); }

void OnlineSubSceneRoot::SceneLoaded(int flow) {
    SubSceneRoot::SceneLoaded(flow);
    _subscriptions.clear();
    Engine::ObjectRef<OnlineSubSceneRoot> self(this);
    for (const auto& ref : _menus) {
        OnlineMenuUI* menu = ref.Get();
        if (!menu) continue;
        // The handler holds an ObjectRef instead of a plain this, so a close event that arrives
        // after the root is gone does nothing.
        _subscriptions.push_back(menu->OnClose.Subscribe([self] {
            if (auto* root = self.Get()) root->PopMenu();
        }));
        menu->GetGameObject()->SetActive(false);
    }
    OnlineSignInMenuUI* signIn = nullptr;
    // Sign-in ends up with two close handlers. PopMenu has to run first: if the main menu were
    // pushed before it, the pop would take that new menu off again and show sign-in.
    if (TryGetMenu(signIn)) {
        _signInMenu = signIn;
        // After PopMenu, which leaves the decision to this.
        _subscriptions.push_back(signIn->OnClose.Subscribe([self] {
            if (auto* root = self.Get()) root->OnSignInMenuClose();
        }));
    }
    // A login the service restored at start-up may belong to another save.
    const auto& state = Model::GameState::Current();
    if (state && !state->Online.HasID())
        if (OnlineManager* online = Online()) online->SignOut(state->Online, {});
}

void OnlineSubSceneRoot::SceneBegin() {
    SubSceneRoot::SceneBegin();
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->EnableOnlineControls();
    const auto& state = Model::GameState::Current();
    OnlineManager* online = Online();
    if (online && online->IsAvailable() && state && state->Online.HasID()) {
        PushMenu<OnlineMainMenuUI>(true);
        return;
    }
    // A missing service also leads to sign-in; the version notice needs a service that reports
    // itself out of date.
    if (!online || !online->IsVersionOutOfDate()) {
        PushMenu<OnlineSignInMenuUI>(true);
        return;
    }
    UIErrorModalWindow* window = _errorModalWindow.Get();
    // No menu has been pushed on this path, so without a window there would be no close event to
    // end the sub-scene.
    if (!window) {
        Close();
        return;
    }
    const std::string text =
        OnlineMenuUI::FormatText("#onlineVersionOutOfDate", {{"@version", Model::GameVersion::VersionNumber()}});
    Engine::ObjectRef<OnlineSubSceneRoot> self(this);
    window->Show(Model::GameText::GetStringAndReplaceSymbols("#onlineVersionOutOfDateHeader"), text, [self] {
        if (auto* root = self.Get()) root->Close();
    });
}

void OnlineSubSceneRoot::CreateTestData() {
    const auto& state = Model::GameState::Current();
    // An avatar already in the state is kept; the random one fills an empty place.
    if (!state || state->Player.Avatar) return;
    state->Player.Avatar = Model::Character::Create(-1);
    Model::CharacterCreator::SetupRandomCharacter(*state->Player.Avatar, false);
}

void OnlineSubSceneRoot::PushFound(OnlineMenuUI* menu, bool doSetup) {
    // Must come before the push, because TopMenu reads the back of the stack and would otherwise
    // return the new menu.
    if (OnlineMenuUI* top = TopMenu()) top->Hide();
    _menusStack.emplace_back(menu);
    if (doSetup) menu->Setup();
    menu->Show();
}

OnlineMenuUI* OnlineSubSceneRoot::TopMenu() const {
    return _menusStack.empty() ? nullptr : _menusStack.back().Get();
}

// Takes whatever is on top, without checking which menu raised the close. With A below B, the
// first pop shows A and the second finds the stack empty and closes the sub-scene.
void OnlineSubSceneRoot::PopMenu() {
    if (_menusStack.empty()) return;
    OnlineMenuUI* popped = _menusStack.back().Get();
    _menusStack.pop_back();
    if (OnlineMenuUI* below = TopMenu()) {
        below->Show();
        return;
    }
    // Sign-in is left out here because OnSignInMenuClose still has to decide whether the main menu
    // follows.
    if (popped != static_cast<OnlineMenuUI*>(_signInMenu.Get())) Close();
}

void OnlineSubSceneRoot::OnSignInMenuClose() {
    OnlineSignInMenuUI* signIn = _signInMenu.Get();
    if (signIn && signIn->DidSignIn)
        PushMenu<OnlineMainMenuUI>(true);
    else
        Close();
}

void OnlineSubSceneRoot::Close() {
    if (Top* top = Top::Instance())
        if (InputReader* reader = top->GetInputReader()) reader->DisableOnlineControls();
    // Deactivated before the event, so listeners find the sub-scene already switched off.
    GetGameObject()->SetActive(false);
    OnClosed.Invoke();
}

} // namespace QOVA
