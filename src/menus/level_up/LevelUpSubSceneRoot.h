#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ObjectRef.h"
#include "menus/level_up/AgencyUpgradeData.h"
#include "platform/Event.h"
#include "shell/SubSceneRoot.h"

namespace Engine {
class GameObject;
class Scene;
} // namespace Engine

namespace QOVA {

class AgencyExteriorUI;
class BonusCoinsPopup;
class LevelUpGenericUnlock;
class LevelUpMessageScreen;
class LevelUpPersonalityUnlock;
class AgencyExteriorUpgrader;
class LocationsSubSceneRoot;

// The hostess's sequences over the agency building: the level-up with each new unlock in turn
// (upgrades of the building, new places in town, new features), the intro of a new game, the daily
// reward and the end of the game. Every line waits for the player.
class LevelUpSubSceneRoot : public SubSceneRoot {
public:
    static constexpr const char* SceneName = "LevelUp";
    static constexpr const char* UnlockTable = "belvy_level_unlock";
    static constexpr const char* ProgressionTable = "agency_exterior_progression";
    static constexpr const char* NewThingsLine = "#belvylevel44";
    static constexpr float AfterLastUpgradePause = 1.5f;

    Platform::Event<> OnClosed;
    Engine::ObjectRef<AgencyExteriorUI> _agencyExteriorUI;
    Engine::ObjectRef<AgencyExteriorUpgrader> _testUpgrader;
    // The full-screen pieces; without them each line goes through the hostess's top message.
    Engine::ObjectRef<LevelUpMessageScreen> _levelUpMessageScreen;
    Engine::ObjectRef<LevelUpGenericUnlock> _levelUpGenericUnlock;
    Engine::ObjectRef<BonusCoinsPopup> _bonusCoinsPopup;
    Engine::ObjectRef<LevelUpPersonalityUnlock> _levelUpPersonalityUnlock;

    bool IsLoaded() override { return true; }
    void SceneLoaded(int flow) override;
    // The unlock screens' Continue (the pad's west button) while the sub-scene is begun.
    void SceneBegin() override;
    void SceneEnd() override;

    void StartLevelUpSequence(int level, const std::vector<std::string>& keys);
    void StartIntroSequence(std::function<void()> onComplete);
    void StartDailyRewardSequence(int days, int coins, std::function<void()> onComplete);
    void StartBelvyMatchSequence(std::function<void()> onComplete);

    // The hostess's line after a trait was chosen, empty for a key that is no trait.
    static std::string GetPersonalityTraitMessage(const std::string& traitKey);
    // The hostess's line for a key of the level-up, by the level the sequence shows.
    static std::string GetGenericUnlockMessage(const std::string& key, int level, int gameCompletedCount);
    // The line of the "stereotype" row for the stereotype; Hipster and Academic swap their numbers.
    static std::string GetStereotypeMessage(int stereotype);
    // The upgrades offered at the display level, from the progression table in its order.
    static std::deque<AgencyUpgradeData> UpgradesForLevel(int displayLevel);

    // What a test reads: the line on screen and how many lines have been shown.
    const std::string& CurrentLineKey() const { return _currentLineKey; }
    const std::vector<std::string>& ShownLines() const { return _shownLines; }
    // Each agency upgrade's steps in the order they ran: "reveal <level> <preview option>",
    // "line <key>", "panel <upgrade number>".
    const std::vector<std::string>& UpgradeSteps() const { return _upgradeSteps; }
    AgencyExteriorUpgrader* Upgrader() const { return _agencyUpgrader.Get(); }

private:
    void ShowNextUnlock();
    void ShowGenericUnlock(const std::string& key);
    // The hostess's line in her top message (the agency upgrades' lines).
    void ShowLine(const std::string& lineKey, std::function<void()> onClosed);
    // A line on the message screen over the visual key's picture.
    struct ScreenLine {
        std::string visualKey;
        std::string lineKey;
        bool animateIn = true;
        bool animateOut = true;
    };
    void ShowScreenLine(const ScreenLine& line, std::function<void()> onClosed);
    void ShowScreenLines(std::vector<ScreenLine> lines, std::function<void()> onComplete);
    void StartAgencyUpgradeSequence();
    void StartNextAgencyUpgradeOrContinue();
    void ShowSingleAgencyUpgrade(const AgencyUpgradeData& upgrade);
    void ShowUpgradePanel();
    void OnConfirmAgencyUpgrade();
    void ShowPersonalityTraitUnlock();
    void StartStereotypeUpgradeSequence();
    void OpenTownMap();
    void PlayBelvyStereotypeComment(int stereotype);
    void OnLevelUpClosed();

    Engine::ObjectRef<AgencyExteriorUpgrader> _agencyUpgrader;
    Engine::ObjectRef<LocationsSubSceneRoot> _locationsSubScene;
    std::vector<Platform::Subscription> _subscriptions;
    Platform::Subscription _locationConfirmed;
    Platform::Subscription _unlockContinue;
    std::deque<std::string> _queuedUnlocks;
    std::optional<std::deque<AgencyUpgradeData>> _agencyUpgradeQueue;
    int _currentLevel = 0;
    int _currentAgencyUpgradeLevel = 0;
    bool _hasShownNewShopItemsUnlock = false;
    bool _doNextAgencyUpgradesWithoutSilhouetteReveal = false;
    int _numAgencyUpgradesDoneThisLevel = 0;
    std::string _currentLineKey;
    std::vector<std::string> _shownLines;
    std::vector<std::string> _upgradeSteps;
};

namespace LevelUpScenes {
void Register();
}

} // namespace QOVA
