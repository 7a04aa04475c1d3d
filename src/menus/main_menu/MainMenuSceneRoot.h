#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "engine/audio/SoundHandle.h"
#include "platform/Event.h"
#include "player_creation/GameResetHost.h"
#include "shell/SceneRoot.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Label;
} // namespace UI
} // namespace Engine

namespace QOVA {

class AgencyExteriorUpgrader;
class AgencyViewModeController;
class BelvyPinsSubSceneRoot;
class ElfMushroomPuzzleController;
class MainMenuPlayerSummary;
class DailyChallengesSubSceneRoot;
class LettersSceneRoot;
class UIDailyChallengesButton;
class PlayableSceneData;
class SecretModeSequenceController;
class LevelUpSubSceneRoot;
class OnlineSubSceneRoot;
class PlayerCreationSceneRoot;
class ShopSubSceneRoot;
class UIButton;
class UINameBadge;

// The hub between agency visits: the building seen from the street and the menu under it. Each
// time the scene begins, and after every sequence or the first player creation, it decides what the
// player sees: the intro and creation, the end of the game, a level-up, the daily reward, or the menu.
class MainMenuSceneRoot : public SceneRoot, public GameResetHost {
public:
    static constexpr const char* SceneName = "MainMenu";
    static constexpr const char* MenuMusic = "music_custom_mellow";
    static constexpr float TutorialPause = 0.5f;

    // What the scene builder hands over.
    struct Parts {
        std::shared_ptr<const PlayableSceneData> mainMenuScene;
        std::shared_ptr<const PlayableSceneData> datingAgencyScene;
        std::shared_ptr<const PlayableSceneData> creditsScene;
        Engine::GameObject* rootUI = nullptr;
        Engine::GameObject* mainUI = nullptr;
        Engine::UI::CanvasGroup* mainUICanvasGroup = nullptr;
        UIButton* playButton = nullptr;
        UIButton* idCardButton = nullptr;
        UIButton* shopButton = nullptr;
        Engine::GameObject* onlineButton = nullptr;
        Engine::GameObject* onlineLockIcon = nullptr;
        Engine::GameObject* friendNotifications = nullptr;
        Engine::UI::Label* friendNotificationsLabel = nullptr;
        Engine::GameObject* newLettersLabel = nullptr;
        // The shop button's "new" mark, and the player's badge.
        Engine::GameObject* newShopLabel = nullptr;
        UINameBadge* nameBadge = nullptr;
        AgencyExteriorUpgrader* agencyUpgrader = nullptr;
        // The pins, the player's card, view mode and the street's secrets.
        UIButton* belvyPinsButton = nullptr;
        Engine::GameObject* newPinsLabel = nullptr;
        UIButton* viewModeButton = nullptr;
        UIButton* summaryButton = nullptr;
        MainMenuPlayerSummary* playerSummary = nullptr;
        UIButton* closeSummaryButton = nullptr;
        AgencyViewModeController* agencyViewModeController = nullptr;
        QOVA::SecretModeSequenceController* secretModeSequenceController = nullptr;
        QOVA::ElfMushroomPuzzleController* elfMushroomPuzzleController = nullptr;
        // The mailbox and the daily challenges.
        UIButton* lettersButton = nullptr;
        UIDailyChallengesButton* dailyChallengesButton = nullptr;
    };
    void SetParts(const Parts& parts);
    const Parts& GetParts() const { return _parts; }

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    void SceneBegin() override;
    void SceneEnd() override;
    void CreateTestData() override;

    AgencyExteriorUpgrader* AgencyUpgrader() const { return _agencyUpgrader.Get(); }
    AgencyViewModeController* ViewModeController() const { return _agencyViewModeController.Get(); }
    QOVA::SecretModeSequenceController* SecretModeSequenceController() const { return _secretModeSequenceController.Get(); }
    QOVA::ElfMushroomPuzzleController* ElfMushroomPuzzleController() const { return _elfMushroomPuzzleController.Get(); }

    // Bound to the menu's buttons.
    void PlayButtonClicked();
    void ShopButtonClicked();
    void IDCardButtonClicked();
    void OnlineButtonClicked();
    void LettersButtonClicked();
    void DailyChallengesButtonClicked();
    void EditBasicInfo();
    void EditPreferences();
    void EditInterests();
    void EditOccupation();
    void EditCharacter();
    void EditPersonality();
    void ClosePlayerSummary();
    void BelvyPinsButtonClicked();
    void AgencyViewButtonClicked();
    void PlayerSummaryButtonClicked();

    // Player creation's reset: a new game in a fresh slot, and the menu loaded again.
    void ResetGameAndReload() override;
    // For developer controls: a new progression check and its level-up shown at once.
    void ForceLevelUp();

    void ShowNextScreenAfterStartup();
    void ShowMainMenu();
    void ShowPlayerCreationScreen();
    void ShowBelvyPinsTutorial();
    void UpdateLettersNewLabel();
    void UpdateOnlineButtonState();
    void UpdateBelvyPinsNewLabel();
    void UpdateShopNewLabel();

    // State a test reads.
    const std::vector<std::string>& Unlocks() const { return _unlocks; }
    bool LeveledUp() const { return _leveledUp; }
    bool DailyRewardPending() const { return _dailyRewardPending; }
    bool SaveOnReturnToMainMenu() const { return _saveOnReturnToMainMenu; }
    bool HasShownIntro() const { return _hasShownIntro; }
    bool IsFlagUp() const { return _isPlayingFlagUpAnimation; }
    const std::string& AvatarJsonBeforeEdit() const { return _jsonAvatarPreCharacterCreationEdit; }
    // The player's avatar as compact JSON by the save's rules; empty when it has none or cannot be written.
    static std::string AvatarJson();

private:
    void StartIntroSequence();
    void StartEndOfGameSequence();
    void StartLevelUpSequence();
    void StartDailyRewardSequence();
    void OnLevelUpClosed();
    LevelUpSubSceneRoot* BeginLevelUpSubScene();
    void EndLevelUpSubScene();
    void OnPlayerCreationClosed(bool showcase);
    void OnShopClosed();
    void OnBelvyPinsClosed();
    // The mailbox and the daily challenges.
    void FindLettersAndChallenges();
    void OnLettersClosed();
    void OnDailyChallengesClosed();
    void UpdateDailyChallengesButton();
    void FetchOnlineLetters();
    void ShowMenuTutorial();
    void StartOnlineUnlock();
    void SetMenuInterface(bool on);
    void SetMenuPanel(bool on);
    void GoToNextScreen();

    Parts _parts;
    Engine::ObjectRef<AgencyExteriorUpgrader> _agencyUpgrader;
    Engine::ObjectRef<PlayerCreationSceneRoot> _playerCreationSceneRoot;
    Engine::ObjectRef<LevelUpSubSceneRoot> _levelUpSubScene;
    Engine::ObjectRef<ShopSubSceneRoot> _shopSubScene;
    // The online screens.
    Engine::ObjectRef<OnlineSubSceneRoot> _onlineSubScene;
    void OnOnlineClosed();
    Engine::ObjectRef<BelvyPinsSubSceneRoot> _belvyPinsSubScene;
    Engine::ObjectRef<AgencyViewModeController> _agencyViewModeController;
    Engine::ObjectRef<QOVA::SecretModeSequenceController> _secretModeSequenceController;
    Engine::ObjectRef<QOVA::ElfMushroomPuzzleController> _elfMushroomPuzzleController;
    Engine::ObjectRef<LettersSceneRoot> _lettersSubScene;
    Engine::ObjectRef<DailyChallengesSubSceneRoot> _dailyChallengesSubScene;
    std::vector<Platform::Subscription> _subscriptions;
    std::vector<std::string> _unlocks;
    bool _leveledUp = false;
    bool _dailyRewardPending = false;
    Engine::SoundHandle _music;
    bool _saveOnReturnToMainMenu = false;
    bool _hasShownIntro = false;
    bool _isPlayingFlagUpAnimation = false;
    std::string _jsonAvatarPreCharacterCreationEdit;
};

} // namespace QOVA
