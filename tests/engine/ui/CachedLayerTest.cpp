#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/CachedLayer.h"

using namespace Engine::UI;
using Engine::Screenshot;

namespace EngineTest {

// A 100 x 40 layer centred at (160, 120) of the 320 x 240 screen: a red left half and a blue right
// half, each with a half-transparent green square in it.
class CachedLayerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RectTransform* rect = MakeRect("Wheel", Root(), 110, 100, 100, 40);
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({160, 120});
        wheel = rect->GetGameObject();
        left = MakeImage("Left", wheel, 0, 0, 50, 40, {1, 0, 0, 1});
        MakeImage("Right", wheel, 50, 0, 50, 40, {0, 0, 1, 1});
        MakeImage("Glass", wheel, 10, 10, 20, 20, {0, 1, 0, 0.5f});
        layer = wheel->AddComponent<CachedLayer>();
        // Each frame drawn once, as with a window.
        Engine::FrameDrawing::SetDrawEveryFrame(true);
        app.RunFrame();
    }
    // Screen pixel (x from the left, y from the top) of the last frame.
    Screenshot::Rgba At(int x, int y) {
        SDL_Surface* shot = Screenshot::Capture();
        Screenshot::Rgba p = Screenshot::PixelAt(shot, x, y);
        SDL_FreeSurface(shot);
        return p;
    }
    static bool Near(Screenshot::Rgba p, int r, int g, int b) {
        return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
    }

    Engine::GameObject* wheel = nullptr;
    Image* left = nullptr;
    CachedLayer* layer = nullptr;
};

TEST_F(CachedLayerTest, AnUnchangedLayerIsDrawnOnceAndTurnsAsOnePicture) {
    // Upright: red on the left, blue on the right, the glass mixes green into the red.
    EXPECT_TRUE(Near(At(150, 120), 255, 0, 0));
    EXPECT_TRUE(Near(At(190, 120), 0, 0, 255));
    EXPECT_TRUE(Near(At(130, 120), 128, 128, 0)); // half-transparent green over red keeps its colour
    EXPECT_TRUE(layer->ShowedPicture());
    EXPECT_EQ(layer->RenderCount(), 1);

    app.RunFrames(3);
    EXPECT_TRUE(Near(At(190, 120), 0, 0, 255));
    EXPECT_EQ(layer->RenderCount(), 1);

    // A quarter turn anticlockwise puts the red half below the centre and the blue half above.
    wheel->GetTransform().SetLocalRotation(90);
    app.RunFrame();
    EXPECT_TRUE(Near(At(160, 135), 255, 0, 0));
    EXPECT_TRUE(Near(At(160, 105), 0, 0, 255));
    EXPECT_TRUE(Near(At(190, 120), 0, 0, 0));
    // Turned by any angle, still the same picture.
    wheel->GetTransform().SetLocalRotation(30);
    app.RunFrame();
    EXPECT_TRUE(Near(At(160 - 13, 120 + 8), 255, 0, 0)); // 15 px along the turned left half
    EXPECT_TRUE(Near(At(160 + 13, 120 - 8), 0, 0, 255));
    EXPECT_TRUE(layer->ShowedPicture());
    EXPECT_EQ(layer->RenderCount(), 1);
}

TEST_F(CachedLayerTest, AChangeInsideRedrawsThePictureAndAStreamOfChangesDrawsThePartsDirectly) {
    EXPECT_TRUE(Near(At(150, 120), 255, 0, 0));
    left->SetColor({1, 1, 0, 1});
    app.RunFrame();
    EXPECT_TRUE(Near(At(150, 120), 255, 255, 0));
    EXPECT_EQ(layer->RenderCount(), 2);

    // A part that changes every frame: after a few the parts are drawn straight, and still right.
    for (int frame = 0; frame < 6; ++frame) {
        float red = 0.2f + 0.1f * static_cast<float>(frame);
        left->SetColor({red, 0, 0, 1});
        app.RunFrame();
        EXPECT_TRUE(Near(At(150, 120), static_cast<int>(std::lround(red * 255)), 0, 0)) << frame;
    }
    EXPECT_FALSE(layer->ShowedPicture());
    EXPECT_LE(layer->RenderCount(), 4);

    // Switched off, the layer's parts draw as they always did.
    layer->SetEnabled(false);
    app.RunFrame();
    EXPECT_TRUE(Near(At(190, 120), 0, 0, 255));
}

} // namespace EngineTest

namespace EngineTest {

// A layer gathers its parts round its own middle, where a part left of it lies at negative layer
// pixels: a part whose picture is not made yet is still made and shown, not taken for off screen.
TEST_F(CachedLayerTest, APartWhosePictureIsNotMadeYetShowsInTheLayer) {
    auto disc = Engine::ShapePainter::Later("LayerPartTest", 16, 16, {},
                                            [](Engine::ShapePainter& p) { p.RoundedRect(0, 0, 16, 16, 2, {1, 1, 0, 1}); });
    Image* part = MakeImage("Later", wheel, 5, 5, 20, 30, Platform::Color::White());
    part->sprite = disc;
    app.RunFrame();
    EXPECT_TRUE(disc->GetTexture()->IsMade());
    EXPECT_TRUE(Near(At(125, 120), 255, 255, 0));
}

} // namespace EngineTest
