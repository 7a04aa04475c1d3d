#pragma once
#include <string>

#include "engine/Application.h"
#include "support/screen/ScreenCheck.h"

namespace AgencyTest {

// Every agency screenshot goes through here: the next frame, checked and written as "screenshots/<name>".
inline void SaveScreenshot(Engine::Application& app, const std::string& name) {
    app.RunFrame();
    QOVATest::Screen::Shot(name);
}

} // namespace AgencyTest
