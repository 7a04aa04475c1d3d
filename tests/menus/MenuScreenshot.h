#pragma once
#include <string>

#include "support/screen/ScreenCheck.h"

namespace MenuTest {

// Writes the screen as it stands to "screenshots/<name>" under the build's test folder, checked.
inline void SaveScreenshot(const std::string& name) { QOVATest::Screen::Shot(name); }

} // namespace MenuTest
