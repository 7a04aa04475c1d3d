#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/render/RenderTexture.h"

namespace MenuTest {

// Writes the screen as it stands to "screenshots/<name>" under the build's test folder.
inline void SaveScreenshot(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(QOVA_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(Engine::Screenshot::CaptureToPng((dir / name).string()));
}

} // namespace MenuTest
