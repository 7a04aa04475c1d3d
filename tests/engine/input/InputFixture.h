#pragma once
#include "engine/EngineFixture.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"

namespace EngineTest {

// A headless application whose input comes only from virtual devices the test adds.
class InputFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        Engine::Cursor::Reset();
    }
    void TearDown() override {
        Engine::InputSystem::Reset();
        Engine::Cursor::Reset();
        EngineFixture::TearDown();
    }
    // Applies what was queued, as a frame does.
    void Flush() { Engine::InputSystem::Update(); }
    // The application again at its default window size (a screen of a real size for screenshots),
    // with input attached afresh and no devices.
    bool ReopenAtDefaultSize() {
        app.Shutdown();
        Engine::Application::Options options;
        options.headless = true;
        if (!app.Init(options)) return false;
        Engine::InputSystem::Reset();
        Engine::InputSystem::Attach(app, false);
        return true;
    }
};

} // namespace EngineTest
