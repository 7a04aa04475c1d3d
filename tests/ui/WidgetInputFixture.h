/*
 * Sets up a scaled canvas on top of the input root and lets a test switch between mouse, gamepad
 * and touch by producing a small real input on each. The base fixture comes first, then the
 * devices, the root and the canvas.
 */
#pragma once
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "input/InputGameFixture.h"
#include "ui/BelvyFace.h"

namespace QOVATest {

// The input root with every virtual device, an event system and a canvas scaled from 1920x1080.
class WidgetInputFixture : public InputGameFixture {
protected:
    void SetUp() override {
        InputGameFixture::SetUp();
        QOVA::BelvyFace::ResetFaceNumbers();
        AddAllDevices();
        CreateRoot();
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->referenceResolution = {1920, 1080};
        app.RunFrame();
    }
    void TearDown() override {
        InputGameFixture::TearDown();
        QOVA::BelvyFace::ResetFaceNumbers();
    }

    void UseMouse() { MoveMouse({12, 12}); }
    void UsePad() { Tap(pad->ButtonNorth()); }
    // Finger down and finger up get a frame each, so the touch is seen as held before it ends.
    void UseTouch() {
        Engine::InputSystem::QueueTouch(*touch, 0, true, {5, 5});
        app.RunFrame();
        Engine::InputSystem::QueueTouch(*touch, 0, false, {5, 5});
        app.RunFrame();
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.11 s gives 6.6 + 0.5 = 7.1, so 7
    // frames.
    void RunSeconds(double seconds) { app.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }

    Engine::UI::EventSystem* events = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

} // namespace QOVATest
