/*
 * Builds small scenes of game objects, runs frames and checks pixels, bounds and tween state
 * against values worked out by hand. The helpers set up a camera that maps one world unit to one
 * pixel, and squares of one flat colour, so a world position tells which pixel to probe: the
 * origin lies at (160, 120) in the window and x = 40 at pixel 200. Objects have to be in place
 * before the frame that is probed, and a later change to a layer, the camera stack or the time
 * scale is checked by drawing again.
 */
#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/tween/ObjectTweens.h"

using namespace Engine;
using EngineTest::DrawnPixel;
using EngineTest::EngineFixture;
using Platform::Color;

namespace {

// The pivot is the middle of the texture and one pixel is one unit, so the default 10 x 10 sprite
// reaches 5 units to each side of its object.
SpritePtr Solid(Color c, int w = 10, int h = 10) {
    auto texture = Texture::Create(w, h);
    SDL_FillRect(texture->Surface(), nullptr,
                 SDL_MapRGBA(texture->Surface()->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255), 255));
    texture->MarkDirty();
    return std::make_shared<Sprite>("solid", texture, Platform::Rect(0, 0, float(w), float(h)),
                                    Platform::Vector2(w / 2.0f, h / 2.0f), 1.0f);
}

// A camera that shows one world unit per pixel of the 320 x 240 test window.
Camera* PixelCamera(const char* name, CameraRenderType type = CameraRenderType::Base) {
    auto* go = GameObject::Create(name);
    auto* camera = go->AddComponent<Camera>();
    // Half the height of the view: 120 units up and 120 down fill the 240 pixel rows.
    camera->orthographicSize = 120;
    camera->SetRenderType(type);
    camera->backgroundColor = Color(0, 0, 0, 1);
    return camera;
}

SpriteRenderer* Square(const char* name, Color c, Platform::Vector3 at, int order = 0) {
    auto* go = GameObject::Create(name);
    go->GetTransform().SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>(Solid(c));
    r->SetSortingOrder(order);
    return r;
}

// The tolerance absorbs rounding: 0.5 * 255 is 127.5, which may end up as 127 or 128.
bool Is(Screenshot::Rgba p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}

} // namespace

TEST_F(EngineFixture, SpriteRendererDrawsThroughTheMainCameraInSortingOrder) {
    PixelCamera("Main")->SetMain(true);
    // Created before the square it must cover, so drawing in order of creation would leave green
    // on top and fail.
    Square("Front", Color(1, 0, 0), {0, 0, 0}, 5);
    Square("Back", Color(0, 1, 0), {0, 0, 0}, 1);
    auto* hidden = Square("Hidden", Color(0, 0, 1), {40, 0, 0}, 9);
    hidden->SetEnabled(false);
    EXPECT_TRUE(Is(DrawnPixel(app, 160, 120), 255, 0, 0));
    EXPECT_TRUE(Is(DrawnPixel(app, 200, 120), 0, 0, 0));
    EXPECT_EQ(Camera::Main()->GetGameObject()->Name(), "Main");
}

TEST_F(EngineFixture, OverlayCameraDrawsAfterItsBaseCameraAndCullsByLayer) {
    Camera* main = PixelCamera("Main");
    Camera* overlay = PixelCamera("Overlay", CameraRenderType::Overlay);
    main->AddToStack(overlay);
    // Bit n of a mask selects layer n; the squares start on layer 0.
    main->cullingMask = 1u << 0;
    overlay->cullingMask = 1u << 5;
    auto* world = Square("World", Color(1, 0, 0), {0, 0, 0}, 100); // high order, but drawn by the base
    auto* ui = Square("Ui", Color(0, 0, 1), {0, 0, 0}, 0);
    ui->GetGameObject()->SetLayer(5);
    EXPECT_TRUE(Is(DrawnPixel(app, 160, 120), 0, 0, 255));
    // Without the stack the overlay draws nothing, and the base does not draw layer 5.
    main->RemoveFromStack(overlay);
    EXPECT_TRUE(Is(DrawnPixel(app, 160, 120), 255, 0, 0));
    world->GetGameObject()->SetLayer(5);
    EXPECT_TRUE(Is(DrawnPixel(app, 160, 120), 0, 0, 0));
}

TEST_F(EngineFixture, CameraIntoRenderTextureAndGlobalLight) {
    Camera* offscreen = PixelCamera("Offscreen");
    auto texture = std::make_shared<RenderTexture>(64, 64);
    offscreen->SetTargetTexture(texture);
    // Half of the texture's 64 rows, which keeps one unit per pixel: the square covers roughly 27
    // to 37, so (5, 5) shows the background.
    offscreen->orthographicSize = 32;
    Square("Thing", Color(1, 1, 1), {0, 0, 0});
    auto* light = GameObject::Create("Light")->AddComponent<Light2D>();
    // The light multiplies the white sprite, giving 255, 0.5 * 255 = 128 and 0.25 * 255 = 64 after
    // rounding.
    light->color = Color(1, 0.5f, 0.25f);
    app.RunFrame();
    SDL_Surface* s = texture->ReadSurface();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(Is(Screenshot::PixelAt(s, 32, 32), 255, 128, 64));
    EXPECT_TRUE(Is(Screenshot::PixelAt(s, 5, 5), 0, 0, 0));
    SDL_FreeSurface(s);
    texture->Resize(32, 16);
    EXPECT_EQ(offscreen->PixelWidth(), 32);
    app.RunFrame();
    EXPECT_EQ(texture->ReadPixels().size(), 32u * 16u);
}

TEST_F(EngineFixture, ObjectTweensFollowTimeScaleAndStopWithTheirObject) {
    auto* mover = GameObject::Create("Mover");
    auto* realMover = GameObject::Create("RealMover");
    auto* fader = Square("Fader", Color(1, 1, 1), {0, 0, 0});
    ObjectTweens::MoveLocal(mover, {10, 0, 0}, 1.0f);
    ObjectTweens::MoveLocal(realMover, {10, 0, 0}, 1.0f)->SetRealTime();
    bool faded = false;
    ObjectTweens::Alpha(fader->GetGameObject(), 0.0f, 0.5f)->OnComplete([&] { faded = true; });
    // Stops the tweens on scaled time; the real-time one goes on and covers half of its 10 units
    // in 30 frames, half a second.
    Time::SetTimeScale(0);
    app.RunFrames(30);
    EXPECT_FLOAT_EQ(mover->GetTransform().LocalPosition().x, 0);
    EXPECT_NEAR(realMover->GetTransform().LocalPosition().x, 5, 0.2f);
    EXPECT_FALSE(faded);
    Time::SetTimeScale(1);
    app.RunFrames(40);
    EXPECT_TRUE(faded);
    EXPECT_FLOAT_EQ(fader->color.a, 0);

    bool done = false;
    ObjectTweens::Scale(mover, {2, 2, 2}, 1.0f)->OnComplete([&] { done = true; });
    EXPECT_TRUE(Tweens::IsTweening(mover));
    Destroy(mover);
    // Longer than the one-second scaling, so its callback would have run had the tween outlived
    // the object.
    app.RunFrames(70);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Tweens::IsTweening(static_cast<const void*>(mover)));
}

TEST_F(EngineFixture, SpriteBoundsFollowPivotScaleAndSlicedSize) {
    auto* r = Square("Box", Color(1, 1, 1), {5, 5, 0});
    // The left edge is 5 - 5 * 2 = -5 and the width 10 * 2 = 20, while the height keeps its 10.
    r->GetGameObject()->GetTransform().SetLocalScale({2, 1, 1});
    auto b = r->Bounds();
    EXPECT_FLOAT_EQ(b.x, -5);
    EXPECT_FLOAT_EQ(b.width, 20);
    EXPECT_FLOAT_EQ(b.height, 10);
    r->drawMode = SpriteDrawMode::Sliced;
    // Sliced drawing takes its extent from this size instead of the sprite, still scaled: 4 * 2 =
    // 8.
    r->size = {4, 4};
    EXPECT_FLOAT_EQ(r->Bounds().width, 8);
}
