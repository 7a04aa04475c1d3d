/*
 * Builds one scene out of several kinds of renderer, runs it for 60 frames and has the next frame
 * written to a PNG. Two cameras share the picture: the main one draws all layers but 5, and the
 * overlay stacked on it draws layer 5 alone, where the title sits. The tweens start while the
 * scene is being built and advance as the frames run. The checks cover only that the file was
 * saved and that one tween was still running; how the picture looks is left to the viewer.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextRenderer.h"
#include "engine/tween/ObjectTweens.h"
#include "support/LogCapture.h"

using namespace Engine;
using EngineTest::EngineFixture;
using Platform::Color;

// A small scene with sprites, text, a line, a mesh, particles and tweens in flight, saved as a
// PNG so a person can look at it (build/test_tmp/showcase.png).
TEST_F(EngineFixture, ShowcaseSceneScreenshot) {
    QOVATest::LogCapture log; // the placeholders log their missing art
    auto* main = GameObject::Create("Main Camera")->AddComponent<Camera>();
    main->orthographicSize = 2.4f;
    main->backgroundColor = Color(0.16f, 0.12f, 0.22f);
    main->SetMain(true);
    auto* overlay = GameObject::Create("Overlay Camera")->AddComponent<Camera>();
    overlay->SetRenderType(CameraRenderType::Overlay);
    overlay->orthographicSize = 2.4f;
    overlay->cullingMask = 1u << 5;
    // The exact complement of the overlay's mask, so each object is drawn by one camera and not by
    // both. The title's SetLayer(5) below has to match this bit.
    main->cullingMask = ~(1u << 5);
    main->AddToStack(overlay);

    const char* icons[] = {"IC_Zodiac_Leo", "IC_Shop_Glam", "IC_Meat", "IC_Personality_Romantic"};
    for (int i = 0; i < 4; ++i) {
        auto* go = GameObject::Create(icons[i]);
        // Spaces the four icons 0.8 apart along the top: x is -2.4, -1.6, -0.8 and 0, which leaves
        // the right side free for the spinner at 1.8.
        go->GetTransform().SetPosition({-2.4f + i * 0.8f, 1.4f, 0});
        go->AddComponent<SpriteRenderer>()->SetSprite(icons[i]);
    }
    auto* spinner = GameObject::Create("Spinner");
    spinner->GetTransform().SetPosition({1.8f, 1.4f, 0});
    auto* spinnerSprite = spinner->AddComponent<SpriteRenderer>();
    spinnerSprite->SetSprite("Heart");
    spinnerSprite->color = Color(1, 0.6f, 0.7f);
    ObjectTweens::RotateZ(spinner, 90, 1.0f);
    ObjectTweens::Scale(spinner, {1.6f, 1.6f, 1}, 1.0f)->SetEase(Ease::OutBack);

    auto* mover = GameObject::Create("Mover");
    mover->GetTransform().SetPosition({-2.6f, 0.2f, 0});
    mover->AddComponent<SpriteRenderer>()->SetSprite("Client");
    ObjectTweens::Move(mover, {2.6f, 0.2f, 0}, 2.0f)->SetEase(Ease::InOutSine); // halfway at the shot

    auto* cut = GameObject::Create("Cut shape");
    cut->GetTransform().SetPosition({0.3f, -1.0f, 0});
    auto* mesh = cut->AddComponent<MeshRenderer>();
    mesh->SetPolygon({{-0.5f, -0.4f}, {0.6f, -0.3f}, {0.4f, 0.5f}, {-0.3f, 0.4f}}, Color(0.3f, 0.8f, 0.5f));
    // Comes after SetPolygon, because it recolours a vertex that the polygon has to supply first.
    // One corner in another colour makes the mesh show a blend.
    mesh->vertices[2].color = Color(0.2f, 0.4f, 1.0f);

    auto* path = GameObject::Create("Path")->AddComponent<LineRenderer>();
    path->points = {{-3, -1.6f, 0}, {-2, -0.8f, 0}, {-1, -1.6f, 0}, {0, -0.8f, 0}};
    path->startWidth = 0.05f;
    path->endWidth = 0.15f;
    path->startColor = Color(1, 1, 0);
    path->endColor = Color(1, 0.3f, 0);

    auto* sparks = GameObject::Create("Sparks");
    sparks->GetTransform().SetPosition({2.2f, -1.6f, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    ps->emissionRate = 60;
    ps->startSpeedMin = 0.8f;
    ps->startSpeedMax = 1.6f;
    ps->startSizeMin = 0.08f;
    ps->startSizeMax = 0.2f;
    ps->spreadDegrees = 70;
    ps->startColor = Color(1, 0.85f, 0.3f);
    ps->gravity = {0, -1};

    auto* title = GameObject::Create("Title");
    title->SetLayer(5);
    title->GetTransform().SetPosition({0, -0.5f, 0});
    auto* text = title->AddComponent<TextRenderer>();
    TextStyle style;
    style.fontSize = 22;
    style.wrapWidth = 300;
    style.alignment = TextAlignment::Center;
    style.outlineWidth = 2;
    style.outlineColor = Color(0.1f, 0, 0.2f);
    style.gradient = {{Color(1, 1, 1), Color(1, 0.75f, 0.9f)}};
    text->SetStyle(style);
    text->SetText("Welcome to <b>QOVA</b>, <color=#FFD75E>dating agency</color> <i>extraordinaire</i> "
                  "<sprite name=\"IC_Heart\">\n<size=60%>placeholders stand in for missing art</size>");

    // Sixty frames take the two-second move to its middle, so the check on mover below still finds
    // it in flight. A longer run or a shorter move would break that check.
    app.RunFrames(60);
    std::string path_ = std::string(QOVA_TEST_TMP) + "/showcase.png";
    std::filesystem::create_directories(QOVA_TEST_TMP);
    bool saved = false;
    // The request only registers the callback; the RunFrame after it produces the picture and sets
    // saved. The lambda holds saved by reference, so the frame has to run before this scope ends.
    app.RequestScreenshot(path_, [&](bool ok) { saved = ok; });
    app.RunFrame();
    EXPECT_TRUE(saved);
    EXPECT_TRUE(Tweens::IsTweening(mover));
    // The sprite store is static and outlives the test, so it is emptied here.
    Sprites::Clear();
}
