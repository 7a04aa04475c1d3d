#pragma once
#include <string>

namespace Engine {
class GameObject;
}

namespace QOVA {

class UIButton;

// The game's styled button, built in one place: a nine-sliced image, the toolkit button, the
// state controller with a style of the pack, the caption (shrunk to fit, clear of the prompt
// icon at the left end) and the caption's visual controller. Registered as an object template
// per shipped style under "UI/Button/<Style>".
class UIButtonTemplates {
public:
    static void Register();
    // Fills `root` (which sits under a canvas); its size is the button's.
    static UIButton* BuildButton(Engine::GameObject& root, const std::string& styleName,
                                 const std::string& caption = {});
    static const char* const StyleNames[9];
};

} // namespace QOVA
