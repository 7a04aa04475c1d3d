#include "support/screen/ScreenCheck.h"

namespace QOVATest::Screen {

// Each entry is a finding seen on a screen test and not mended yet, with the reason it is left.
// Mending one means removing its line here.
const std::vector<std::string>& KnownFindings() {
    static const std::vector<std::string> known = {
        // The gallery shows how a label with a key that has no text looks: the key, on purpose.
        "ui_buttons_and_fields|Canvas/Text",
    };
    return known;
}

} // namespace QOVATest::Screen
