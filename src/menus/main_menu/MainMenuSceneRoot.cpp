#include "menus/main_menu/MainMenuSceneRoot.h"

#include "agency/shops/Shop.h"
#include "engine/GameObject.h"
#include "engine/Wait.h"
#include "engine/audio/AudioManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "menus/exterior/AgencyExteriorStandAlone.h"
#include "menus/exterior/AgencyExteriorUpgrader.h"
#include "menus/level_up/LevelUpSubSceneRoot.h"
#include "menus/main_menu/MainMenuRules.h"
#include "menus/town_map/LocationsSubSceneRoot.h"
#include "model/characters/Character.h"
#include "model/characters/generation/CharacterCreator.h"
#include "model/progression/ProgressionClock.h"
#include "model/state/GameState.h"
#include "model/state/SaveHelper.h"
#include "model/text/BelvyCommentPlaylist.h"
#include "model/text/GameText.h"
#include "platform/Log.h"
#include "platform/serialization/DataTreeJson.h"
#include "platform/serialization/DataTreeSerializer.h"
#include "player_creation/PlayerCreationSceneRoot.h"
#include "shell/PlayableSceneData.h"
#include "shell/TutorialMessageDisplay.h"
#include "shell/Top.h"
#include "shell/audio/OneShotAudio.h"
#include "ui/UIButton.h"

namespace QOVA {

namespace {
using Model::GameState;

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

Engine::Routine AfterSeconds(float seconds, std::function<void()> action) {
    co_await Engine::Wait::Seconds(seconds);
    action();
}
} // namespace

void MainMenuSceneRoot::SetParts(const Parts& parts) {
    _parts = parts;
    _agencyUpgrader = parts.agencyUpgrader;
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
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
}

void MainMenuSceneRoot::SetMenuInterface(bool on) { SetActive(_parts.rootUI, on); }
void MainMenuSceneRoot::SetMenuPanel(bool on) { SetActive(_parts.mainUI, on); }

void MainMenuSceneRoot::SceneLoaded(int flow) {
    SceneRoot::SceneLoaded(flow);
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
        _subscriptions.push_back(creation->OnClosed.Subscribe([self](bool showcase) {
            if (auto* root = self.Get()) root->OnPlayerCreationClosed(showcase);
        }));
    }
    const auto& state = GameState::Current();
    if (state) {
        // Unlocks and the play streak are stored before anything is shown.
        _unlocks = state->Progression.CheckProgression(state->Player);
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
    // The town map waits for a level-up to open it.
    LocationsSubSceneRoot* map = nullptr;
    if (top && top->TryGetSubSceneRoot(map)) map->GetGameObject()->SetActive(false);
    if (auto* upgrader = _agencyUpgrader.Get())
        AgencyExteriorStandAlone::ShowSavedAgency(*upgrader, state ? state->Progression.AgencyProgression
                                                                   : Model::AgencyProgression{});
    UpdateLettersNewLabel();
    SetActive(_parts.friendNotifications, false);
    if (top) top->HidePhoneAndCoins();
}

void MainMenuSceneRoot::SceneBegin() {
    SceneRoot::SceneBegin();
    ShowNextScreenAfterStartup();
    _music = Engine::AudioManager::Play(MenuMusic, 1);
}

void MainMenuSceneRoot::SceneEnd() {
    SceneRoot::SceneEnd();
    _music.Stop();
    _music = {};
}

void MainMenuSceneRoot::CreateTestData() {
    const auto& state = GameState::Current();
    if (!state || state->Player.Avatar) return;
    auto avatar = std::make_shared<Model::Character>();
    Model::CharacterCreator::SetupRandomCharacter(*avatar, false);
    state->Player.Avatar = avatar;
}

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
        _saveOnReturnToMainMenu = true;
        StartLevelUpSequence();
        return;
    case StartUpStep::DailyReward:
        _dailyRewardPending = false;
        _saveOnReturnToMainMenu = true;
        StartDailyRewardSequence();
        return;
    case StartUpStep::Menu:
        break;
    }
    ShowMainMenu();
    ShowMenuTutorial();
    Top* top = Top::Instance();
    if (top) top->ShowPhoneAndCoins();
    if (_saveOnReturnToMainMenu && top) {
        _saveOnReturnToMainMenu = false;
        top->SaveGame();
        Model::SaveHelper::SaveRollingBackup(top->LoadedFilename());
    }
}

// The sequences are shown by the level-up sub-scene; without it each goes straight to its end.
LevelUpSubSceneRoot* MainMenuSceneRoot::BeginLevelUpSubScene() {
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
    auto done = [self] {
        if (auto* root = self.Get()) {
            root->EndLevelUpSubScene();
            root->ShowNextScreenAfterStartup();
        }
    };
    if (auto* levelUp = BeginLevelUpSubScene()) levelUp->StartIntroSequence(done);
    else done();
}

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
    std::vector<std::string> unlocks = std::move(_unlocks);
    _unlocks.clear();
    _leveledUp = false;
    const auto& state = GameState::Current();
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
    if (!creation) {
        Platform::Log::Error("[MainMenu] Player creation is not loaded; showing the menu");
        SetMenuInterface(true);
        SetMenuPanel(true);
        return;
    }
    creation->GetGameObject()->SetActive(true);
    creation->SceneBegin();
}

void MainMenuSceneRoot::ShowMainMenu() {
    SetMenuInterface(true);
    SetMenuPanel(true);
    // Keyboard and pad players start on Play; whatever held the focus before belongs to a closed screen.
    if (auto* events = Engine::UI::EventSystem::Current())
        if (_parts.playButton) events->SetSelectedGameObject(_parts.playButton->GetGameObject());
    UpdateLettersNewLabel();
    UpdateOnlineButtonState();
    Top* top = Top::Instance();
    const auto& state = GameState::Current();
    if (!top || !state || !state->Progression.OnlineUnlocked) return;
    OnlineManager* online = top->GetOnlineManager();
    if (!online || !online->IsAvailable()) return;
    Engine::ObjectRef<MainMenuSceneRoot> self(this);
    online->GetFriendRequests(
        [self](bool success, const OnlinePlayerList* players) {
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
        if (auto* group = root->_parts.mainUICanvasGroup) group->interactable = false;
        root->StartRoutine(AfterSeconds(TutorialPause, [self] {
            auto* live = self.Get();
            if (!live) return;
            live->UpdateOnlineButtonState();
            live->StartRoutine(AfterSeconds(TutorialPause, [self] {
                Top* t = Top::Instance();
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
    state->Progression.UnlockBelvyPins(state->Player);
    top->SaveGame();
    top->ShowTutorial(MainMenuRules::BelvyPinsTutorial);
}

void MainMenuSceneRoot::UpdateLettersNewLabel() {
    const auto& state = GameState::Current();
    const bool any = state && MainMenuRules::HasNewLetters(state->Letters, Model::ProgressionClock::UtcNow());
    SetActive(_parts.newLettersLabel, any);
    _isPlayingFlagUpAnimation = any;
}

void MainMenuSceneRoot::UpdateOnlineButtonState() {
    const auto& state = GameState::Current();
    if (!state) return;
    const bool unlocked = state->Progression.OnlineUnlocked;
    const bool dated = state->Player.Stats.GetIntStatValue("datesCompleted") > 0;
    SetActive(_parts.onlineButton, unlocked || dated);
    SetActive(_parts.onlineLockIcon, !unlocked && dated);
}

void MainMenuSceneRoot::PlayButtonClicked() { GoToNextScreen(); }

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
    // The phone and the coins sit where the shop's close and back buttons are.
    if (Top* top = Top::Instance()) {
        top->HidePhoneAndCoins();
        top->ShowTutorial("#tutorial10");
    }
    OneShotAudio::OpenShop();
}

void MainMenuSceneRoot::OnShopClosed() {
    ShowMainMenu();
    if (Top* top = Top::Instance()) top->ShowPhoneAndCoins();
}

void MainMenuSceneRoot::GoToNextScreen() {
    OneShotAudio::TransitionInMainToAgencySFX();
    OneShotAudio::NextTransitionOutSFX = OneShotAudio::TransitionOutMainToAgencySFX;
    Top* top = Top::Instance();
    if (!top || !_parts.datingAgencyScene) {
        Platform::Log::Error("[MainMenu] The agency visit is not registered");
        return;
    }
    top->ChangeScene(_parts.datingAgencyScene);
}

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
    OneShotAudio::OpenPlayerProfile();
    std::string json = AvatarJson();
    if (!json.empty()) _jsonAvatarPreCharacterCreationEdit = std::move(json);
}

void MainMenuSceneRoot::OnPlayerCreationClosed(bool showcase) {
    if (!showcase) {
        ShowNextScreenAfterStartup();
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
    if (!json.empty() && json != _jsonAvatarPreCharacterCreationEdit) {
        online->UploadAvatar(state->Player.Avatar, {});
        _jsonAvatarPreCharacterCreationEdit = json;
    }
}

void MainMenuSceneRoot::OnlineButtonClicked() {
    const auto& state = GameState::Current();
    if (state && state->Progression.OnlineUnlocked) return; // the online screens are still to come
    Top* top = Top::Instance();
    TutorialMessageDisplay* display = top ? top->GetTutorialDisplay() : nullptr;
    if (!display) return;
    const std::string text =
        Model::GameText::GetStringAndReplaceSymbols(Model::BelvyCommentPlaylist::GetComment("#belvy_online_locked"));
    display->ShowMessage(BelvyFaceType::Negative, text, BelvyMessagePosition::Top, {}, false);
}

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

void MainMenuSceneRoot::ClosePlayerSummary() { SetMenuPanel(true); }

void MainMenuSceneRoot::ResetGameAndReload() {
    Top* top = Top::Instance();
    if (!top) return;
    const std::string name =
        Model::CharacterCreator::MakeFirstName(Model::Gender::Female) + Model::CharacterCreator::MakeSurname();
    const std::string slot =
        MainMenuRules::ResetSlotName(name, [](const std::string& s) { return Model::SaveHelper::DoesFileExist(s); });
    top->LoadSaveData(nullptr, slot);
    if (OnlineManager* online = top->GetOnlineManager())
        if (const auto& state = GameState::Current()) online->SignOut(state->Online, {});
    top->ChangeScene(_parts.mainMenuScene);
}

void MainMenuSceneRoot::ForceLevelUp() {
    const auto& state = GameState::Current();
    if (!state) return;
    _unlocks = state->Progression.CheckProgression(state->Player);
    _leveledUp = true;
    StartLevelUpSequence();
}

} // namespace QOVA
