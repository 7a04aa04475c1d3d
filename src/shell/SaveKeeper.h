#pragma once
#include <memory>
#include <string>

namespace QOVA::Model {
class GameState;
class SaveData;
} // namespace QOVA::Model

namespace QOVA {

class AchievementDisplay;
class AchievementManager;
class DailyChallengesManager;
class OnlineLettersManager;
class OnlineManager;

// The current game: makes a game state current with a fresh set of its managers, and keeps the
// save slot it came from and is written to.
class SaveKeeper {
public:
    SaveKeeper();
    ~SaveKeeper();
    SaveKeeper(const SaveKeeper&) = delete;
    SaveKeeper& operator=(const SaveKeeper&) = delete;

    // Without an online service a game gets no challenge or letter managers.
    void SetOnlineManager(OnlineManager* online) { _online = online; }

    // The achievement and challenge pop-up; the managers announce through it.
    void SetAchievementDisplay(AchievementDisplay* display);
    AchievementDisplay* GetAchievementDisplay() const { return _achievementDisplay; }

    AchievementManager* GetAchievementManager() const { return _achievementManager.get(); }
    DailyChallengesManager* GetDailyChallengesManager() const { return _dailyChallengesManager.get(); }
    OnlineLettersManager* GetOnlineLettersManager() const { return _onlineLettersManager.get(); }

    // A new game becomes current; the slot stays as it was.
    void StartNewGame();
    // Makes the save's game current, or starts a new game without one; the slot becomes `filename`.
    void LoadSaveData(const Model::SaveData* saveData, const std::string& filename);

    // The slot of the current game; empty until a game is loaded or saved.
    const std::string& LoadedFilename() const { return _loadedFilename; }
    // Writes the current game to the slot; false (logged) when it could not.
    bool SaveGame(const std::string& filename, bool updateLastSaveFile);
    // To the loaded slot, or "Temp" before any, always moving the last-save pointer.
    bool SaveGame();

private:
    void MakeGameStateCurrent(std::shared_ptr<Model::GameState> state);
    void CreateManagerSet();

    OnlineManager* _online = nullptr;
    AchievementDisplay* _achievementDisplay = nullptr;
    std::unique_ptr<AchievementManager> _achievementManager;
    std::unique_ptr<DailyChallengesManager> _dailyChallengesManager;
    std::unique_ptr<OnlineLettersManager> _onlineLettersManager;
    std::string _loadedFilename;
};

} // namespace QOVA
