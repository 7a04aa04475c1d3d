/*
 * Overlays values from a JSON file on the struct's built-in defaults. A file that fails to load
 * gives those defaults unchanged, so callers get a usable struct either way.
 */
#include "player_creation/avatar_editor/AvatarEditorTuning.h"

#include "minigames/frame/MiniGameTuning.h"

namespace QOVA {

AvatarEditorTuning AvatarEditorTuning::Load(const std::string& address) {
    AvatarEditorTuning tuning;
    const MiniGameTuningReader reader("[AvatarEditor] ", address);
    if (!reader.IsLoaded()) return tuning;
    reader.Number("widthShowingOptions", tuning.widthShowingOptions, 100, 1000);
    reader.Number("headOptionScale", tuning.headOptionScale, 0.5f, 5);
    reader.Number("headOptionDrop", tuning.headOptionDrop, 0, 5);
    return tuning;
}

} // namespace QOVA
