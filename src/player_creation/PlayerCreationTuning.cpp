/*
 * Fills the creation screens' tuning from a file, over defaults that stand when the file cannot be
 * loaded.
 */
#include "player_creation/PlayerCreationTuning.h"

#include "minigames/frame/MiniGameTuning.h"

namespace QOVA {

PlayerCreationTuning PlayerCreationTuning::Load(const std::string& address) {
    PlayerCreationTuning tuning;
    const MiniGameTuningReader reader("[PlayerCreation] ", address);
    if (!reader.IsLoaded()) return tuning;
    reader.Number("nameRedrawLimit", tuning.nameRedrawLimit, 1, 1000);
    reader.Number("continueBobHeight", tuning.continueBobHeight, 0, 200);
    reader.Number("continueBobSeconds", tuning.continueBobSeconds, 0.1f, 10);
    return tuning;
}

// Loaded on the first call and kept, so later edits to the file do not show while the game runs.
const PlayerCreationTuning& PlayerCreationTuning::Current() {
    static const PlayerCreationTuning tuning = Load();
    return tuning;
}

} // namespace QOVA
