#include "support/screen/ScreenCheck.h"

namespace QOVATest::Screen {

// Each entry is a finding seen on a screen test and not mended yet, with the reason it is left.
// Mending one means removing its line here.
const std::vector<std::string>& KnownFindings() {
    static const std::vector<std::string> known = {
        // The gallery shows how a label with a key that has no text looks: the key, on purpose.
        "ui_buttons_and_fields|Canvas/Text: unresolved \"#uiNoSuchKey\"",
        // The verdict flies up out of the top edge as it fades; the shot catches it leaving.
        "minigame_flingfood_inmouth|Standalone/FlingFoodMiniGame/Canvas/ResultLabel/*: text box runs off the screen",
        // In the restaurant the menu game's card stands a third of a card to the right of where its
        // stand-alone scene puts it, running off the right edge; its slide-in rest is taken from the
        // wrong place when the game is hosted by the date.
        "playthrough_*MenuMiniGame|Restaurant/MiniGameInterface/Menu Game/Canvas/MenuMiniGame/Menu/*: text box runs off the screen",
        "playthrough_*MenuMiniGame|Restaurant/MiniGameInterface/Menu Game/Canvas/MenuMiniGame/Menu/*: control is not wholly on screen",
    };
    return known;
}

} // namespace QOVATest::Screen
