#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Sprites.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "ui/BelvyFace.h"

namespace QOVATest {

// A small headless screen (larger for screenshots) with an event system and a canvas scaled from 1920x1080.
class WidgetFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    void SetUp() override {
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

    Engine::Application app;
    Engine::UI::EventSystem* events = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

} // namespace QOVATest
