/*
 * Checks lines, meshes, particles and text in a running app. The line and mesh test reads drawn
 * pixels back through PixelCamera, whose scale makes world units and window pixels match. The
 * particle test needs no camera: it advances the system by hand with Simulate and counts what is
 * alive. The text test compares render counts around a fade.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/ObjectTweens.h"

using namespace Engine;
using EngineTest::DrawnPixel;
using EngineTest::EngineFixture;
using Platform::Color;

namespace {

// The view is centred on the origin, so world (x, y) lands on pixel (160 + x, 120 - y): (0, 50) is
// at (160, 70).
Camera* PixelCamera() {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 120; // 1 unit per pixel on the 320 x 240 window
    camera->backgroundColor = Color(0, 0, 0, 1);
    return camera;
}

} // namespace

TEST_F(EngineFixture, LineAndMeshDrawTheirColoursInLocalSpace) {
    PixelCamera();
    auto* lineObject = GameObject::Create("Line");
    lineObject->GetTransform().SetPosition({0, 50, 0});
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->points = {{-100, 0, 0}, {100, 0, 0}};
    line->SetWidth(6);
    line->SetColor(Color(0, 1, 0));
    auto* mesh = GameObject::Create("Piece")->AddComponent<MeshRenderer>();
    mesh->SetPolygon({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}}, Color(1, 0, 0));
    mesh->vertices[2].color = Color(0, 0, 1); // per-vertex colour
    auto line0 = DrawnPixel(app, 160, 70);    // world (0, 50)
    EXPECT_GT(line0.g, 240);
    auto corner = DrawnPixel(app, 142, 138); // near world (-18, -18): red
    EXPECT_GT(corner.r, 200);
    EXPECT_LT(corner.b, 60);
    auto far = DrawnPixel(app, 178, 102); // near world (18, 18): blue
    EXPECT_GT(far.b, 200);
    EXPECT_FLOAT_EQ(line->Bounds().height, 6);
}

TEST_F(EngineFixture, ParticlesBurstCyclesStopEmittingAndClear) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->Stop(false, true);
    ps->emissionRate = 0;
    ps->startLifetime = 0.5f;
    // Five particles at time 0, in three cycles 0.1 apart: 5 alive after 0.01 seconds, 15 after
    // 0.26.
    ps->bursts = {{0, 5, 3, 0.1f}};
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->ParticleCount(), 5);
    ps->Simulate(0.25f); // the other two cycles fire
    EXPECT_EQ(ps->ParticleCount(), 15);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsAlive());
    // The clock reaches 0.56. Those born at 0 have outlived 0.5; those born at 0.1 and 0.2 last
    // until 0.6 and 0.7.
    ps->Simulate(0.3f); // the first five die, the rest fly on
    EXPECT_EQ(ps->ParticleCount(), 10);
    ps->Simulate(1.0f);
    EXPECT_FALSE(ps->IsAlive());
    ps->Play();
    ps->Emit(4);
    ps->Clear();
    EXPECT_EQ(ps->ParticleCount(), 0);

    // A child system follows its parent's Play.
    auto* child = GameObject::Create("Child", &ps->GetTransform())->AddComponent<ParticleSystem>();
    child->Stop(false, true);
    // Parent and child are both stopped first, so the child can only be playing because of the
    // parent's Play.
    ps->Stop(false);
    ps->Play();
    EXPECT_TRUE(child->IsPlaying());
}

TEST_F(EngineFixture, WorldTextDrawsAndFadesWithoutRenderingAgain) {
    PixelCamera();
    auto* text = GameObject::Create("Title")->AddComponent<TextRenderer>();
    text->pixelsPerUnit = 1;
    TextStyle style;
    style.fontSize = 40;
    style.alignment = TextAlignment::Center;
    style.color = Color(1, 1, 0);
    text->SetStyle(style);
    text->SetText("HHHH");
    app.RunFrame();
    EXPECT_GT(text->PreferredSize().x, 60);
    int rendered = text->Block().RenderCount();
    ObjectTweens::Alpha(text->GetGameObject(), 0.0f, 0.2f);
    // Twenty frames are about 0.33 seconds, enough for the 0.2 second fade to finish.
    app.RunFrames(20);
    EXPECT_FLOAT_EQ(text->Color().a, 0);
    EXPECT_EQ(text->Block().RenderCount(), rendered);
}
