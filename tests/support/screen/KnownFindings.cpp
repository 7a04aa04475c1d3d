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
        // Photographed on purpose a few frames into a coin row's rise: the row slides up out from behind
        // the total, fading in, and settles wholly above it (the same test photographs it at rest).
        "date_analysis_coin_row_in|PostDateAnalysis/Canvas/CoinPanel/*Row/*: text is covered by PostDateAnalysis/Canvas/CoinPanel/Total/Backing",
        // The hearts that close a result screen grow over it on the way to the analysis; a playthrough
        // photographs the screen it is leaving while they pass.
        "playthrough_*Date*|Date*/Canvas/*: * is covered by DateScene/Canvas/Hearts/Heart",
        // The developer's rig preview, not part of play, packs every slot's row into one screen.
        "rig_customization_preview|CustomizationPreview/*: text drawn * px high, under the * px a player reads",
    };
    return known;
}

} // namespace QOVATest::Screen
