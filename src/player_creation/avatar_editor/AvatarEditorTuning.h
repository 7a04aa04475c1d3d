#pragma once
#include <string>

namespace QOVA {

// The avatar editor's tuning, "tuning/AvatarEditor.json"; bad values are logged and the defaults kept.
struct AvatarEditorTuning {
    // The player's preview narrows to this width while an option page is open.
    float widthShowingOptions = 440;
    // The character on a face or head option: its scale and how far it is lowered, so the head fills the button.
    float headOptionScale = 1.6f;
    float headOptionDrop = 0.9f;

    static AvatarEditorTuning Load(const std::string& address = "tuning/AvatarEditor.json");
};

} // namespace QOVA
