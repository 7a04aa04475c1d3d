#pragma once
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "model/state/GameState.h"
#include "ui/WidgetInputFixture.h"

namespace MiniGameTest {

// A headless world with the input root, a camera 40 units high over the origin and a current game.
class PhysicsWorldFixture : public QOVATest::WidgetInputFixture {
protected:
    void SetUp() override {
        WidgetInputFixture::SetUp();
        // Large enough for a screenshot a person can read.
        Engine::Screen::SetResolution(960, 540, false);
        state = std::make_shared<QOVA::Model::GameState>();
        QOVA::Model::GameState::Set(state);
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographicSize = 20;
        camera->SetMain(true);
    }
    void TearDown() override {
        QOVA::Model::GameState::Set(nullptr);
        WidgetInputFixture::TearDown();
    }

    Platform::Vector2 ToScreen(Platform::Vector2 world) const {
        Platform::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {s.x, s.y};
    }
    // A static box centred at `centre`.
    Engine::GameObject* Wall(const std::string& name, Platform::Vector2 centre, Platform::Vector2 size) {
        Engine::GameObject* wall = Engine::GameObject::Create(name);
        wall->GetTransform().SetPosition({centre.x, centre.y, 0});
        wall->AddComponent<Engine::BoxCollider2D>()->SetSize(size);
        return wall;
    }

    Engine::Camera* camera = nullptr;
    std::shared_ptr<QOVA::Model::GameState> state;
};

} // namespace MiniGameTest
