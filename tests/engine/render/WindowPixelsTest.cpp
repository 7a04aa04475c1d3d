#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <memory>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScaledPictures.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TurnedPictures.h"
#include "engine/render/WindowPixels.h"

using namespace Engine;
using EngineTest::EngineFixture;
using Platform::Color;

namespace {

std::uint32_t Next(std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    return seed;
}

// The 320 x 240 window of the headless application, drawn by SDL's software renderer; each drawing is
// made once through SDL and once straight into the window, from the same noise, and must leave the
// same bytes (the fourth byte of each pixel too).
class WindowPixelsTest : public EngineFixture {
protected:
    SDL_Renderer* Renderer() { return app.Renderer(); }
    SDL_Surface* Window() { return SDL_GetWindowSurface(SDL_RenderGetWindow(Renderer())); }

    void Noise() {
        SDL_RenderFlush(Renderer());
        SDL_Surface* s = Window();
        std::uint32_t seed = 99;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) row[x] = Next(seed);
        }
    }
    std::vector<std::uint32_t> Read() {
        SDL_RenderFlush(Renderer());
        SDL_Surface* s = Window();
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
            pixels.insert(pixels.end(), row, row + s->w);
        }
        return pixels;
    }
    // How many pixels differ between the drawing through SDL and the one straight into the window.
    template <class Draw>
    int Differences(Draw draw, std::uint32_t mask = 0xffffffffu) {
        Noise();
        WindowPixels::SetEnabled(false);
        draw();
        const std::vector<std::uint32_t> plain = Read();
        Noise();
        WindowPixels::SetEnabled(true);
        draw();
        const std::vector<std::uint32_t> direct = Read();
        int differ = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) differ += (plain[i] & mask) != (direct[i] & mask);
        return differ;
    }
    void TearDown() override {
        WindowPixels::SetEnabled(true);
        EngineFixture::TearDown();
    }
};

// Every alpha over every colour: alpha along x, red, green and blue varied along y.
std::shared_ptr<Texture> EveryAlpha() {
    std::vector<std::uint8_t> rgba(256 * 64 * 4);
    std::uint32_t seed = 5;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* p = &rgba[(y * 256 + x) * 4];
            const std::uint32_t r = Next(seed);
            p[0] = static_cast<std::uint8_t>(y * 4 + 3);
            p[1] = static_cast<std::uint8_t>(r >> 24);
            p[2] = static_cast<std::uint8_t>(r >> 16);
            p[3] = static_cast<std::uint8_t>(x);
        }
    return Texture::FromPixels(256, 64, rgba.data(), "every alpha");
}

// Runs of whole, clear and part alphas of every length up to 19, so the blend's steps of four and of
// eight pixels meet runs that fill them, miss them and straddle them.
std::shared_ptr<Texture> AlphaRuns() {
    std::vector<std::uint8_t> rgba(256 * 32 * 4);
    std::uint32_t seed = 17;
    for (int y = 0; y < 32; ++y) {
        int x = 0, run = 0;
        while (x < 256) {
            const int length = 1 + (run + y) % 19;
            const std::uint32_t kind = Next(seed) % 3;
            for (int k = 0; k < length && x < 256; ++k, ++x) {
                std::uint8_t* p = &rgba[(y * 256 + x) * 4];
                const std::uint32_t r = Next(seed);
                p[0] = static_cast<std::uint8_t>(r >> 8);
                p[1] = static_cast<std::uint8_t>(r >> 16);
                p[2] = static_cast<std::uint8_t>(r >> 24);
                p[3] = kind == 0 ? 255 : kind == 1 ? 0 : static_cast<std::uint8_t>(1 + r % 254);
            }
            ++run;
        }
    }
    return Texture::FromPixels(256, 32, rgba.data(), "alpha runs");
}

// The view the queue tests draw through: a 320x240 window 240 world units high.
CameraView QuarterVgaView() {
    CameraView view;
    view.orthographicSize = 120;
    view.targetWidth = 320;
    view.targetHeight = 240;
    return view;
}

} // namespace

TEST_F(WindowPixelsTest, FillsOfEveryAlphaAndClearsLeaveTheBytesSdlLeaves) {
    ASSERT_TRUE(WindowPixels::Usable(Renderer()));
    SDL_Renderer* r = Renderer();
    // Whole, partly off the window, and inside a clip that cuts it.
    const SDL_Rect rects[] = {{0, 0, 320, 240}, {-7, 200, 61, 90}, {13, 5, 3, 7}};
    for (int alpha = 0; alpha < 256; alpha += alpha < 8 || alpha > 247 ? 1 : 17) {
        const SDL_Color color{static_cast<Uint8>(alpha * 7), 200, static_cast<Uint8>(255 - alpha), static_cast<Uint8>(alpha)};
        for (const SDL_Rect& rect : rects)
            for (const SDL_BlendMode mode : {SDL_BLENDMODE_BLEND, SDL_BLENDMODE_NONE}) {
                const int differ = Differences([&] {
                    const SDL_Rect clip{10, 8, 250, 210};
                    SDL_RenderSetClipRect(r, &rect == &rects[2] ? &clip : nullptr);
                    if (!WindowPixels::Fill(r, rect, color, mode)) {
                        SDL_SetRenderDrawBlendMode(r, mode);
                        SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
                        SDL_RenderFillRect(r, &rect);
                    }
                    SDL_RenderSetClipRect(r, nullptr);
                });
                EXPECT_EQ(differ, 0) << "alpha " << alpha << " mode " << mode << " at " << rect.x << "," << rect.y;
            }
    }
    EXPECT_EQ(Differences([&] {
                  const SDL_Rect clip{10, 8, 20, 20};
                  SDL_RenderSetClipRect(r, &clip); // a clear is not clipped
                  if (!WindowPixels::Clear(r, {1, 2, 3, 4})) {
                      SDL_SetRenderDrawColor(r, 1, 2, 3, 4);
                      SDL_RenderClear(r);
                  }
                  SDL_RenderSetClipRect(r, nullptr);
              }),
              0);
}

TEST_F(WindowPixelsTest, APictureOfEveryAlphaBlendsToTheBytesSdlLeavesWhereverItLands) {
    SDL_Renderer* r = Renderer();
    auto picture = EveryAlpha();
    SDL_Texture* texture = picture->Native();
    ASSERT_NE(texture, nullptr);
    struct Case {
        SDL_Rect source;
        int x, y;
        bool clipped;
    };
    for (const Case c : {Case{{0, 0, 256, 64}, 10, 20, false}, Case{{0, 0, 256, 64}, -100, 200, false},
                         Case{{3, 5, 201, 37}, 150, -9, false}, Case{{0, 0, 256, 64}, 7, 30, true},
                         Case{{250, 0, 3, 64}, 1, 1, true}}) {
        const int differ = Differences([&] {
            const SDL_Rect clip{20, 25, 130, 50};
            SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
            if (!WindowPixels::Blend(r, picture->Surface(), c.source, c.x, c.y)) {
                const SDL_Rect target{c.x, c.y, c.source.w, c.source.h};
                SDL_RenderCopy(r, texture, &c.source, &target);
            }
            SDL_RenderSetClipRect(r, nullptr);
        });
        EXPECT_EQ(differ, 0) << "at " << c.x << "," << c.y;
    }
}

TEST_F(WindowPixelsTest, RunsOfWholeClearAndPartAlphasBlendToTheBytesSdlLeaves) {
    SDL_Renderer* r = Renderer();
    auto picture = AlphaRuns();
    // Every start column from 0 to 8 against the window, and one cut by a clip at an odd column.
    for (int x = 0; x <= 8; ++x)
        for (const bool clipped : {false, true}) {
            const SDL_Rect source{x % 3, 0, 256 - x % 3, 32};
            const int differ = Differences([&] {
                const SDL_Rect clip{x + 5, 3, 171, 20};
                SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
                if (!WindowPixels::Blend(r, picture->Surface(), source, x, 40 + x)) {
                    const SDL_Rect target{x, 40 + x, source.w, source.h};
                    SDL_RenderCopy(r, picture->Native(), &source, &target);
                }
                SDL_RenderSetClipRect(r, nullptr);
            });
            EXPECT_EQ(differ, 0) << "at column " << x << (clipped ? ", clipped" : "");
        }
}

TEST_F(WindowPixelsTest, TrianglesOfOneColourFillTheBytesSdlsTrianglesLeave) {
    SDL_Renderer* r = Renderer();
    std::uint32_t seed = 3;
    auto coordinate = [&](float lo, float hi) {
        const float v = lo + (hi - lo) * static_cast<float>(Next(seed) >> 8) / 16777216.0f;
        // Whole and half pixels too, where the edges run through pixel centres and corners.
        const std::uint32_t kind = Next(seed) % 3;
        return kind == 0 ? std::round(v) : kind == 1 ? std::round(v * 2) / 2 : v;
    };
    const SDL_Color colour{200, 90, 30, 255};
    for (int round = 0; round < 60; ++round) {
        // Eight triangles, some sharing edges as a strip does, both turns, some partly off the window,
        // some flat; every fourth round inside a clip.
        std::vector<SDL_Vertex> vertices;
        for (int k = 0; k < 10; ++k)
            vertices.push_back({{coordinate(-40, 360), coordinate(-30, 270)}, colour, {0, 0}});
        vertices[9].position = {vertices[8].position.x + 40, vertices[8].position.y};
        std::vector<int> indices;
        for (int k = 0; k + 2 < 8; ++k) indices.insert(indices.end(), {k, k + 1, k + 2});
        indices.insert(indices.end(), {8, 9, 8});
        indices.insert(indices.end(), {7, 8, 9});
        const bool clipped = round % 4 == 3;
        const int differ = Differences([&] {
            const SDL_Rect clip{31, 17, 201, 150};
            SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
            if (!WindowPixels::FillTriangles(r, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                             static_cast<int>(indices.size()), colour)) {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderGeometry(r, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                   static_cast<int>(indices.size()));
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
            }
            SDL_RenderSetClipRect(r, nullptr);
        });
        EXPECT_EQ(differ, 0) << "round " << round << (clipped ? ", clipped" : "");
    }
    // An index past the corners is refused, so the caller draws through SDL.
    const SDL_Vertex one[3] = {{{0, 0}, colour, {0, 0}}, {{9, 0}, colour, {0, 0}}, {{0, 9}, colour, {0, 0}}};
    const int wrong[3] = {0, 1, 3};
    EXPECT_FALSE(WindowPixels::FillTriangles(r, one, 3, wrong, 3, colour));
}

TEST_F(WindowPixelsTest, AStretchedPictureOfEveryAlphaBlendsToTheBytesSdlLeaves) {
    SDL_Renderer* r = Renderer();
    auto picture = EveryAlpha();
    SDL_Texture* texture = picture->Native();
    struct Case {
        SDL_Rect source, target;
    };
    for (const Case c : {Case{{0, 0, 256, 64}, {10, 20, 300, 128}}, Case{{0, 0, 128, 64}, {0, 0, 320, 240}},
                         Case{{7, 3, 201, 37}, {5, 9, 133, 29}}, Case{{0, 0, 256, 64}, {33, 44, 257, 65}},
                         Case{{100, 10, 50, 20}, {1, 2, 301, 77}}}) {
        bool straight = false;
        const int differ = Differences([&] {
            if (WindowPixels::BlendStretched(r, picture->Surface(), c.source, c.target))
                straight = true;
            else
                SDL_RenderCopy(r, texture, &c.source, &c.target);
        });
        EXPECT_TRUE(straight);
        EXPECT_EQ(differ, 0) << c.target.w << "x" << c.target.h;
    }
    // Inside the window but cut by its clip, SDL stretches it another way: left to SDL.
    const SDL_Rect clip{40, 30, 200, 150};
    SDL_RenderSetClipRect(r, &clip);
    EXPECT_FALSE(WindowPixels::BlendStretched(r, picture->Surface(), {0, 0, 256, 64}, {10, 20, 300, 128}));
    SDL_RenderSetClipRect(r, nullptr);
}

// Reaching past the window (a glow grown larger than the screen), faded or not, with the clip
// cutting it too or not: SDL stretches the whole copy and keeps the part that shows, and so does
// the straight blend.
TEST_F(WindowPixelsTest, AStretchedPictureReachingPastTheWindowBlendsToTheBytesSdlLeaves) {
    SDL_Renderer* r = Renderer();
    auto picture = EveryAlpha();
    SDL_Texture* texture = picture->Native();
    struct Case {
        SDL_Rect source, target;
        SDL_Color mod;
        bool clipped;
    };
    const SDL_Color plain{255, 255, 255, 255}, faded{230, 180, 90, 77};
    for (const Case c : {Case{{0, 0, 256, 64}, {100, 200, 300, 128}, plain, false},
                         Case{{0, 0, 256, 64}, {-150, -40, 900, 700}, plain, false},
                         Case{{7, 3, 201, 37}, {-33, 17, 131, 29}, faded, false},
                         Case{{0, 0, 256, 64}, {250, -61, 97, 333}, faded, false},
                         Case{{0, 0, 256, 64}, {-200, -100, 1000, 500}, faded, true},
                         Case{{0, 0, 256, 64}, {400, 10, 50, 50}, plain, false}}) {
        bool straight = false;
        const SDL_Rect clip{40, 30, 200, 150};
        const int differ = Differences([&] {
            if (c.clipped) SDL_RenderSetClipRect(r, &clip);
            if (WindowPixels::BlendStretched(r, picture->Surface(), c.source, c.target, c.mod)) {
                straight = true;
            } else {
                SDL_SetTextureColorMod(texture, c.mod.r, c.mod.g, c.mod.b);
                SDL_SetTextureAlphaMod(texture, c.mod.a);
                SDL_RenderCopy(r, texture, &c.source, &c.target);
                SDL_SetTextureColorMod(texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(texture, 255);
            }
            SDL_RenderSetClipRect(r, nullptr);
        });
        EXPECT_TRUE(straight);
        EXPECT_EQ(differ, 0) << c.target.x << "," << c.target.y << " " << c.target.w << "x" << c.target.h;
    }
}

// Faded or tinted, stretched or not: SDL blends a modulated copy in one loop, and the straight
// blend leaves its bytes, whatever the colour and alpha it is modulated by.
TEST_F(WindowPixelsTest, AFadedOrTintedPictureBlendsToTheBytesSdlLeaves) {
    SDL_Renderer* r = Renderer();
    auto picture = EveryAlpha();
    SDL_Texture* texture = picture->Native();
    ASSERT_NE(texture, nullptr);
    const SDL_Rect whole{0, 0, 256, 64};
    for (const SDL_Color mod : {SDL_Color{255, 255, 255, 128}, SDL_Color{200, 100, 50, 255}, SDL_Color{1, 254, 77, 3},
                                SDL_Color{255, 255, 255, 0}}) {
        for (const SDL_Rect target : {SDL_Rect{10, 20, 256, 64}, SDL_Rect{3, 7, 301, 150}, SDL_Rect{40, 50, 131, 33}}) {
            bool straight = false;
            const int differ = Differences([&] {
                if (WindowPixels::BlendStretched(r, picture->Surface(), whole, target, mod)) {
                    straight = true;
                } else {
                    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
                    SDL_SetTextureAlphaMod(texture, mod.a);
                    SDL_RenderCopy(r, texture, &whole, &target);
                    SDL_SetTextureColorMod(texture, 255, 255, 255);
                    SDL_SetTextureAlphaMod(texture, 255);
                }
            });
            EXPECT_TRUE(straight);
            EXPECT_EQ(differ, 0) << "modulated by " << int(mod.r) << "," << int(mod.g) << "," << int(mod.b) << ","
                                 << int(mod.a) << " to " << target.w << "x" << target.h;
        }
    }
}

TEST_F(WindowPixelsTest, ARenderQueueDrawsTheSamePixelsStraightIntoTheWindowAsThroughSdl) {
    SDL_Renderer* r = Renderer();
    auto picture = EveryAlpha();
    auto sprite = std::make_shared<Sprite>("every alpha", picture, Platform::Rect(0, 0, 256, 64),
                                           Platform::Vector2(128, 32), 1.0f);
    auto panel = ShapeSprites::RoundedPanel("window pixels panel", 12, 3, Color(0.9f, 0.8f, 0.7f),
                                            Color(0.3f, 0.1f, 0.2f));
    CameraView view = QuarterVgaView();
    const int differ = Differences([&] {
        RenderQueue queue;
        queue.Begin(view.WorldToTargetPixels());
        const Color dim(0, 0, 0, 0.6f), red(1, 0, 0), glass(0.2f, 0.5f, 1, 0.3f);
        auto rect = [&](float x0, float y0, float x1, float y1, Color c) {
            queue.AddMesh(nullptr, {{{x0, y0}, c, {}}, {{x1, y0}, c, {}}, {{x1, y1}, c, {}}, {{x0, y1}, c, {}}},
                          {0, 1, 2, 0, 2, 3}, Affine2D{}, {});
        };
        rect(-160, -120, 160, 120, dim);         // a dim over everything
        rect(-50.5f, -20, 33, 70, red);          // opaque, off the pixel grid
        rect(-170, 100, 20, 130, glass);         // see-through, partly off the window
        queue.AddSprite(*sprite, Affine2D::Translation({-20, 30}), Color::White(), false, false, {});
        queue.AddSprite(*sprite, Affine2D::Translation({100.4f, -90}), Color::White(), false, false, {});
        // A stretched panel (its plain middle filled) over a dim, and the same one see-through.
        queue.AddSprite(*panel, Affine2D{}, Color::White(), false, false, {}, Platform::Vector2{200, 120});
        queue.AddSprite(*panel, Affine2D::Translation({40, -40}), Color(1, 1, 1, 0.5f), false, false, {},
                        Platform::Vector2{150, 90});
        queue.SetClip(SDL_Rect{30, 40, 200, 100});
        queue.AddSprite(*sprite, Affine2D::Translation({0, 0}), Color::White(), false, false, {});
        rect(-100, -100, 100, 100, glass);
        queue.Flush(r);
    });
    EXPECT_EQ(differ, 0);
}

TEST_F(WindowPixelsTest, SolidShapesAmongSeeThroughOnesOfARunDrawInTheirOrderAsThroughSdl) {
    SDL_Renderer* r = Renderer();
    CameraView view = QuarterVgaView();
    auto disc = [](float cx, float cy, float radius, int points, Color c) {
        std::vector<MeshVertex> vertices;
        std::vector<int> indices;
        for (int k = 0; k < points; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(points);
            vertices.push_back({{cx + radius * std::cos(a), cy + radius * std::sin(a)}, c, {}});
            if (k >= 2) indices.insert(indices.end(), {0, k - 1, k});
        }
        return std::make_pair(vertices, indices);
    };
    for (const bool clipped : {false, true}) {
        const int differ = Differences([&] {
            RenderQueue queue;
            queue.Begin(view.WorldToTargetPixels());
            if (clipped) queue.SetClip(SDL_Rect{40, 30, 180, 150});
            // A shadow, the shape over it, a fruit, a see-through glaze over both and a turned solid bar,
            // one run of drawings without a picture.
            for (auto [vertices, indices] :
                 {disc(10.3f, -8.6f, 70, 40, Color(0, 0, 0, 0.4f)), disc(0, 0, 70, 40, Color(0.93f, 0.78f, 0.52f)),
                  disc(-20.5f, 30.2f, 15, 20, Color(0.9f, 0.12f, 0.2f)), disc(5, 5, 40, 12, Color(1, 1, 1, 0.3f))})
                queue.AddMesh(nullptr, vertices, indices, Affine2D{}, {});
            queue.AddMesh(nullptr,
                          {{{-150, -10}, Color(0.2f, 0.6f, 0.3f), {}}, {{100, -60}, Color(0.2f, 0.6f, 0.3f), {}},
                           {{110, -40}, Color(0.2f, 0.6f, 0.3f), {}}, {{-140, 10}, Color(0.2f, 0.6f, 0.3f), {}}},
                          {0, 1, 2, 0, 2, 3}, Affine2D{}, {});
            queue.Flush(r);
        }, 0x00ffffffu);
        // The window has no alpha: SDL's blend of an opaque shape leaves 255 in the unused fourth byte
        // where a fill leaves 0, and nothing ever reads it.
        EXPECT_EQ(differ, 0) << (clipped ? "clipped" : "whole");
    }
}

TEST_F(WindowPixelsTest, APictureKeptStretchedAndTintedBlendsStraightIntoTheWindowAsSdlBlendsIt) {
    auto sprite = std::make_shared<Sprite>("every alpha", EveryAlpha(), Platform::Rect(0, 0, 256, 64),
                                           Platform::Vector2(128, 32), 1.0f);
    CameraView view = QuarterVgaView();
    auto draw = [&] {
        RenderQueue queue;
        queue.Begin(view.WorldToTargetPixels());
        queue.AddSprite(*sprite, Affine2D::TRS({-30, 20}, 0, {1.5f, 2}), Color(1, 0.5f, 0.25f, 0.75f), false, false, {});
        queue.AddSprite(*sprite, Affine2D::TRS({60, -70}, 0, {0.5f, 0.5f}), Color::White(), false, false, {});
        queue.Flush(Renderer());
    };
    const int keptBefore = ScaledPictures::Count();
    for (int frame = 0; frame < 2; ++frame) {
        Time::BeginFrame(1.0 / 60, 0);
        draw();
    }
    ASSERT_EQ(ScaledPictures::Count(), keptBefore + 2);
    EXPECT_EQ(Differences(draw), 0);
}

TEST_F(WindowPixelsTest, ACameraPictureAndAPictureStretchedOverTheWindowBlendAsThroughSdl) {
    // A camera drawing a turned see-through picture into a half-size target cleared see-through.
    auto* camera = GameObject::Create("Offscreen")->AddComponent<Camera>();
    camera->orthographicSize = 60;
    camera->backgroundColor = Color(0.2f, 0.6f, 0.4f, 0.7f);
    auto target = std::make_shared<RenderTexture>(160, 120);
    camera->SetTargetTexture(target);
    auto sprite = std::make_shared<Sprite>("every alpha", EveryAlpha(), Platform::Rect(0, 0, 256, 64),
                                           Platform::Vector2(128, 32), 1.0f);
    auto* holder = GameObject::Create("Picture");
    holder->GetTransform().SetLocalRotation(20);
    holder->AddComponent<SpriteRenderer>(sprite);
    RenderSystem::RenderCamera(Renderer(), *camera);
    SDL_Texture* picture = target->Native();
    CameraView view = QuarterVgaView();
    const int differ = Differences([&] {
        RenderQueue queue;
        queue.Begin(view.WorldToTargetPixels());
        const Color white = Color::White();
        auto show = [&](float x0, float y0, float x1, float y1) {
            queue.AddMesh(picture,
                          {{{x0, y0}, white, {0, 1}}, {{x1, y0}, white, {1, 1}}, {{x1, y1}, white, {1, 0}}, {{x0, y1}, white, {0, 0}}},
                          {0, 1, 2, 0, 2, 3}, Affine2D{}, {});
        };
        show(-160, -120, 160, 120); // the whole window, twice its size
        show(40, -150, 360, 30);    // partly off the window: SDL's own way
        queue.AddSprite(*sprite, Affine2D::TRS({-20, 50}, 0, {1.2f, 1.7f}), white, false, false, {});
        queue.SetClip(SDL_Rect{10, 10, 300, 100});
        queue.AddSprite(*sprite, Affine2D::TRS({0, 0}, 0, {0.5f, 0.5f}), white, false, false, {});
        queue.Flush(Renderer());
    });
    EXPECT_EQ(differ, 0);
}

// Shapes of solid colours, shaded from corner to corner, whole, clipped and partly off the window:
// the queue fills them unblended, and they leave the colours SDL leaves blending them.
TEST_F(WindowPixelsTest, SolidShapesFilledUnblendedLeaveTheColoursOfTheirBlendedFill) {
    std::vector<MeshVertex> mesh;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    auto colour = [](int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    auto shape = [&](float cx, float cy, float radius, int sides, SDL_Color inner, SDL_Color outer) {
        const int centre = static_cast<int>(vertices.size());
        auto add = [&](float x, float y, SDL_Color c) {
            vertices.push_back({{x, y}, c, {0, 0}});
            mesh.push_back({{x, y}, colour(c.r, c.g, c.b), {0, 0}});
        };
        add(cx, cy, inner);
        for (int k = 0; k < sides; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(sides) + 0.3f;
            add(cx + radius * std::cos(a), cy + radius * std::sin(a), outer);
            indices.insert(indices.end(), {centre, centre + 1 + k, centre + 1 + (k + 1) % sides});
        }
    };
    shape(90, 80, 70, 6, {250, 200, 40, 255}, {30, 90, 200, 255});
    shape(300, 200, 90, 9, {10, 240, 120, 255}, {200, 20, 60, 255});
    shape(-10, 230, 60, 3, {255, 255, 255, 255}, {0, 0, 0, 255});
    SDL_Renderer* renderer = Renderer();
    const SDL_Rect clip{60, 40, 200, 150};
    auto draw = [&](bool throughQueue) {
        for (const SDL_Rect* c : {static_cast<const SDL_Rect*>(nullptr), &clip}) {
            if (throughQueue) {
                RenderQueue queue;
                queue.Begin(Affine2D{});
                if (c) queue.SetClip(*c);
                queue.AddMesh(nullptr, mesh, indices, Affine2D{}, {});
                queue.Flush(renderer);
                SDL_RenderSetClipRect(renderer, nullptr);
            } else {
                SDL_RenderSetClipRect(renderer, c);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                   indices.data(), static_cast<int>(indices.size()));
                SDL_RenderSetClipRect(renderer, nullptr);
            }
        }
    };
    Noise();
    draw(false);
    const std::vector<std::uint32_t> blended = Read();
    Noise();
    draw(true);
    const std::vector<std::uint32_t> filled = Read();
    // A window without alpha shows, and reads back, only its colour bytes: its fourth byte is not
    // part of the picture, and the blended fill sets it where the plain fill leaves it clear.
    const SDL_PixelFormat* format = Window()->format;
    const std::uint32_t shown = format->Amask ? 0xffffffffu : (format->Rmask | format->Gmask | format->Bmask);
    int differ = 0;
    for (std::size_t i = 0; i < blended.size(); ++i) differ += (blended[i] & shown) != (filled[i] & shown);
    EXPECT_EQ(differ, 0);
}

// A picture drawn unblended and stretched (a camera's picture of half the window's size over all of it)
// is copied straight into the window, larger, smaller or by odd steps, onto the bytes SDL's copy leaves.
TEST_F(WindowPixelsTest, AnUnblendedStretchedPictureCopiesTheBytesSdlLeaves) {
    SDL_Renderer* r = Renderer();
    auto picture = EveryAlpha();
    SDL_Texture* texture = picture->Native();
    ASSERT_NE(texture, nullptr);
    const SDL_Rect whole{0, 0, 256, 64}, part{13, 5, 160, 40};
    for (const SDL_Rect& source : {whole, part})
        for (const SDL_Rect target : {SDL_Rect{0, 0, 320, 240}, SDL_Rect{3, 7, 301, 150}, SDL_Rect{40, 50, 131, 33},
                                      SDL_Rect{10, 20, 256, 128}}) {
            SCOPED_TRACE(testing::Message() << source.w << "x" << source.h << " to " << target.w << "x" << target.h);
            bool straight = false;
            const int differ = Differences([&] {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                straight = WindowPixels::CopyStretched(r, picture->Surface(), source, target);
                if (!straight) SDL_RenderCopy(r, texture, &source, &target);
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            });
            EXPECT_TRUE(straight);
            EXPECT_EQ(differ, 0);
        }
    // A camera's picture drawn over the window through a queue, read back from its target.
    RenderTexture camera(160, 120);
    ASSERT_NE(camera.Native(), nullptr);
    SDL_SetRenderTarget(r, camera.Native());
    SDL_RenderCopy(r, texture, nullptr, nullptr);
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetTextureBlendMode(camera.Native(), SDL_BLENDMODE_NONE);
    const int differ = Differences([&] {
        RenderQueue queue;
        queue.Begin(Affine2D{});
        queue.AddPixelQuad(camera.Native(), {0, 0, 320, 240}, Color::White(), Color::White(), {});
        queue.Flush(r);
    });
    EXPECT_EQ(differ, 0);
}

// Turned pictures drawn a second frame alike come from a kept turned copy: whole or a part of their
// picture, at their size or stretched, tinted, faded, mirrored, off the pixel grid, partly off the window
// and clipped, each lands on the colours SDL's own turned copy leaves. (SDL leaves the fourth byte of
// clear pixels at the turned picture's edge as it likes; no one sees it.)
TEST_F(WindowPixelsTest, APictureKeptTurnedBlendsToTheColoursSdlsTurnedCopyLeaves) {
    auto picture = EveryAlpha();
    auto whole = std::make_shared<Sprite>("every alpha", picture, Platform::Rect(0, 0, 256, 64),
                                          Platform::Vector2(128, 32), 1.0f);
    auto part = std::make_shared<Sprite>("every alpha part", picture, Platform::Rect(16, 8, 100, 40),
                                         Platform::Vector2(50, 20), 1.0f);
    struct Case {
        const Sprite* sprite;
        Platform::Vector2 at;
        float angle;
        Platform::Vector2 scale;
        Color tint;
        bool flipX;
    };
    const Case cases[] = {
        {whole.get(), {0, 0}, -1, {1, 1}, Color::White(), false},
        {whole.get(), {10.3f, -20.6f}, 17.5f, {1, 1}, Color(1, 1, 1, 0.5f), false},
        {part.get(), {-40, 30}, -0.78f, {1, 1}, Color(1, 0.5f, 0.25f, 1), false},
        {part.get(), {50.5f, 10}, 33, {1.7f, 0.8f}, Color::White(), true},
        {whole.get(), {-150, 100}, 200, {1.2f, 1.2f}, Color(0.3f, 0.9f, 1, 0.8f), false},
    };
    CameraView view = QuarterVgaView();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "turned by " << c.angle << " at " << c.at.x << "," << c.at.y);
        auto draw = [&] {
            RenderQueue queue;
            queue.Begin(view.WorldToTargetPixels());
            queue.AddSprite(*c.sprite, Affine2D::TRS(c.at, c.angle, c.scale), c.tint, c.flipX, false, {});
            queue.SetClip(SDL_Rect{20, 30, 250, 170});
            queue.AddSprite(*c.sprite, Affine2D::TRS(c.at, c.angle, c.scale), c.tint, c.flipX, false, {});
            queue.Flush(Renderer());
        };
        // A picture cut to whole pixels on the way is kept stretched first, and then that is turned.
        const int keptBefore = TurnedPictures::Count();
        for (int frame = 0; frame < 3; ++frame) {
            Time::BeginFrame(1.0 / 60, 0);
            draw();
        }
        EXPECT_EQ(TurnedPictures::Count(), keptBefore + 1);
        EXPECT_EQ(Differences(draw, 0x00ffffffu), 0);
    }
}

// A turn that changes every frame keeps nothing, and draws as SDL draws it.
TEST_F(WindowPixelsTest, APictureTurningOnEveryFrameIsNotKept) {
    auto sprite = std::make_shared<Sprite>("every alpha", EveryAlpha(), Platform::Rect(0, 0, 256, 64),
                                           Platform::Vector2(128, 32), 1.0f);
    CameraView view = QuarterVgaView();
    for (int frame = 0; frame < 4; ++frame) {
        Time::BeginFrame(1.0 / 60, 0);
        RenderQueue queue;
        queue.Begin(view.WorldToTargetPixels());
        queue.AddSprite(*sprite, Affine2D::TRS({0, 0}, 5.0f + static_cast<float>(frame), {1, 1}), Color::White(),
                        false, false, {});
        queue.Flush(Renderer());
    }
    // (Copies an earlier test kept went when the fixture's clock started again.)
    EXPECT_EQ(TurnedPictures::Count(), 0);
}

// Turns drawn once (a swaying part, a spinning spark): whole or a part, stretched, mirrored, tinted,
// off the pixel grid, partly off the window and clipped, by angles small and large, each lands on the
// colours SDL's own turned copy leaves, and none is kept. (All in one frame: a stretched copy kept
// from an earlier frame would draw a shade apart.)
TEST_F(WindowPixelsTest, APictureTurnedOnceBlendsToTheColoursSdlsTurnedCopyLeaves) {
    auto picture = EveryAlpha();
    auto whole = std::make_shared<Sprite>("every alpha", picture, Platform::Rect(0, 0, 256, 64),
                                          Platform::Vector2(128, 32), 1.0f);
    auto spark = std::make_shared<Sprite>("every alpha spark", picture, Platform::Rect(200, 30, 3, 2),
                                          Platform::Vector2(1.5f, 1), 1.0f);
    CameraView view = QuarterVgaView();
    std::uint32_t seed = 3;
    for (int n = 0; n < 24; ++n) {
        const Sprite* sprite = n % 3 == 0 ? spark.get() : whole.get();
        const float angle = static_cast<float>(static_cast<int>(Next(seed) % 72000) - 36000) / 100.0f;
        const Platform::Vector2 at{static_cast<float>(static_cast<int>(Next(seed) % 300) - 150) + (n < 3 ? 0 : 0.37f),
                                   static_cast<float>(static_cast<int>(Next(seed) % 200) - 100) - (n < 3 ? 0 : 0.61f)};
        // The first two at the picture's own size: SDL turns the picture itself then, not a copy.
        const float stretch = n == 1 || n == 2 ? 1.0f
                              : n % 3 == 0     ? 4.0f + static_cast<float>(Next(seed) % 900) / 100.0f
                                               : 0.4f + static_cast<float>(Next(seed) % 120) / 100.0f;
        const Color tint = n % 2 ? Color(1, 0.6f, 0.3f, 0.7f) : Color::White();
        const bool flipX = n % 4 == 1, clipped = n % 5 == 2;
        SCOPED_TRACE(testing::Message() << "turned by " << angle << " at " << at.x << "," << at.y);
        const int keptBefore = TurnedPictures::Count();
        const int differ = Differences(
            [&] {
                RenderQueue queue;
                queue.Begin(view.WorldToTargetPixels());
                if (clipped) queue.SetClip(SDL_Rect{20, 30, 250, 170});
                const float tall = n == 1 || n == 2 ? 1.0f : 0.9f;
                queue.AddSprite(*sprite, Affine2D::TRS(at, angle, {stretch, stretch * tall}), tint, flipX, false, {});
                queue.Flush(Renderer());
            },
            0x00ffffffu);
        EXPECT_EQ(differ, 0);
        EXPECT_EQ(TurnedPictures::Count(), keptBefore);
    }
}

// A turned bar drawn as the fills of the rows it covers, see-through and opaque, inside a clip and
// partly off the window: straight into the window as through SDL's fills.
TEST_F(WindowPixelsTest, ABarFilledRowByRowLeavesTheBytesOfSdlsFills) {
    for (const Color color : {Color(1, 0.95f, 0.7f, 0.35f), Color(0.2f, 0.6f, 0.3f, 1)}) {
        SCOPED_TRACE(testing::Message() << "alpha " << color.a);
        const int differ = Differences([&] {
            RenderQueue queue;
            queue.Begin(Affine2D{});
            const Affine2D turn = Affine2D::TRS({160, 120}, 28.5f, {1, 1});
            const Platform::Vector2 bar[4] = {turn.Apply({-200, -12}), turn.Apply({200, -12}), turn.Apply({200, 12}),
                                              turn.Apply({-200, 12})};
            EXPECT_TRUE(queue.AddRowFill(bar, color, {}));
            queue.SetClip(SDL_Rect{40, 20, 150, 120});
            const Affine2D across = Affine2D::TRS({150.3f, 100.7f}, -61, {1, 1});
            const Platform::Vector2 clipped[4] = {across.Apply({-300, -20}), across.Apply({300, -20}),
                                                  across.Apply({300, 20}), across.Apply({-300, 20})};
            EXPECT_TRUE(queue.AddRowFill(clipped, color, {}));
            queue.Flush(Renderer());
        });
        EXPECT_EQ(differ, 0);
    }
    RenderQueue queue;
    const Platform::Vector2 tall[4] = {{0, -5000}, {10, -5000}, {10, 5000}, {0, 5000}};
    EXPECT_FALSE(queue.AddRowFill(tall, Color::White(), {}));
    EXPECT_EQ(queue.CommandCount(), 0u);
}

TEST_F(WindowPixelsTest, NothingIsWrittenStraightWhereTheWindowIsNotTheTarget) {
    SDL_Renderer* r = Renderer();
    RenderTexture target(16, 16);
    SDL_SetRenderTarget(r, target.Native());
    EXPECT_FALSE(WindowPixels::Usable(r));
    EXPECT_FALSE(WindowPixels::Fill(r, {0, 0, 4, 4}, {255, 0, 0, 255}, SDL_BLENDMODE_NONE));
    SDL_SetRenderTarget(r, nullptr);
    EXPECT_TRUE(WindowPixels::Usable(r));
    // A scaled view maps renderer pixels to other window pixels.
    SDL_RenderSetScale(r, 2, 2);
    EXPECT_FALSE(WindowPixels::Usable(r));
    SDL_RenderSetScale(r, 1, 1);
    // A renderer over a plain surface has no window.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* own = SDL_CreateSoftwareRenderer(surface);
    EXPECT_FALSE(WindowPixels::Usable(own));
    SDL_DestroyRenderer(own);
    SDL_FreeSurface(surface);
    WindowPixels::SetEnabled(false);
    EXPECT_FALSE(WindowPixels::Usable(r));
}

TEST_F(EngineFixture, TheScreenIsClearedOnceWhenItsFirstCameraClearsAllOfIt) {
    EXPECT_FALSE(RenderSystem::ClearsScreenFirst()); // no camera: the frame's own clear shows
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->backgroundColor = Color(0, 1, 0, 1);
    EXPECT_TRUE(RenderSystem::ClearsScreenFirst());
    app.SetClearColor(255, 0, 0);
    EXPECT_EQ(EngineTest::DrawnPixel(app, 5, 5).g, 255);
    // A camera on part of the screen leaves the rest to the frame's clear.
    camera->viewport = Platform::Rect{0.5f, 0, 0.5f, 1};
    EXPECT_FALSE(RenderSystem::ClearsScreenFirst());
    const Screenshot::Rgba left = EngineTest::DrawnPixel(app, 5, 5);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.g, 0);
    camera->viewport = Platform::Rect{0, 0, 1, 1};
    camera->clearFlags = CameraClearFlags::Nothing;
    EXPECT_FALSE(RenderSystem::ClearsScreenFirst());
    // One drawing on its own picture first does not count.
    auto* offscreen = GameObject::Create("Offscreen")->AddComponent<Camera>();
    offscreen->SetTargetTexture(std::make_shared<RenderTexture>(8, 8));
    camera->clearFlags = CameraClearFlags::SolidColor;
    EXPECT_TRUE(RenderSystem::ClearsScreenFirst());
}
