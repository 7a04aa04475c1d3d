#include "support/screen/ScreenCheck.h"

namespace QOVATest::Screen {

// Each entry is a finding seen on a screen test and not mended yet, with the reason it is left.
// Mending one means removing its line here.
const std::vector<std::string>& KnownFindings() {
    static const std::vector<std::string> known = {
    };
    return known;
}

} // namespace QOVATest::Screen
