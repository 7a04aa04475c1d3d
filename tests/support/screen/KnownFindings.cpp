#include "support/screen/ScreenCheck.h"

namespace QOVATest::Screen {

// Each entry is a finding seen on a screen test and not mended yet, with the reason it is left.
// Mending one means removing its line here.
const std::vector<std::string>& KnownFindings() {
    static const std::vector<std::string> known = {
        // The gallery shows how a label with a key that has no text looks: the key, on purpose.
        "ui_buttons_and_fields|Canvas/Text: unresolved \"#uiNoSuchKey\"",
        // The playthrough photographs the menu game a few frames before its card ends its one-second
        // slide in from the right, so the card still reaches past the right edge; at rest it is wholly
        // on the screen (the date's menu card test checks it on tablet and wide screens).
        "playthrough_*MenuMiniGame|Restaurant/MiniGameInterface/Menu Game/Canvas/MenuMiniGame/Menu/*: text box runs off the screen",
        "playthrough_*MenuMiniGame|Restaurant/MiniGameInterface/Menu Game/Canvas/MenuMiniGame/Menu/*: control is not wholly on screen",
        // Photographed on purpose while the earned coins fly off the total to the counter: the flight
        // passes over the total for a moment and is gone when it lands.
        "date_analysis_coins|PostDateAnalysis/Canvas/CoinPanel/CoinTotal: text is covered by PostDateAnalysis/Canvas/ExtraCoinAnimation",
    };
    return known;
}

} // namespace QOVATest::Screen
