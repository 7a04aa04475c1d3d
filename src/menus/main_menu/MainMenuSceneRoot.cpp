/*
 * Runs the main menu: it decides what the player sees on entry, opens the sub-scenes laid over the
 * menu, and brings the menu back when they close. SceneLoaded finds and hides the sub-scenes,
 * subscribes to their OnClosed events and works out pending unlocks and rewards; SceneBegin then
 * enters ShowNextScreenAfterStartup, which shows one startup step at a time until the menu itself
 * is due. SetParts has to come before SceneLoaded, because loading already uses the bound parts.
 * Callbacks hold an ObjectRef and look the root up again, since they may run after it has gone.
 */
#include "menus/main_menu/MainMenuSceneRoot.h"

#include "agency/shops/Shop.h"
#include "core/helpers/DelayedCall.h"
#include "core/helpers/SceneToolbox.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "core/helpers/GameTweenLibrary.h"
#include "menus/challenges/DailyChallengesSubSceneRoot.h"
#include "menus/challenges/UIDailyChallengesButton.h"
#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/letters/LettersSceneRoot.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "menus/main_menu/MainMenuPlayerSummary.h"
#include "menus/main_menu/MainMenuRules.h"
#include "menus/online/OnlineSubSceneRoot.h"
#include "menus/mushrooms/ElfMushroomPuzzleController.h"
#include "menus/pins/BelvyPinsSubSceneRoot.h"
#include "menus/view_mode/AgencyViewModeController.h"
#include "menus/view_mode/SecretModeSequenceController.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "model/state/SaveHelper.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "online/DailyChallengesManager.h"
#include "online/OnlineLettersManager.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"
#include "ui/UINameBadge.h"

namespace QOVA {

namespace {
using Model::GameState;

using VXToolbox::SetActive;

using DelayedRoutines::AfterSeconds;
} // namespace

// Copies the parts and wires the buttons to methods of this root. Parts may be null: the code here
// and in the later methods tests for that, so a menu built without some button still works.
void MainMenuSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    _agencyUpgrader = parts.agencyUpgrader;
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    // Takes a member function pointer, so one lambda serves the whole set of buttons. The click
    // handler captures the ObjectRef and not the raw this, and does nothing if the root can no
    // longer be found.
    auto bind = [&](UIButton* button, void (MainMenuSceneRoot::*action)()) {
        if (!button) return;
        button->AssignOnClick([self, action] {
            if (auto* root = self.Get()) (root->*action)();
        });
    };
    bind(parts.playButton, &MainMenuSceneRoot::PlayButtonClicked);
    bind(parts.idCardButton, &MainMenuSceneRoot::IDCardButtonClicked);
    bind(parts.shopButton, &MainMenuSceneRoot::ShopButtonClicked);
    if (parts.onlineButton)
        if (auto* online = parts.onlineButton->GetComponent<UIButton>()) bind(online, &MainMenuSceneRoot::OnlineButtonClicked);
    // The pins, the player's card, view mode and the street's secrets.
    _agencyViewModeController = parts.agencyViewModeController;
    _secretModeSequenceController = parts.secretModeSequenceController;
    _elfMushroomPuzzleController = parts.elfMushroomPuzzleController;
    bind(parts.belvyPinsButton, &MainMenuSceneRoot::BelvyPinsButtonClicked);
    bind(parts.viewModeButton, &MainMenuSceneRoot::AgencyViewButtonClicked);
    bind(parts.summaryButton, &MainMenuSceneRoot::PlayerSummaryButtonClicked);
    bind(parts.closeSummaryButton, &MainMenuSceneRoot::ClosePlayerSummary);
    // Cancelling on the close button has the same effect as clicking it, so keyboard and pad
    // players can leave the summary without a pointer.
    if (parts.closeSummaryButton)
        parts.closeSummaryButton->OnCancelEvent().AddListener([self] {
            if (auto* root = self.Get()) root->ClosePlayerSummary();
        });
    bind(parts.lettersButton, &MainMenuSceneRoot::LettersButtonClicked);
    if (parts.dailyChallengesButton)
        if (auto* button = parts.dailyChallengesButton->GetGameObject()->GetComponent<UIButton>())
            bind(button, &MainMenuSceneRoot::DailyChallengesButtonClicked);
}

// Switches the whole menu interface, while SetMenuPanel below switches only the main panel. Either
// one can have been turned off by the screen that was opened, which is why ShowMainMenu turns both
// on.
void MainMenuSceneRoot::SetMenuInterface(bool on) { SetActive(_parts.rootUI, on); }
void MainMenuSceneRoot::SetMenuPanel(bool on) { SetActive(_parts.mainUI, on); }

// Prepares everything that SceneBegin relies on. The sub-scenes are looked up by the type of the
// pointer passed in, put to sleep, and remembered through references that are checked again at
// each use, so a missing one costs its own feature and not the menu.
void MainMenuSceneRoot::SceneLoaded(int flow) {
    SceneRoot::SceneLoaded(flow);
    // The panel stays off until ShowMainMenu, so the menu does not show before the startup steps
    // have had their turn.
    SetMenuPanel(false);
    Top* top = Top::Instance();
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    ShopSubSceneRoot* shop = nullptr;
    if (top && top->TryGetSubSceneRoot(shop)) {
        _shopSubScene = shop;
        shop->GetGameObject()->SetActive(false);
        _subscriptions.push_back(shop->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnShopClosed();
        }));
    } else {
        Platform::Log::Error("[MainMenu] The shop is not loaded");
    }
    PlayerCreationSceneRoot* creation = nullptr;
    if (top && top->TryGetSubSceneRoot(creation)) {
        _playerCreationSceneRoot = creation;
        creation->GetGameObject()->SetActive(false);
        // The flag tells the two ways out of player creation apart: false carries on with the
        // startup steps, true returns straight to the menu. See OnPlayerCreationClosed.
        _subscriptions.push_back(creation->OnClosed.Subscribe([self](bool showcase) {
            if (auto* root = self.Get()) root->OnPlayerCreationClosed(showcase);
        }));
    }
    const auto& state = GameState::Current();
    if (state) {
        // Unlocks and the play streak are stored before anything is shown.
        _unlocks = state->Progression.CheckProgression(state->Player);
        // The list is kept for StartLevelUpSequence, and the flag only says whether it holds
        // anything. Two unlocks set it to true and lead NextStep to consider a level-up; an empty
        // list leaves it false.
        _leveledUp = !_unlocks.empty();
        _dailyRewardPending = state->Player.CheckDailyReward();
        if (top) top->SaveGame();
    }
    LevelUpSubSceneRoot* levelUp = nullptr;
    if (top && top->TryGetSubSceneRoot(levelUp)) {
        _levelUpSubScene = levelUp;
        levelUp->GetGameObject()->SetActive(false);
        _subscriptions.push_back(levelUp->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnLevelUpClosed();
        }));
    }
    // The online screens, opened by the online button.
    OnlineSubSceneRoot* onlineScreens = nullptr;
    if (top && top->TryGetSubSceneRoot(onlineScreens, false)) {
        _onlineSubScene = onlineScreens;
        onlineScreens->GetGameObject()->SetActive(false);
        _subscriptions.push_back(onlineScreens->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnOnlineClosed();
        }));
    }
    // The town map waits for a level-up to open it.
    LocationsSubSceneRoot* map = nullptr;
    if (top && top->TryGetSubSceneRoot(map)) map->GetGameObject()->SetActive(false);
    // Without a game state the exterior is drawn from a default AgencyProgression, so the street
    // still has an agency to show.
    if (auto* upgrader = _agencyUpgrader.Get())
        AgencyExteriorStandAlone::ShowSavedAgency(*upgrader, state ? state->Progression.AgencyProgression
                                                                   : Model::AgencyProgression{});
    FindLettersAndChallenges();
    UpdateLettersNewLabel();
    // Stays hidden until the friend request answer in ShowMainMenu supplies a text for it.
    SetActive(_parts.friendNotifications, false);
    // The pins screen, view mode, the street's secret sequences and the mushroom puzzle.
    BelvyPinsSubSceneRoot* pins = nullptr;
    if (top && top->TryGetSubSceneRoot(pins)) {
        _belvyPinsSubScene = pins;
        pins->GetGameObject()->SetActive(false);
        _subscriptions.push_back(pins->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnBelvyPinsClosed();
        }));
    }
    if (auto* summary = _parts.playerSummary) summary->Hide();
    if (auto* view = _agencyViewModeController.Get()) view->Setup();
    if (auto* secrets = _secretModeSequenceController.Get()) secrets->Setup();
    if (auto* mushrooms = _elfMushroomPuzzleController.Get()) mushrooms->Setup();
    // The phone and coins come back with the Menu step of ShowNextScreenAfterStartup, so they
    // don't cover the intro, rewards or player creation.
    if (top) top->HidePhoneAndCoins();
}

void MainMenuSceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    ShowNextScreenAfterStartup();
    // The handle is kept because SceneEnd needs it to stop this music; it is reset there so that
    // no stale handle remains.
    _music = Engine::AudioManager::Play(MenuMusic, 1);
}

void MainMenuSceneRoot::SceneEnd() {
    SceneRoot::SceneEnd();
    _music.Stop();
    _music = {};
}

// Gives a state without an avatar a random one. An avatar that already exists is never replaced,
// so calling this on a real save leaves the player's character alone.
void MainMenuSceneRoot::CreateTestData() {
    const auto& state = GameState::Current();
    if (!state || state->Player.Avatar) return;
    auto avatar = std::make_shared<Model::Character>();
    Model::CharacterCreator::SetupRandomCharacter(*avatar, false);
    state->Player.Avatar = avatar;
}

// One turn of the startup chain. NextStep picks a step from the saved progress and this root's
// flags; when that step ends, its callback usually comes back here for the next one. With a
// level-up and a daily reward both pending, the method therefore runs three times: once for each
// of them and once for the menu. Player creation joins the chain through OnPlayerCreationClosed,
// while the end of the game leaves it for the credits.
void MainMenuSceneRoot::ShowNextScreenAfterStartup() {
    const auto& state = GameState::Current();
    if (!state) {
        ShowMainMenu();
        return;
    }
    using MainMenuRules::StartUpStep;
    switch (MainMenuRules::NextStep(state->Player.HasCreatedCharacter, _hasShownIntro, state->Progression.DefeatedBelvy,
                                    _leveledUp, _dailyRewardPending)) {
    case StartUpStep::Intro:
        // Set before the sequence starts, not after. Without the level-up sub-scene the sequence
        // ends at once and calls this method again from inside the call; with the flag still
        // false, NextStep would get the same input and could choose the intro without end.
        _hasShownIntro = true;
        StartIntroSequence();
        return;
    case StartUpStep::PlayerCreation:
        ShowPlayerCreationScreen();
        return;
    case StartUpStep::EndOfGame:
        StartEndOfGameSequence();
        return;
    case StartUpStep::LevelUp:
        // Asks for a save and a backup once the chain reaches the menu. It has to be set first,
        // because the sequence may run right through to the menu before the next call returns.
        _saveOnReturnToMainMenu = true;
        StartLevelUpSequence();
        return;
    case StartUpStep::DailyReward:
        // Cleared before the sequence for the same reason as the intro flag: the way back into
        // this method may be immediate, and a pending reward would be handed out again.
        _dailyRewardPending = false;
        _saveOnReturnToMainMenu = true;
        StartDailyRewardSequence();
        return;
    case StartUpStep::Menu:
        break;
    }
    ShowMainMenu();
    // Comes after ShowMainMenu because the pins tutorial hides its button for a later entrance; a
    // menu refresh afterwards would find the pins unlocked and show the button too early.
    ShowMenuTutorial();
    Top* top = Top::Instance();
    if (top) top->ShowPhoneAndCoins();
    // Plain visits to the menu skip this; only a level-up or daily reward sets the flag. It is
    // cleared only when Top is there to do the save. The backup follows the save and uses the
    // loaded game's file name.
    if (_saveOnReturnToMainMenu && top) {
        _saveOnReturnToMainMenu = false;
        top->SaveGame();
        Model::SaveHelper::SaveRollingBackup(top->LoadedFilename());
    }
}

// The sequences are shown by the level-up sub-scene; without it each goes straight to its end.
LevelUpSubSceneRoot* MainMenuSceneRoot::BeginLevelUpSubScene() {
    // Returns null when the sub-scene is absent, and the caller must then run its own ending, or
    // the startup chain would stop with the panel hidden.
    SetMenuPanel(false);
    LevelUpSubSceneRoot* levelUp = _levelUpSubScene.Get();
    if (levelUp) levelUp->SceneBegin();
    return levelUp;
}

void MainMenuSceneRoot::EndLevelUpSubScene() {
    if (auto* levelUp = _levelUpSubScene.Get()) levelUp->SceneEnd();
}

void MainMenuSceneRoot::StartIntroSequence() {
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    // Closes the sub-scene before choosing the next step, since that step may begin the same
    // sub-scene again.
    auto done = [self] {
        if (auto* root = self.Get()) {
            root->EndLevelUpSubScene();
            root->ShowNextScreenAfterStartup();
        }
    };
    if (auto* levelUp = BeginLevelUpSubScene()) levelUp->StartIntroSequence(done);
    else done();
}

// Unlike the other sequences, this one does not return to ShowNextScreenAfterStartup. It changes
// none of the values NextStep reads, so going back could select the end of the game again; without
// a credits scene it therefore shows the menu directly.
void MainMenuSceneRoot::StartEndOfGameSequence() {
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    auto done = [self] {
        auto* root = self.Get();
        if (!root) return;
        root->EndLevelUpSubScene();
        Top* top = Top::Instance();
        if (top && root->_parts.creditsScene) {
            top->ChangeScene(root->_parts.creditsScene);
            return;
        }
        Platform::Log::Error("[MainMenu] The credits are not registered; staying in the menu");
        root->ShowMainMenu();
    };
    if (auto* levelUp = BeginLevelUpSubScene()) levelUp->StartBelvyMatchSequence(done);
    else done();
}

void MainMenuSceneRoot::StartLevelUpSequence() {
    // Moves the unlocks into a local list, so they are shown once. A moved-from vector holds
    // unspecified contents, hence the explicit clear, and _leveledUp drops with it so that the
    // next turn of the chain does not pick the level-up again.
    std::vector<std::string> unlocks = std::move(_unlocks);
    _unlocks.clear();
    _leveledUp = false;
    const auto& state = GameState::Current();
    // No callback is passed here: the end of this sequence arrives through the OnClosed
    // subscription made in SceneLoaded. Without the sub-scene that event cannot come, so its
    // handler is called directly. Level 1 is used if there is no state.
    if (auto* levelUp = BeginLevelUpSubScene()) levelUp->StartLevelUpSequence(state ? state->Player.Level : 1, unlocks);
    else OnLevelUpClosed();
}

void MainMenuSceneRoot::StartDailyRewardSequence() {
    const auto& state = GameState::Current();
    const int days = state ? state->Player.ConsecutiveDaysPlayed : 0;
    const int coins = MainMenuRules::DailyRewardCoins(days);
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    auto done = [self] {
        if (auto* root = self.Get()) {
            root->EndLevelUpSubScene();
            root->ShowNextScreenAfterStartup();
        }
    };
    // With the sub-scene present, the coin amount is passed on and this method adds nothing
    // itself. Adding the coins here as well as there would risk paying twice, so the code below is
    // only for the path without the sub-scene.
    if (auto* levelUp = BeginLevelUpSubScene()) {
        levelUp->StartDailyRewardSequence(days, coins, done);
        return;
    }
    if (state) {
        state->Player.AddCoins(coins);
        // The reward is stored as soon as it lands.
        if (Top* top = Top::Instance()) top->SaveGame();
    }
    done();
}

// Ends a level-up: the agency's new progress and the town name are sent online if there is an
// online manager, then the startup chain goes on. StartLevelUpSequence has already cleared the
// flag, so a pending daily reward or the menu can follow.
void MainMenuSceneRoot::OnLevelUpClosed() {
    EndLevelUpSubScene();
    Top* top = Top::Instance();
    const auto& state = GameState::Current();
    if (top && state)
        if (OnlineManager* online = top->GetOnlineManager())
            online->UploadAgency(state->Progression.AgencyProgression, state->TownName, {});
    ShowNextScreenAfterStartup();
}

void MainMenuSceneRoot::ShowPlayerCreationScreen() {
    SetMenuInterface(false);
    PlayerCreationSceneRoot* creation = _playerCreationSceneRoot.Get();
    // Shows the menu directly instead of going back through the startup chain. The player still
    // has no created character, so NextStep would get unchanged input and could ask for player
    // creation again.
    if (!creation) {
        Platform::Log::Error("[MainMenu] Player creation is not loaded; showing the menu");
        SetMenuInterface(true);
        SetMenuPanel(true);
        return;
    }
    creation->GetGameObject()->SetActive(true);
    creation->SceneBegin();
}

// The common way back to the menu from sub-scenes and startup steps. It turns the interface on,
// moves the focus and refreshes labels and buttons from the current state, as any of them may have
// changed while another screen was open. It does not show the phone and coins; callers do that
// themselves.
void MainMenuSceneRoot::ShowMainMenu() {
    SetMenuInterface(true);
    SetMenuPanel(true);
    // Keyboard and pad players start on Play; whatever held the focus before belongs to a closed screen.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.playButton) events->SetSelectedGameObject(_parts.playButton->GetGameObject());
    UpdateLettersNewLabel();
    UpdateShopNewLabel();
    UpdateOnlineButtonState();
    UpdateBelvyPinsNewLabel();
    UpdateDailyChallengesButton();
    FetchOnlineLetters();
    Top* top = Top::Instance();
    const auto& state = GameState::Current();
    if (_parts.viewModeButton)
        _parts.viewModeButton->GetGameObject()->SetActive(state && state->Player.GetLevel() > 4);
    // The rest only concerns friend requests, which are asked for once online play is unlocked and
    // available. Work that must happen on every return belongs above this line.
    if (!top || !state || !state->Progression.OnlineUnlocked) return;
    OnlineManager* online = top->GetOnlineManager();
    if (!online || !online->IsAvailable()) return;
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    online->GetFriendRequests(
        [self](bool success, const OnlinePlayerList* players) {
            // The answer may arrive after the menu has gone. A failed request leaves the earlier
            // label as it was; a successful one without a list counts as 0 requests, and an empty
            // text hides the notification.
            auto* root = self.Get();
            if (!root || !success) return;
            const std::string text = MainMenuRules::FriendRequestsLabel(players ? players->size() : 0);
            SetActive(root->_parts.friendNotifications, !text.empty());
            if (auto* label = root->_parts.friendNotificationsLabel) label->SetText(text);
        },
        true);
}

void MainMenuSceneRoot::ShowMenuTutorial() {
    Top* top = Top::Instance();
    const auto& state = GameState::Current();
    if (!top || !state) return;
    using MainMenuRules::MenuTutorial;
    switch (MainMenuRules::ChooseTutorial(*state)) {
    case MenuTutorial::Welcome: top->ShowTutorial(MainMenuRules::WelcomeTutorial); break;
    case MenuTutorial::FirstDate: top->ShowTutorial(MainMenuRules::FirstDateTutorial); break;
    case MenuTutorial::OnlineUnlock: StartOnlineUnlock(); break;
    case MenuTutorial::BelvyPins: ShowBelvyPinsTutorial(); break;
    case MenuTutorial::GameCompleted: top->ShowTutorial(MainMenuRules::GameCompletedTutorial); break;
    case MenuTutorial::None: break;
    }
}

// Unlocks online play in front of the player: first message, pause, lock icon removed, pause,
// second message. The button is refreshed only after the first pause, so the lock visibly
// disappears while the player is watching.
void MainMenuSceneRoot::StartOnlineUnlock() {
    Top* top = Top::Instance();
    const auto& state = GameState::Current();
    if (!top || !state) return;
    state->Progression.OnlineUnlocked = true;
    // The unlock is kept even if the player quits during the hostess's lines.
    top->SaveGame();
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    top->ShowTutorial(MainMenuRules::OnlineUnlockTutorial, [self] {
        auto* root = self.Get();
        if (!root) return;
        // Input is held back from here until the second message calls back, so the player cannot
        // open another screen halfway through the sequence.
        if (auto* group = root->_parts.mainUICanvasGroup) group->interactable = false;
        root->StartRoutine(AfterSeconds(TutorialPause, [self] {
            auto* live = self.Get();
            if (!live) return;
            live->UpdateOnlineButtonState();
            live->StartRoutine(AfterSeconds(TutorialPause, [self] {
                Top* t = Top::Instance();
                // Only the existence of the root matters at this point; the callback below looks
                // it up once more, as the message may outlive the menu.
                if (!t || !self.Get()) return;
                t->ShowTutorial(MainMenuRules::OnlineUnlockedTutorial, [self] {
                    if (auto* r = self.Get())
                        if (auto* group = r->_parts.mainUICanvasGroup) group->interactable = true;
                });
            }));
        }));
    });
}

void MainMenuSceneRoot::ShowBelvyPinsTutorial() {
    Top* top = Top::Instance();
    const auto& state = GameState::Current();
    if (!top || !state) return;
    // Hidden before the unlock so that the button can bounce in after the message. The unlock is
    // saved before the message is shown, so quitting during it does not lose the pins.
    if (_parts.belvyPinsButton) _parts.belvyPinsButton->GetGameObject()->SetActive(false);
    state->Progression.UnlockBelvyPins(state->Player);
    top->SaveGame();
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    top->ShowTutorial(MainMenuRules::BelvyPinsTutorial, [self] {
        if (auto* root = self.Get())
            root->StartRoutine(AfterSeconds(TutorialPause, [self] {
                auto* live = self.Get();
                if (!live || !live->_parts.belvyPinsButton) return;
                Engine::GameObject* button = live->_parts.belvyPinsButton->GetGameObject();
                button->SetActive(true);
                GameTweenLibrary::BounceAppear(button);
                // Run last, because the label depends on which pins are available and was worked
                // out before the unlock when the menu was shown.
                live->UpdateBelvyPinsNewLabel();
            }));
    });
}

void MainMenuSceneRoot::UpdateBelvyPinsNewLabel() {
    const auto& state = GameState::Current();
    const bool unlocked = state && state->Progression.BelvyPinsUnlocked;
    if (_parts.belvyPinsButton) _parts.belvyPinsButton->GetGameObject()->SetActive(unlocked);
    // Without a state, unlocked is false and the && stops there, so the state pointer is not
    // followed when it is null.
    SetActive(_parts.newPinsLabel, unlocked && state->Player.BelvyPinsProgress.HasNewAvailablePins());
}

void MainMenuSceneRoot::BelvyPinsButtonClicked() {
    // The screen is looked up before anything is hidden. If it is absent, the menu is left exactly
    // as it was and remains usable; the mailbox, challenges and shop handlers keep to the same
    // order.
    BelvyPinsSubSceneRoot* pins = _belvyPinsSubScene.Get();
    if (!pins) {
        Platform::Log::Error("[MainMenu] The pins screen is not loaded; staying in the menu");
        return;
    }
    SetMenuInterface(false);
    pins->GetGameObject()->SetActive(true);
    // The phone and coins would sit over the pins screen's back button and pearls.
    if (Top* top = Top::Instance()) top->HidePhoneAndCoins();
    pins->SceneBegin();
}

void MainMenuSceneRoot::OnBelvyPinsClosed() {
    ShowMainMenu();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
}

void MainMenuSceneRoot::AgencyViewButtonClicked() {
    if (auto* view = _agencyViewModeController.Get()) view->EnterViewMode();
}

void MainMenuSceneRoot::PlayerSummaryButtonClicked() {
    MainMenuPlayerSummary* summary = _parts.playerSummary;
    if (!summary) return;
    SetMenuPanel(false);
    // Setup runs on every opening and before Show, so the summary is filled from the present state
    // rather than from an earlier visit.
    summary->Setup();
    summary->Show();
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.closeSummaryButton) events->SetSelectedGameObject(_parts.closeSummaryButton->GetGameObject());
}

void MainMenuSceneRoot::UpdateLettersNewLabel() {
    const auto& state = GameState::Current();
    const bool any = state && MainMenuRules::HasNewLetters(state->Letters, Model::ProgressionClock::UtcNow());
    SetActive(_parts.newLettersLabel, any);
    // The flag-up animation follows the same result as the label, so the two cannot disagree.
    _isPlayingFlagUpAnimation = any;
}

void MainMenuSceneRoot::UpdateShopNewLabel() {
    const auto& state = GameState::Current();
    SetActive(_parts.newShopLabel, state && MainMenuRules::HasUnseenShopUnlocks(state->Progression));
}

// Three cases: with no date completed and no unlock the button is hidden; after 1 completed date
// it shows with the lock icon; once unlocked it shows without the lock, whatever the date count.
void MainMenuSceneRoot::UpdateOnlineButtonState() {
    const auto& state = GameState::Current();
    if (!state) return;
    const bool unlocked = state->Progression.OnlineUnlocked;
    const bool dated = state->Player.Stats.GetIntStatValue("datesCompleted") > 0;
    SetActive(_parts.onlineButton, unlocked || dated);
    SetActive(_parts.onlineLockIcon, !unlocked && dated);
}

void MainMenuSceneRoot::PlayButtonClicked() { GoToNextScreen(); }

// The mailbox and the daily challenges: sub-scenes over the menu, each back to the menu when it closes.
void MainMenuSceneRoot::FindLettersAndChallenges() {
    // A missing sub-scene is only a warning here, because the menu works without it; the click
    // handlers report an error if the player then tries to open it.
    Top* top = Top::Instance();
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    LettersSceneRoot* letters = nullptr;
    if (top && top->TryGetSubSceneRoot(letters, false)) {
        _lettersSubScene = letters;
        letters->GetGameObject()->SetActive(false);
        _subscriptions.push_back(letters->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnLettersClosed();
        }));
    } else {
        Platform::Log::Warning("[MainMenu] The mailbox is not loaded");
    }
    DailyChallengesSubSceneRoot* challenges = nullptr;
    if (top && top->TryGetSubSceneRoot(challenges, false)) {
        _dailyChallengesSubScene = challenges;
        challenges->GetGameObject()->SetActive(false);
        _subscriptions.push_back(challenges->OnClosed.Subscribe([self] {
            if (auto* root = self.Get()) root->OnDailyChallengesClosed();
        }));
    } else {
        Platform::Log::Warning("[MainMenu] The daily challenges are not loaded");
    }
}

void MainMenuSceneRoot::LettersButtonClicked() {
    LettersSceneRoot* letters = _lettersSubScene.Get();
    if (!letters) {
        Platform::Log::Error("[MainMenu] The mailbox is not loaded; staying in the menu");
        return;
    }
    SetMenuInterface(false);
    letters->GetGameObject()->SetActive(true);
    letters->Setup();
    OneShotAudio::Event("OpenMailboxSFX")();
    // The phone and the coins sit where the mailbox's close button and title are.
    if (Top* top = Top::Instance()) {
        top->HidePhoneAndCoins();
        top->ShowTutorial("#tutorial08");
    }
}

void MainMenuSceneRoot::OnLettersClosed() {
    ShowMainMenu();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
}

void MainMenuSceneRoot::DailyChallengesButtonClicked() {
    DailyChallengesSubSceneRoot* challenges = _dailyChallengesSubScene.Get();
    if (!challenges) {
        Platform::Log::Error("[MainMenu] The daily challenges are not loaded; staying in the menu");
        return;
    }
    SetMenuInterface(false);
    challenges->GetGameObject()->SetActive(true);
    if (Top* top = Top::Instance()) top->HidePhoneAndCoins();
    challenges->Setup();
}

void MainMenuSceneRoot::OnDailyChallengesClosed() {
    ShowMainMenu();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
    // Refreshes the button directly, since ShowMainMenu only refreshes it through a fetch, which
    // is skipped when online play is unavailable.
    if (auto* button = _parts.dailyChallengesButton) button->Refresh();
}

void MainMenuSceneRoot::UpdateDailyChallengesButton() {
    UIDailyChallengesButton* button = _parts.dailyChallengesButton;
    const auto& state = GameState::Current();
    if (!button || !state) return;
    // Needs both the unlock and an online ID. When these hold but the service is unavailable, the
    // button still shows and only the fetch is skipped.
    const bool shown = state->Progression.OnlineUnlocked && state->Online.HasID();
    button->GetGameObject()->SetActive(shown);
    Top* top = Top::Instance();
    OnlineManager* online = top ? top->GetOnlineManager() : nullptr;
    DailyChallengesManager* manager = top ? top->GetDailyChallengesManager() : nullptr;
    if (!shown || !online || !online->IsAvailable() || !manager) return;
    // Refers to the button rather than the root, because the button is all the callback touches
    // and it must still exist when the fetch ends.
    Engine::ObjectRef<UIDailyChallengesButton> ref(button);
    manager->FetchDailyChallengesIfNeeded([ref] {
        if (auto* b = ref.Get()) b->Refresh();
    });
}

// ShowMainMenu has already set the letters label from what is stored; the callback works it out
// again once the fetch is done, so new mail can raise the flag while the menu is open.
void MainMenuSceneRoot::FetchOnlineLetters() {
    const auto& state = GameState::Current();
    Top* top = Top::Instance();
    OnlineManager* online = top ? top->GetOnlineManager() : nullptr;
    OnlineLettersManager* letters = top ? top->GetOnlineLettersManager() : nullptr;
    if (!state || !state->Progression.OnlineUnlocked || !online || !online->IsAvailable() || !letters) return;
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    letters->FetchOnlineLettersIfNeeded([self] {
        if (auto* root = self.Get()) root->UpdateLettersNewLabel();
    });
}

void MainMenuSceneRoot::ShopButtonClicked() {
    ShopSubSceneRoot* shop = _shopSubScene.Get();
    if (!shop) {
        Platform::Log::Error("[MainMenu] The shop is not loaded; staying in the menu");
        return;
    }
    SetMenuInterface(false);
    shop->GetGameObject()->SetActive(true);
    // The focus moves into the shop, so keyboard and pad players start on its first category.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (auto* selection = shop->CategorySelection())
            if (auto* first = selection->GetParts().restaurantButton)
                events->SetSelectedGameObject(first->GetGameObject());
    // The phone sits where the shop's back button is; the coins stay in view while the player spends.
    if (Top* top = Top::Instance()) {
        top->HidePhoneAndCoins();
        // Must follow HidePhoneAndCoins, which hides the coins as well; in the opposite order they
        // would stay hidden in the shop.
        if (Engine::GameObject* coins = top->CoinsDisplay()) coins->SetActive(true);
        top->ShowTutorial("#tutorial10");
    }
    OneShotAudio::Event("OpenShop")();
}

void MainMenuSceneRoot::OnShopClosed() {
    ShowMainMenu();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
}

void MainMenuSceneRoot::GoToNextScreen() {
    OneShotAudio::Event("TransitionInMainToAgencySFX")();
    // Event returns something callable: the sound above is played at once by the trailing call,
    // while this one is stored for the transition out.
    OneShotAudio::NextTransitionOutSFX = OneShotAudio::Event("TransitionOutMainToAgencySFX");
    Top* top = Top::Instance();
    if (!top || !_parts.datingAgencyScene) {
        Platform::Log::Error("[MainMenu] The agency visit is not registered");
        return;
    }
    top->ChangeScene(_parts.datingAgencyScene);
}

// Gives the avatar as text so that two versions can be compared. An empty result stands for no
// state, no avatar or failed serialization, and callers take it as nothing to compare.
std::string MainMenuSceneRoot::AvatarJson() {
    const auto& state = GameState::Current();
    if (!state || !state->Player.Avatar) return {};
    Platform::DataTree tree;
    if (!Platform::DataTreeSerializer::Serialize(*state->Player.Avatar, tree).Succeeded()) return {};
    return Platform::DataTreeJson::ToText(tree);
}

void MainMenuSceneRoot::IDCardButtonClicked() {
    PlayerCreationSceneRoot* creation = _playerCreationSceneRoot.Get();
    if (!creation) return;
    SetMenuPanel(false);
    SetMenuInterface(false);
    creation->SceneBegin();
    if (Top* top = Top::Instance()) top->HidePhoneAndCoins();
    OneShotAudio::Event("OpenPlayerProfile")();
    std::string json = AvatarJson();
    // The snapshot that OnPlayerCreationClosed compares with. An empty result does not overwrite
    // an earlier snapshot.
    if (!json.empty()) _jsonAvatarPreCharacterCreationEdit = std::move(json);
}

void MainMenuSceneRoot::OnPlayerCreationClosed(bool showcase) {
    if (!showcase) {
        ShowNextScreenAfterStartup();
        // The badge now has a name and a face to show.
        if (UINameBadge* badge = _parts.nameBadge) badge->Setup();
        return;
    }
    ShowMainMenu();
    Top* top = Top::Instance();
    if (!top) return;
    top->ShowPhoneAndCoins();
    OnlineManager* online = top->GetOnlineManager();
    const auto& state = GameState::Current();
    if (!state || !state->Player.Avatar || !online || !online->IsAvailable()) return;
    const std::string json = AvatarJson();
    // Uploads only a real change: closing without an edit gives the same text and sends nothing.
    // After an upload the snapshot becomes the new text, so closing again with the same avatar
    // does not send it twice.
    if (!json.empty() && json != _jsonAvatarPreCharacterCreationEdit) {
        online->UploadAvatar(state->Player.Avatar, {});
        _jsonAvatarPreCharacterCreationEdit = json;
    }
}

void MainMenuSceneRoot::OnlineButtonClicked() {
    const auto& state = GameState::Current();
    Top* top = Top::Instance();
    // Before the unlock a click opens no screen: Belvy explains the lock instead, through the
    // tutorial display directly and not as a numbered tutorial.
    if (state && state->Progression.OnlineUnlocked) {
        OnlineSubSceneRoot* online = _onlineSubScene.Get();
        if (!online) {
            Platform::Log::Error("[MainMenu] The online screens are not loaded; staying in the menu");
            return;
        }
        SetMenuInterface(false);
        if (top) top->HidePhoneAndCoins();
        online->GetGameObject()->SetActive(true);
        online->SceneBegin();
        return;
    }
    TutorialMessageDisplay* display = top ? top->GetTutorialDisplay() : nullptr;
    if (!display) return;
    const std::string text =
        Model::GameText::GetStringAndReplaceSymbols(Model::BelvyCommentPlaylist::GetComment("#belvy_online_locked"));
    display->ShowMessage(BelvyFaceType::Negative, text, BelvyMessagePosition::Top, {}, false);
}

void MainMenuSceneRoot::OnOnlineClosed() {
    ShowMainMenu();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
    // A player who has just signed in or registered is given the pins.
    const auto& state = GameState::Current();
    // HasSeenMessage stops the pins from being presented again on later visits. The menu is shown
    // first, because the tutorial hides the pins button that a menu refresh would turn on.
    if (state && state->Online.HasID() && !state->Tutorial.HasSeenMessage(MainMenuRules::BelvyPinsTutorial))
        ShowBelvyPinsTutorial();
}

// Defines a method that opens player creation and then calls the method of the same name on it, so
// the names must match on both classes. The screen is begun first and then sent to its page. If it
// is missing, ShowPlayerCreationScreen has already logged that and restored the menu, so the
// second check stays silent.
#define QOVA_MAIN_MENU_EDIT(name)                                                                                   \
    void MainMenuSceneRoot::name() {                                                                               \
        ShowPlayerCreationScreen();                                                                                \
        if (auto* creation = _playerCreationSceneRoot.Get()) creation->name();                                     \
    }
QOVA_MAIN_MENU_EDIT(EditBasicInfo)
QOVA_MAIN_MENU_EDIT(EditPreferences)
QOVA_MAIN_MENU_EDIT(EditInterests)
QOVA_MAIN_MENU_EDIT(EditOccupation)
QOVA_MAIN_MENU_EDIT(EditCharacter)
QOVA_MAIN_MENU_EDIT(EditPersonality)
#undef QOVA_MAIN_MENU_EDIT

void MainMenuSceneRoot::ClosePlayerSummary() {
    if (auto* summary = _parts.playerSummary) summary->Hide();
    SetMenuPanel(true);
    // Returns the focus to the button that opened the summary, as the close button that held it is
    // now hidden.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.summaryButton) events->SetSelectedGameObject(_parts.summaryButton->GetGameObject());
}

void MainMenuSceneRoot::ResetGameAndReload() {
    Top* top = Top::Instance();
    if (!top) return;
    const std::string name =
        Model::CharacterCreator::MakeFirstName(Model::Gender::Female) + Model::CharacterCreator::MakeSurname();
    // The predicate lets ResetSlotName test candidate names against the saves on disk, so the
    // choice of slot can take existing files into account.
    const std::string slot =
        MainMenuRules::ResetSlotName(name, [](const std::string& s) { return Model::SaveHelper::DoesFileExist(s); });
    top->LoadSaveData(nullptr, slot);
    // The state is read after LoadSaveData, so SignOut works on the online data of the newly
    // loaded state and not on the one it replaced.
    if (OnlineManager* online = top->GetOnlineManager())
        if (const auto& state = GameState::Current()) online->SignOut(state->Online, {});
    top->ChangeScene(_parts.mainMenuScene);
}

// Plays the level-up sequence at once, without asking NextStep, and even when CheckProgression
// returns no unlocks. Closing it leads through OnLevelUpClosed back into the startup chain.
void MainMenuSceneRoot::ForceLevelUp() {
    const auto& state = GameState::Current();
    if (!state) return;
    _unlocks = state->Progression.CheckProgression(state->Player);
    _leveledUp = true;
    StartLevelUpSequence();
}

} // namespace QOVA
