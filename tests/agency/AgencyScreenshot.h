#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Application.h"

namespace AgencyTest {

// Every agency screenshot goes through here: the next frame, drawn, as "screenshots/<name>".
inline void SaveScreenshot(Engine::Application& app, const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(QOVA_TEST_TMP) / "screenshots";
    std::filesystem::create_directories(dir);
    bool saved = false;
    app.RequestScreenshot((dir / name).string(), [&](bool ok) { saved = ok; });
    app.RunFrame();
    EXPECT_TRUE(saved) << name;
}

} // namespace AgencyTest
