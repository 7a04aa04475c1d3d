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
};

} // namespace EngineTest
