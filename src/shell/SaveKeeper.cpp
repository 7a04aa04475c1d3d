/*
 * Swaps the current game and rebuilds the managers that belong to it. A new game and a loaded one
 * take the same path: the state is made current first, then a fresh manager set is built against
 * it. The slot name is kept apart from that, changing only on a load or a save.
 */
#include "shell/SaveKeeper.h"

#include "model/state/GameState.h"
#include "model/state/SaveData.h"
#include "model/state/SaveHelper.h"
#include "online/DailyChallengesManager.h"
#include "online/OnlineLettersManager.h"
#include "platform/Log.h"
#include "shell/achievements/AchievementDisplay.h"
#include "shell/achievements/AchievementManager.h"

namespace QOVA {

SaveKeeper::SaveKeeper() = default;
SaveKeeper::~SaveKeeper() = default;

// Managers already built are told directly; later sets receive the stored pointer when they are
// made.
void SaveKeeper::SetAchievementDisplay(AchievementDisplay* display) {
    _achievementDisplay = display;
    if (_achievementManager) _achievementManager->SetDisplay(display);
    if (_dailyChallengesManager) _dailyChallengesManager->SetDisplay(display);
}

void SaveKeeper::StartNewGame() { MakeGameStateCurrent(std::make_shared<Model::GameState>()); }

void SaveKeeper::LoadSaveData(const Model::SaveData* saveData, const std::string& filename) {
    if (saveData && saveData->gameState) {
        // The save's own state object becomes current, not a copy of it.
        MakeGameStateCurrent(saveData->gameState);
    } else {
        // A record without a game is a new game too, never a missing current state.
        if (saveData) Platform::Log::Warning("Save " + filename + " holds no game; starting a new game.");
        MakeGameStateCurrent(std::make_shared<Model::GameState>());
    }
    _loadedFilename = filename;
}

void SaveKeeper::MakeGameStateCurrent(std::shared_ptr<Model::GameState> state) {
    Model::GameState::Set(std::move(state));
    CreateManagerSet();
}

void SaveKeeper::CreateManagerSet() {
    // The old managers go first, so nothing of theirs still listens to the game state.
    _achievementManager.reset();
    _dailyChallengesManager.reset();
    _onlineLettersManager.reset();
    _achievementManager = std::make_unique<AchievementManager>(_achievementDisplay);
    _achievementManager->Initialise();
    // The challenge and letter managers stay null from here on, so callers of their getters must
    // check.
    if (!_online) return;
    _dailyChallengesManager = std::make_unique<DailyChallengesManager>(
        *_online, [this] { SaveGame(); }, _achievementDisplay);
    _dailyChallengesManager->Initialise();
    _onlineLettersManager = std::make_unique<OnlineLettersManager>(*_online);
}

bool SaveKeeper::SaveGame(const std::string& filename, bool updateLastSaveFile) {
    // The slot is remembered before the write, so it changes even when the write fails. After a
    // first save to "Temp", "Temp" is the loaded slot.
    _loadedFilename = filename;
    return Model::SaveHelper::SaveGame(filename, updateLastSaveFile, Model::SaveHelper::SlotExtension);
}

bool SaveKeeper::SaveGame() { return SaveGame(_loadedFilename.empty() ? std::string("Temp") : _loadedFilename, true); }

} // namespace QOVA
