#pragma once
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/RenderTexture.h"
#include "platform/MainQueue.h"

namespace EngineTest {

// A headless application per test: every scene, routine, timer and queued completion starts fresh.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A load an earlier test started but never waited for would complete inside this one.
        Platform::MainQueue::Clear();
        Engine::Application::Options options;
        options.headless = true;
        options.width = 320;
        options.height = 240;
        ASSERT_TRUE(app.Init(options));
    }
    void TearDown() override { app.Shutdown(); }

    Engine::Application app;
    // Outlives the scenes, whose hooks may still write to it at shutdown.
    std::vector<std::string> journal;
};

// Runs one frame and reads it back (reading draws a frame a headless run skipped).
inline Engine::Screenshot::Rgba DrawnPixel(Engine::Application& app, int x, int y) {
    app.RunFrame();
    SDL_Surface* s = Engine::Screenshot::Capture();
    Engine::Screenshot::Rgba result = Engine::Screenshot::PixelAt(s, x, y);
    SDL_FreeSurface(s);
    return result;
}

// Writes each hook it receives to a shared journal as "<name>.<Hook>".
class Recorder : public Engine::Component {
public:
    explicit Recorder(std::vector<std::string>* journal, int order = 0) : _journal(journal), _order(order) {}
    int ExecutionOrder() const override { return _order; }
    bool logUpdates = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (logUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (logUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { _journal->push_back(Name() + "." + hook); }
    std::vector<std::string>* _journal;
    int _order;
};

} // namespace EngineTest
