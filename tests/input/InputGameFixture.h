#pragma once
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputFixture.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/Touchscreen.h"
#include "input/Controls.h"
#include "input/InputManager.h"
#include "input/InputReader.h"
#include "input/InputRoot.h"

namespace QOVATest {

// Stands in for the game's root object: it owns nothing, it only answers for the pause menu.
class TestRoot : public Engine::Component, public QOVA::InputRoot {
public:
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    bool pauseMenuOpen = false;
    void Register() { SetCurrent(this); }
    ~TestRoot() override {
        if (Current() == this) SetCurrent(nullptr);
    }
    QOVA::InputManager* GetInputManager() const override { return manager; }
    QOVA::InputReader* GetInputReader() const override { return reader; }
    bool IsPauseMenuOpen() const override { return pauseMenuOpen; }
};

struct InputRootParts {
    Engine::PlayerInput* player = nullptr;
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    TestRoot* root = nullptr;
};

// The "Root" object with the player input, the input manager and the input reader, registered as
// the current root. Devices come first so that the player input finds them when it starts.
inline InputRootParts CreateInputRoot() {
    InputRootParts parts;
    Engine::GameObject* go = Engine::GameObject::Create("Root");
    go->SetActive(false);
    parts.player = go->AddComponent<Engine::PlayerInput>();
    parts.player->SetActions(Engine::InputActionAsset::FromJson(QOVA::Controls::DefinitionJson));
    parts.manager = go->AddComponent<QOVA::InputManager>();
    parts.manager->SetPlayerInput(parts.player);
    parts.reader = go->AddComponent<QOVA::InputReader>();
    parts.root = go->AddComponent<TestRoot>();
    parts.root->manager = parts.manager;
    parts.root->reader = parts.reader;
    parts.root->Register();
    go->SetActive(true);
    return parts;
}

// Virtual devices and a root with the player input, the input manager and the input reader.
class InputGameFixture : public EngineTest::InputFixture {
protected:
    // Devices come first so that the player input finds them when it starts.
    void CreateRoot() {
        InputRootParts parts = CreateInputRoot();
        player = parts.player;
        manager = parts.manager;
        reader = parts.reader;
        root = parts.root;
    }
    void AddAllDevices(Engine::GamepadFamily family = Engine::GamepadFamily::Xbox) {
        keyboard = Engine::InputSystem::AddDevice<Engine::Keyboard>();
        mouse = Engine::InputSystem::AddDevice<Engine::Mouse>();
        touch = Engine::InputSystem::AddDevice<Engine::Touchscreen>();
        pad = Engine::InputSystem::AddDevice<Engine::Gamepad>(family);
    }
    // Presses and releases a control, one frame each.
    void Tap(Engine::InputControl& control) {
        Engine::InputSystem::Press(control);
        app.RunFrame();
        Engine::InputSystem::Release(control);
        app.RunFrame();
    }
    // Moves the mouse, then lets a frame run.
    void MoveMouse(Platform::Vector2 to) {
        Engine::InputSystem::QueueValue(mouse->Position(), to);
        app.RunFrame();
    }

    Engine::PlayerInput* player = nullptr;
    QOVA::InputManager* manager = nullptr;
    QOVA::InputReader* reader = nullptr;
    TestRoot* root = nullptr;
    Engine::Keyboard* keyboard = nullptr;
    Engine::Mouse* mouse = nullptr;
    Engine::Touchscreen* touch = nullptr;
    Engine::Gamepad* pad = nullptr;
};

} // namespace QOVATest
