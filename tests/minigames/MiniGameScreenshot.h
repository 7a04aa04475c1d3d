#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/screen/ScreenCheck.h"
#include "engine/render/RenderTexture.h"

namespace MiniGameTest {

// Writes the screen as it stands to "screenshots/<name>" under the build's test folder and runs
// the screen check on it.
inline void SaveScreenshot(const std::string& name) {
    QOVATest::Screen::Shot(name);
}

} // namespace MiniGameTest
