#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/toolbox/RandomGenerator.h"
#include "core/toolbox/RandomToolbox.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "model/text/GameText.h"
#include "platform/MainQueue.h"
#include "ui/BelvyFace.h"

namespace QOVATest {

// A small headless screen (larger for screenshots) with an event system and a canvas scaled from 1920x1080.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
        // A load an earlier test started but never waited for would complete inside this one.
        Platform::MainQueue::Clear();
        // The draws start where a program of this one test starts them, whatever ran before.
        VXToolbox::RandomToolbox::SetBaseSeed(0);
        VXToolbox::RandomToolbox::SetDeterministicEventCount(0);
        VXToolbox::RandomGenerator::Shared().InitState(0);
        // Texts, symbols and subjects too: an earlier test may have installed the shipped language.
        QOVA::Model::GameText::Reset();
        Engine::Application::Options options;
        options.headless = true;
        options.width = ScreenWidth();
        options.height = ScreenWidth() * 9 / 16;
        ASSERT_TRUE(app.Init(options));
        QOVA::BelvyFace::ResetFaceNumbers();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->referenceResolution = {1920, 1080};
        app.RunFrame();
    }
    virtual int ScreenWidth() const { return 320; }

    void TearDown() override {
        Engine::Time::SetTimeScale(1);
        app.Shutdown();
        QOVA::BelvyFace::ResetFaceNumbers();
    }

    // Frames covering that many seconds of game time at the fixed step.
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    Engine::GameObject* NewObject(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(
            name, &(parent ? parent : canvas->GetGameObject())->GetTransform());
        go->AddComponent<Engine::UI::RectTransform>();
        return go;
    }
    // An inactive object to build a template into, activated by the caller.
    Engine::GameObject* NewInactive(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = NewObject(name, parent);
        go->SetActive(false);
        return go;
    }

    // A main camera clearing to a flat colour, for tests that draw the world under the interface.
    Engine::Camera* AddMainCamera(Platform::Color background) {
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->backgroundColor = background;
        camera->SetMain(true);
        return camera;
    }

    Engine::Application app;
    Engine::UI::EventSystem* events = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

} // namespace QOVATest
