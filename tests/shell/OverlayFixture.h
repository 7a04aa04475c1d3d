#pragma once
#include <filesystem>
#include <string>

#include "support/ShippedTexts.h"
#include "ShellFixture.h"
#include "engine/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "model/text/GameText.h"
#include "model/text/GameTextStrings.h"
#include "shell/ShellOverlays.h"
#include "support/screen/ScreenCheck.h"

namespace ShellTest {

// The shell with the shared overlays' canvas and the texts a test gives.
class OverlayFixture : public ShellFixture {
protected:
    using Rows = std::initializer_list<std::pair<const char*, const char*>>;

    void SetUp() override {
        ShellFixture::SetUp();
        canvas = Engine::GameObject::Create("Overlays");
        canvas->AddComponent<Engine::UI::RectTransform>();
        canvas->AddComponent<Engine::UI::Canvas>();
    }
    void TearDown() override {
        QOVA::Model::GameText::Reset();
        ShellFixture::TearDown();
    }
    static void SetTexts(Rows rows) {
        auto strings = QOVATest::ShippedStrings();
        for (auto [key, text] : rows) strings->AddString(key, text);
        QOVA::Model::GameText::SetStrings(strings);
    }
    Engine::GameObject& NewOverlay(const std::string& name) {
        return *Engine::GameObject::Create(name, &canvas->GetTransform());
    }
    // Drawn large enough to be read; drawing large is slow, so only the shot's frame is.
    void Shot(const std::string& name) {
        const int width = Engine::Screen::Width(), height = Engine::Screen::Height();
        Engine::Screen::SetResolution(960, 540, false);
        app.RunFrame();
        QOVATest::Screen::Shot(name);
        Engine::Screen::SetResolution(width, height, false);
    }
    // Runs frames for about this many seconds of game time.
    void RunSeconds(double seconds) {
        const double until = Engine::Time::UnscaledTime() + seconds;
        while (Engine::Time::UnscaledTime() < until - 1e-6) app.RunFrame();
    }

    Engine::GameObject* canvas = nullptr;
};

} // namespace ShellTest
