#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Time.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

using namespace Engine;
using Platform::Color;
using Platform::Vector2;

namespace {

// 1 world unit = 1 pixel over a 64 x 64 target, camera at the origin.
CameraView PixelView(int size = 64) {
    CameraView view;
    view.orthographicSize = size / 2.0f;
    view.targetWidth = view.targetHeight = size;
    return view;
}

SpritePtr SolidSprite(int w, int h, Color color, Vector2 pivot) {
    auto texture = Texture::Create(w, h, "solid");
    SDL_FillRect(
        texture->Surface(), nullptr,
        SDL_MapRGBA(texture->Surface()->format, Uint8(color.r * 255), Uint8(color.g * 255), Uint8(color.b * 255), 255));
    texture->MarkDirty();
    return std::make_shared<Sprite>("solid", texture, Platform::Rect(0, 0, float(w), float(h)), pivot, 1.0f);
}

// A picture red in its left half and blue in its right half.
std::shared_ptr<Texture> RedThenBlue(int w, int h, const char* name) {
    auto texture = Texture::Create(w, h, name);
    SDL_Surface* s = texture->Surface();
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    texture->MarkDirty();
    return texture;
}

bool IsColor(Screenshot::Rgba p, int r, int g, int b) {
    return std::abs(p.r - r) <= 2 && std::abs(p.g - g) <= 2 && std::abs(p.b - b) <= 2;
}

// A 64 x 64 software renderer; a test may draw into a black render texture instead and read it back.
class RenderQueueTest : public ::testing::Test {
protected:
    void DrawIntoRenderTexture() {
        _target = std::make_unique<RenderTexture>(64, 64);
        SDL_SetRenderTarget(renderer.Get(), _target->Native());
        renderer.Clear();
    }
    // Read back once, after the drawing.
    Screenshot::Rgba TargetPixel(int x, int y) {
        if (!_pixels && _target) _pixels = _target->ReadSurface();
        if (!_pixels) {
            ADD_FAILURE() << "the render texture was not read back";
            return {};
        }
        return Screenshot::PixelAt(_pixels, x, y);
    }
    void TearDown() override {
        if (_pixels) SDL_FreeSurface(_pixels);
        if (_target) SDL_SetRenderTarget(renderer.Get(), nullptr);
    }

    QOVATest::SoftwareRenderer renderer;

private:
    std::unique_ptr<RenderTexture> _target;
    SDL_Surface* _pixels = nullptr;
};

} // namespace

TEST_F(RenderQueueTest, SpriteWithPivotRotationAndTintLandsOnExpectedPixelsOfARenderTexture) {
    DrawIntoRenderTexture();

    // A white 20 x 4 bar pivoted at its left end, rotated 90 degrees: it points up from the origin.
    auto bar = SolidSprite(20, 4, Color::White(), {0, 2});
    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels());
    queue.AddSprite(*bar, Affine2D::TRS({0, 0}, 90, {1, 1}), Color(1, 0, 0, 1), false, false, {});
    queue.Flush(renderer.Get());

    // World (0, 10) is pixel (32, 22); world (10, 0) stays black.
    EXPECT_TRUE(IsColor(TargetPixel(32, 22), 255, 0, 0));
    EXPECT_TRUE(IsColor(TargetPixel(32, 13), 255, 0, 0));
    EXPECT_TRUE(IsColor(TargetPixel(42, 32), 0, 0, 0));
    EXPECT_TRUE(IsColor(TargetPixel(32, 36), 0, 0, 0)); // below the pivot
}

TEST_F(RenderQueueTest, SortingLayerThenOrderThenSubmission) {
    auto red = SolidSprite(10, 10, Color(1, 0, 0), {5, 5});
    auto green = SolidSprite(10, 10, Color(0, 1, 0), {5, 5});
    auto blue = SolidSprite(10, 10, Color(0, 0, 1), {5, 5});
    int fg = SortingLayers::IndexOf("Foreground"), bg = SortingLayers::IndexOf("Background");
    ASSERT_LT(bg, fg);

    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels());
    Affine2D at = Affine2D::Translation({0, 0});
    queue.AddSprite(*red, at, Color::White(), false, false, {fg, 0});    // foreground layer wins
    queue.AddSprite(*green, at, Color::White(), false, false, {bg, 50}); // high order, low layer
    queue.AddSprite(*blue, Affine2D::Translation({20, 0}), Color::White(), false, false, {bg, 2});
    queue.AddSprite(*green, Affine2D::Translation({20, 0}), Color::White(), false, false, {bg, 1});
    queue.Flush(renderer.Get());
    EXPECT_TRUE(IsColor(renderer.Pixel(32, 32), 255, 0, 0));
    EXPECT_TRUE(IsColor(renderer.Pixel(52, 32), 0, 0, 255));
}

TEST_F(RenderQueueTest, NineSliceKeepsCornersAndLightTintsWorldDrawings) {
    // 4 x 4 texture: red 1-pixel frame, white inside; sliced to 40 x 20 keeps a 1-pixel frame.
    auto texture = Texture::Create(4, 4, "frame");
    SDL_Surface* s = texture->Surface();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect inner{1, 1, 2, 2};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    texture->MarkDirty();
    Sprite frame("frame", texture, {0, 0, 4, 4}, {2, 2}, 1.0f, {1, 1, 1, 1});

    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels(), Color(0.5f, 0.5f, 0.5f));
    queue.AddSprite(frame, Affine2D{}, Color::White(), false, false, {}, Vector2(40, 20));
    queue.Flush(renderer.Get());
    EXPECT_TRUE(IsColor(renderer.Pixel(12, 22), 128, 0, 0));     // top-left corner: frame
    EXPECT_TRUE(IsColor(renderer.Pixel(32, 32), 128, 128, 128)); // middle: inside
    EXPECT_TRUE(IsColor(renderer.Pixel(14, 32), 128, 128, 128)); // 2 px in from the left edge
}

TEST(CameraView, WorldScreenAndViewportRoundTrip) {
    CameraView view;
    view.position = {10, 5};
    view.orthographicSize = 5;
    view.targetWidth = 200;
    view.targetHeight = 100;
    auto screen = view.WorldToScreenPoint({10, 5, 0});
    EXPECT_FLOAT_EQ(screen.x, 100);
    EXPECT_FLOAT_EQ(screen.y, 50);
    auto corner = view.ViewportToWorldPoint({0, 0, 0});
    EXPECT_FLOAT_EQ(corner.x, 0);
    EXPECT_FLOAT_EQ(corner.y, 0);
    auto back = view.ScreenToWorldPoint(view.WorldToScreenPoint({3, 7, 1}));
    EXPECT_NEAR(back.x, 3, 1e-4f);
    EXPECT_NEAR(back.y, 7, 1e-4f);
    EXPECT_FLOAT_EQ(view.WorldBounds().width, 20);
}

TEST_F(RenderQueueTest, QuarterTurnTurnsThePictureInsteadOfMirroringIt) {
    // 20 x 10 picture: red on the left, blue on the right.
    auto texture = RedThenBlue(20, 10, "pair");
    Sprite pair("pair", texture, {0, 0, 20, 10}, {10, 5}, 1.0f);
    struct Case {
        float degrees;
        int redX, redY, blueX, blueY; // pixels of the 64 x 64 target
    };
    for (auto c : {Case{90, 32, 37, 32, 27}, Case{-90, 32, 27, 32, 37}, Case{180, 37, 32, 27, 32}}) {
        SCOPED_TRACE(c.degrees);
        renderer.Clear();
        RenderQueue queue;
        queue.Begin(PixelView().WorldToTargetPixels());
        queue.AddSprite(pair, Affine2D::TRS({0, 0}, c.degrees, {1, 1}), Color::White(), false, false, {});
        queue.Flush(renderer.Get());
        EXPECT_TRUE(IsColor(renderer.Pixel(c.redX, c.redY), 255, 0, 0));
        EXPECT_TRUE(IsColor(renderer.Pixel(c.blueX, c.blueY), 0, 0, 255));
    }
}

TEST_F(RenderQueueTest, APictureDrawnPartlyOffItsClipShowsTheRightPartAndNothingOutside) {
    DrawIntoRenderTexture();

    // Left half red, right half blue, drawn from x = -20 to 20: only the blue half is on the target.
    auto texture = RedThenBlue(40, 8, "halves");
    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels());
    queue.SetClip(SDL_Rect{0, 0, 16, 64});
    queue.AddPixelQuad(texture->Native(), SDL_FRect{-20, 10, 40, 8}, Color::White(), Color::White(), {});
    // Wholly outside the clip: drawn nowhere.
    queue.AddPixelQuad(texture->Native(), SDL_FRect{30, 30, 10, 8}, Color::White(), Color::White(), {});
    queue.Flush(renderer.Get());

    EXPECT_TRUE(IsColor(TargetPixel(2, 14), 0, 0, 255));
    EXPECT_TRUE(IsColor(TargetPixel(14, 14), 0, 0, 255));
    EXPECT_TRUE(IsColor(TargetPixel(18, 14), 0, 0, 0));
    EXPECT_TRUE(IsColor(TargetPixel(34, 34), 0, 0, 0));
}

TEST_F(RenderQueueTest, TurnedAndMirroredPicturesKeepTheirSidesWhereverTheyAreCopied) {
    // 20 x 10 picture: red on the left, blue on the right, turned about its centre at the origin.
    auto texture = RedThenBlue(20, 10, "pair");
    Sprite pair("pair", texture, {0, 0, 20, 10}, {10, 5}, 1.0f);
    struct Case {
        float degrees;
        bool flipX, flipY;
        float redAngle; // where the red half lies, degrees anticlockwise from world +x
    };
    for (auto c :
         {Case{30, false, false, 210}, Case{30, true, false, 30}, Case{-45, false, true, 135}, Case{0, true, false, 0},
          Case{0, false, true, 180}, Case{0, true, true, 0}, Case{135, true, false, 135}}) {
        SCOPED_TRACE(testing::Message() << c.degrees << " flipX " << c.flipX << " flipY " << c.flipY);
        renderer.Clear();
        RenderQueue queue;
        queue.Begin(PixelView().WorldToTargetPixels());
        queue.AddSprite(pair, Affine2D::TRS({0, 0}, c.degrees, {1, 1}), Color::White(), c.flipX, c.flipY, {});
        queue.Flush(renderer.Get());
        // Five pixels out from the centre along the picture's long side, both ways; world y runs up.
        float a = c.redAngle * 3.14159265f / 180;
        int rx = 32 + int(std::lround(5 * std::cos(a))), ry = 32 - int(std::lround(5 * std::sin(a)));
        int bx = 32 - int(std::lround(5 * std::cos(a))), by = 32 + int(std::lround(5 * std::sin(a)));
        EXPECT_TRUE(IsColor(renderer.Pixel(rx, ry), 255, 0, 0));
        EXPECT_TRUE(IsColor(renderer.Pixel(bx, by), 0, 0, 255));
        // Beyond the picture's end along its short side: nothing drawn.
        float across = a + 3.14159265f / 2;
        EXPECT_TRUE(IsColor(
            renderer.Pixel(32 + int(std::lround(9 * std::cos(across))), 32 - int(std::lround(9 * std::sin(across)))), 0,
            0, 0));
    }
}

TEST_F(RenderQueueTest, CopiesKeepTintAndTransparencyOnlyForThemselvesAndGradientsStayGradients) {
    auto white = SolidSprite(10, 10, Color::White(), {5, 5});
    RenderQueue queue;
    renderer.Clear(0, 0, 255);
    queue.Begin(PixelView().WorldToTargetPixels());
    // Half-transparent red over blue, then the same picture untinted beside it.
    queue.AddSprite(*white, Affine2D::Translation({-10, 0}), Color(1, 0, 0, 0.5f), false, false, {});
    queue.AddSprite(*white, Affine2D::Translation({10, 0}), Color::White(), false, false, {});
    // A plain rectangle, and a picture fading from white at its top to black at its bottom.
    queue.AddMesh(nullptr,
                  {{{-4, 20}, Color(0, 1, 0), {}},
                   {{4, 20}, Color(0, 1, 0), {}},
                   {{4, 28}, Color(0, 1, 0), {}},
                   {{-4, 28}, Color(0, 1, 0), {}}},
                  {0, 1, 2, 0, 2, 3}, Affine2D{}, {});
    queue.AddPixelQuad(white->GetTexture()->Native(), SDL_FRect{40, 40, 10, 20}, Color::White(), Color(0, 0, 0), {});
    queue.Flush(renderer.Get());
    EXPECT_TRUE(IsColor(renderer.Pixel(22, 32), 128, 0, 127));
    EXPECT_TRUE(IsColor(renderer.Pixel(42, 32), 255, 255, 255));
    EXPECT_TRUE(IsColor(renderer.Pixel(32, 8), 0, 255, 0));
    Screenshot::Rgba top = renderer.Pixel(45, 41), bottom = renderer.Pixel(45, 58);
    EXPECT_GT(top.r, 200);
    EXPECT_LT(bottom.r, 50);

    // The picture itself is not left tinted for whoever draws it next.
    renderer.Clear();
    SDL_Rect spot{0, 0, 4, 4};
    SDL_RenderCopy(renderer.Get(), white->GetTexture()->Native(), nullptr, &spot);
    EXPECT_TRUE(IsColor(renderer.Pixel(1, 1), 255, 255, 255));
}

TEST_F(RenderQueueTest, AnOpaquePictureDrawsTheSameWhetherOrNotItBlends) {
    // Opaque green, copied straight, half transparent, and turned: each as a blended copy would be.
    auto green = SolidSprite(10, 10, Color(0, 1, 0), {5, 5});
    renderer.Clear(0, 0, 255);
    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels());
    queue.AddSprite(*green, Affine2D::Translation({-15, 0}), Color::White(), false, false, {});
    queue.AddSprite(*green, Affine2D::Translation({0, 0}), Color(1, 1, 1, 0.5f), false, false, {});
    queue.AddSprite(*green, Affine2D::TRS({15, 0}, 45, {1, 1}), Color::White(), false, false, {});
    queue.Flush(renderer.Get());
    EXPECT_TRUE(IsColor(renderer.Pixel(17, 32), 0, 255, 0));
    EXPECT_TRUE(IsColor(renderer.Pixel(32, 32), 0, 128, 127));
    EXPECT_TRUE(IsColor(renderer.Pixel(47, 32), 0, 255, 0));
    // The turned square's corner of its box stays the background.
    EXPECT_TRUE(IsColor(renderer.Pixel(42, 27), 0, 0, 255));
}

TEST_F(RenderQueueTest, PlainRectanglesInAnyCornerOrderFillAndInvisibleOnesDrawNothing) {
    renderer.Clear(0, 0, 255);
    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels());
    // Corners given from the top right, split along the other diagonal.
    const Color half(1, 0, 0, 0.5f);
    queue.AddMesh(nullptr, {{{10, 10}, half, {}}, {{10, -10}, half, {}}, {{-10, -10}, half, {}}, {{-10, 10}, half, {}}},
                  {1, 2, 3, 3, 0, 1}, Affine2D{}, {});
    // Wholly transparent over everything: leaves the picture as it is.
    const Color none(1, 1, 1, 0);
    queue.AddMesh(nullptr, {{{-32, -32}, none, {}}, {{32, -32}, none, {}}, {{32, 32}, none, {}}, {{-32, 32}, none, {}}},
                  {0, 1, 2, 0, 2, 3}, Affine2D{}, {});
    queue.Flush(renderer.Get());
    EXPECT_TRUE(IsColor(renderer.Pixel(32, 32), 128, 0, 127));
    EXPECT_TRUE(IsColor(renderer.Pixel(23, 23), 128, 0, 127));
    EXPECT_TRUE(IsColor(renderer.Pixel(41, 41), 128, 0, 127));
    EXPECT_TRUE(IsColor(renderer.Pixel(20, 32), 0, 0, 255));
    EXPECT_TRUE(IsColor(renderer.Pixel(2, 2), 0, 0, 255));
}

namespace {

// A white picture whose 3 x 3 corners are transparent, as a small rounded panel.
SpritePtr PanelSprite() {
    auto texture = Texture::Create(20, 20, "panel");
    SDL_Surface* s = texture->Surface();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    for (SDL_Rect corner : {SDL_Rect{0, 0, 3, 3}, SDL_Rect{17, 0, 3, 3}, SDL_Rect{0, 17, 3, 3}, SDL_Rect{17, 17, 3, 3}})
        SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    texture->MarkDirty();
    return std::make_shared<Sprite>("panel", texture, Platform::Rect(0, 0, 20, 20), Vector2(10, 10), 1.0f);
}

// A picture with a white and a grey column, so a stretch and a tint both show.
SpritePtr StripedSprite() {
    auto texture = Texture::Create(8, 8, "striped");
    SDL_Surface* s = texture->Surface();
    SDL_Rect left{0, 0, 4, 8}, right{4, 0, 4, 8};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 128, 128, 128, 255));
    texture->MarkDirty();
    return std::make_shared<Sprite>("striped", texture, Platform::Rect(0, 0, 8, 8), Vector2(4, 4), 1.0f);
}

} // namespace

TEST_F(RenderQueueTest, ATintedOrStretchedPictureKeptAcrossFramesDrawsAsTheModulatedCopyDid) {
    auto striped = StripedSprite();
    const Color tint(1, 0.5f, 0.25f, 0.5f);
    // Half-transparent orange over blue, stretched three times, and the same tint unstretched.
    auto draw = [&] {
        renderer.Clear(0, 0, 255);
        RenderQueue queue;
        queue.Begin(PixelView().WorldToTargetPixels());
        queue.AddSprite(*striped, Affine2D::TRS({-12, 0}, 0, {3, 3}), tint, false, false, {});
        queue.AddSprite(*striped, Affine2D::Translation({16, 0}), tint, false, false, {});
        queue.Flush(renderer.Get());
        return std::vector<Screenshot::Rgba>{renderer.Pixel(14, 32), renderer.Pixel(26, 32), renderer.Pixel(45, 32),
                                             renderer.Pixel(50, 32), renderer.Pixel(2, 2)};
    };
    const std::vector<Screenshot::Rgba> first = draw();
    EXPECT_TRUE(IsColor(first[0], 128, 64, 160)); // white part, tinted, over blue
    EXPECT_TRUE(IsColor(first[1], 64, 32, 144));  // grey part
    EXPECT_TRUE(IsColor(first[2], 128, 64, 160));
    EXPECT_TRUE(IsColor(first[3], 64, 32, 144));
    EXPECT_TRUE(IsColor(first[4], 0, 0, 255));
    // Later frames draw from the kept pictures, pixel for pixel as the first.
    const int keptBefore = ScaledPictures::Count();
    for (int frame = 0; frame < 2; ++frame) {
        Time::BeginFrame(1.0 / 60, 0);
        const std::vector<Screenshot::Rgba> later = draw();
        for (std::size_t k = 0; k < first.size(); ++k)
            EXPECT_TRUE(IsColor(later[k], first[k].r, first[k].g, first[k].b)) << "pixel " << k << " frame " << frame;
    }
    EXPECT_EQ(ScaledPictures::Count(), keptBefore + 2);
}

TEST(RenderQueuePanels, AStretchedPanelFillsItsMiddleAndKeepsItsCornersClear) {
    QOVATest::SoftwareRenderer renderer(128, 128);
    auto panel = PanelSprite();
    renderer.Clear(0, 0, 255);
    RenderQueue queue;
    queue.Begin(PixelView(128).WorldToTargetPixels());
    // 20 x 20 stretched to 100 x 80, tinted green; then the same panel half transparent, small.
    queue.AddSprite(*panel, Affine2D::TRS({0, 0}, 0, {5, 4}), Color(0, 1, 0), false, false, {});
    queue.AddSprite(*panel, Affine2D::Translation({0, 54}), Color(1, 0, 0, 0.5f), false, false, {});
    // See-through and stretched, over the bottom of the green one: its middle blends once.
    queue.AddSprite(*panel, Affine2D::TRS({0, -50}, 0, {5, 3}), Color(1, 0, 0, 0.5f), false, false, {{}, 1});
    queue.Flush(renderer.Get());
    EXPECT_TRUE(IsColor(renderer.Pixel(64, 120), 128, 0, 127)); // over blue
    EXPECT_TRUE(IsColor(renderer.Pixel(64, 100), 128, 127, 0)); // over green
    EXPECT_TRUE(IsColor(renderer.Pixel(24, 100), 128, 0, 127)); // its middle over the green one's clear corner
    // Panel from x 14..114, y 24..104; its corners are 15 x 12 pixels.
    EXPECT_TRUE(IsColor(renderer.Pixel(64, 64), 0, 255, 0));
    EXPECT_TRUE(IsColor(renderer.Pixel(15, 64), 0, 255, 0));  // left edge, middle
    EXPECT_TRUE(IsColor(renderer.Pixel(64, 25), 0, 255, 0));  // top edge, middle
    EXPECT_TRUE(IsColor(renderer.Pixel(31, 38), 0, 255, 0));  // just inside a corner's square
    EXPECT_TRUE(IsColor(renderer.Pixel(15, 25), 0, 0, 255));  // in the clear corner
    EXPECT_TRUE(IsColor(renderer.Pixel(112, 26), 0, 0, 255));
    EXPECT_TRUE(IsColor(renderer.Pixel(13, 64), 0, 0, 255));  // outside
    EXPECT_TRUE(IsColor(renderer.Pixel(115, 64), 0, 0, 255));
    EXPECT_TRUE(IsColor(renderer.Pixel(64, 10), 128, 0, 127)); // the small one blends
}

TEST_F(RenderQueueTest, PlainFillsOfAnyWidthCoverExactlyTheirPixelsAlsoPartlyOffTheTarget) {
    struct Case {
        float left, width; // pixels
    };
    for (const Case c : {Case{5, 21}, Case{3, 17}, Case{0, 48}, Case{-10, 30}, Case{40, 40}}) {
        renderer.Clear(0, 0, 255);
        RenderQueue queue;
        queue.Begin(PixelView().WorldToTargetPixels());
        // Opaque red from `left` for `width` pixels, rows 10..50 (world y is up, the camera centred).
        const float x0 = c.left - 32, x1 = c.left + c.width - 32;
        const Color red(1, 0, 0);
        queue.AddMesh(nullptr, {{{x0, -18}, red, {}}, {{x1, -18}, red, {}}, {{x1, 22}, red, {}}, {{x0, 22}, red, {}}},
                      {0, 1, 2, 0, 2, 3}, Affine2D{}, {});
        queue.Flush(renderer.Get());
        const int first = std::max(0, static_cast<int>(c.left)), last = std::min(63, static_cast<int>(c.left + c.width) - 1);
        for (int x = 0; x < 64; ++x) {
            const bool inside = x >= first && x <= last;
            EXPECT_TRUE(IsColor(renderer.Pixel(x, 30), inside ? 255 : 0, 0, inside ? 0 : 255))
                << "left " << c.left << " width " << c.width << " x " << x;
        }
        EXPECT_TRUE(IsColor(renderer.Pixel(std::max(first, 0), 9), 0, 0, 255));
        EXPECT_TRUE(IsColor(renderer.Pixel(std::max(first, 0), 10), 255, 0, 0));
        EXPECT_TRUE(IsColor(renderer.Pixel(std::max(first, 0), 49), 255, 0, 0));
        EXPECT_TRUE(IsColor(renderer.Pixel(std::max(first, 0), 50), 0, 0, 255));
    }
}

TEST_F(RenderQueueTest, ShearedPicturesOffTheTargetOrFlatCostNoDrawingAndOneCrossingItsEdgeDraws) {
    renderer.Clear(0, 0, 255);
    auto texture = RedThenBlue(8, 8, "turned");
    RenderQueue queue;
    queue.Begin(PixelView().WorldToTargetPixels());
    auto sheared = [&](Vector2 at, float w, float h) {
        // Its top slid sideways, so it is drawn as triangles, not as a copy.
        const Affine2D world = Affine2D::Translation(at);
        queue.AddMesh(texture->Native(),
                      {{{-w / 2, -h / 2}, Color::White(), {0, 1}}, {{w / 2, -h / 2}, Color::White(), {1, 1}},
                       {{w / 2 + 3, h / 2}, Color::White(), {1, 0}}, {{-w / 2 + 3, h / 2}, Color::White(), {0, 0}}},
                      {0, 1, 2, 0, 2, 3}, world, {});
    };
    sheared({0, 300000}, 10, 10); // parked far above
    sheared({-60, 0}, 10, 10);    // wholly left of the target
    sheared({0, 0}, 10, 0);       // no height
    queue.Flush(renderer.Get());
    EXPECT_EQ(queue.BatchCountOfLastFlush(), 0u);
    for (int y = 0; y < 64; y += 7)
        for (int x = 0; x < 64; x += 7) EXPECT_TRUE(IsColor(renderer.Pixel(x, y), 0, 0, 255)) << x << "," << y;
    // Half over the left edge: drawn.
    queue.Begin(PixelView().WorldToTargetPixels());
    sheared({-32, 0}, 12, 12);
    queue.Flush(renderer.Get());
    EXPECT_EQ(queue.BatchCountOfLastFlush(), 1u);
    EXPECT_FALSE(IsColor(renderer.Pixel(1, 32), 0, 0, 255));
}
