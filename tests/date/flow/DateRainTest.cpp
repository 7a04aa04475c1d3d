/*
 * Checks that the rain, cut into small sprites, is equal to the single picture it comes from. The
 * first test works on the source texture, marking which pixels the pieces' regions cover and
 * comparing that with the pixels that show. The second renders both forms in turn over the same
 * camera and compares the two screens with a tolerance of one pixel.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "date/flow/DateArt.h"
#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/Texture.h"
#include "support/screen/ScreenBytes.h"

namespace DateRainTests {

using Engine::GameObject;

class DateRainTest : public EngineTest::EngineFixture {
protected:
    std::vector<Engine::Screenshot::Rgba> Frame() {
        app.RunFrame();
        return QOVATest::ScreenPixels();
    }
};

// The pieces share the rain's picture, none overlaps another, every pixel that shows is in one, and
// together they are a small part of the whole.
TEST_F(DateRainTest, ThePiecesHoldEveryStreakOnceAndLittleElse) {
    GameObject* rain = QOVA::DateArt::BuildRain(nullptr);
    Engine::SpritePtr whole = Engine::Sprites::Find("DateRain");
    ASSERT_TRUE(whole);
    const std::vector<Engine::SpritePtr> pieces = QOVA::DateArt::RainPieces(whole);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(rain->GetComponentsInChildren<Engine::SpriteRenderer>(true).size(), pieces.size());
    SDL_Surface* surface = whole->GetTexture()->Surface();
    // One counter per texture pixel, stored row after row at the surface's width. The indices are
    // in the whole picture's coordinates, so they mean something only while the pieces use that
    // same texture.
    std::vector<int> hits(static_cast<std::size_t>(surface->w) * surface->h, 0);
    float area = 0;
    for (const Engine::SpritePtr& piece : pieces) {
        EXPECT_EQ(piece->GetTexture(), whole->GetTexture());
        const Platform::Rect& r = piece->Region();
        area += r.width * r.height;
        // Both ends are cut to whole numbers and the end is left out: a piece at 10 with width 5
        // covers 10 to 14, and a neighbour at 15 shares nothing with it.
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                ++hits[static_cast<std::size_t>(y) * surface->w + x];
    }
    int shown = 0, twice = 0, outside = 0;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x) {
            const int hit = hits[static_cast<std::size_t>(y) * surface->w + x];
            twice += hit > 1;
            Uint8 r, g, b, a;
            // The pitch is in bytes and the pixels are read as 32-bit values, hence the division
            // by 4: with a pitch of 256, row 2 starts at element 128.
            SDL_GetRGBA(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x], surface->format, &r, &g,
                        &b, &a);
            if (a == 0) continue;
            ++shown;
            // Only pixels that show must be covered, so clear pixels between the pieces are
            // allowed.
            outside += hit == 0;
        }
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(outside, 0);
    // Without this an entirely clear picture would pass the check above.
    EXPECT_GT(shown, 1000);
    EXPECT_LT(area, 0.4f * whole->Region().width * whole->Region().height);
}

// Drawn over a ground, the pieces show the rain the whole picture shows: where a piece's edge is
// rounded to the screen apart from the whole's, a streak's pixel moves by one, no more.
TEST_F(DateRainTest, ThePiecesDrawTheRainTheWholePictureDraws) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    camera->GetGameObject()->GetTransform().SetPosition({0, 0, -10});
    camera->orthographicSize = 5;
    camera->backgroundColor = {0.2f, 0.25f, 0.3f, 1};
    GameObject* rain = QOVA::DateArt::BuildRain(nullptr);
    const std::vector<Engine::Screenshot::Rgba> pieces = Frame();
    // The pieces have to be gone before the next frame, or it would show both forms at once.
    Engine::DestroyImmediate(rain);
    GameObject* whole = GameObject::Create("Whole");
    whole->GetTransform().SetLocalScale({5, 5, 1});
    whole->AddComponent<Engine::SpriteRenderer>(Engine::Sprites::Find("DateRain"));
    const std::vector<Engine::Screenshot::Rgba> picture = Frame();
    ASSERT_EQ(pieces.size(), picture.size());
    constexpr int kWidth = 320, kHeight = 240;
    auto near = [](const Engine::Screenshot::Rgba& a, const Engine::Screenshot::Rgba& b) {
        // The three differences are added: (1, 1, 1) still matches, (2, 2, 0) does not.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 3;
    };
    // Pixels of `a` with no pixel of the same colour in `b` within one pixel of them.
    auto unmatched = [&](const std::vector<Engine::Screenshot::Rgba>& a, const std::vector<Engine::Screenshot::Rgba>& b) {
        int count = 0;
        // The outermost rows and columns are left out so that the neighbours read below stay
        // inside the frame.
        for (int y = 1; y + 1 < kHeight; ++y)
            for (int x = 1; x + 1 < kWidth; ++x) {
                bool found = false;
                for (int dy = -1; dy <= 1 && !found; ++dy)
                    for (int dx = -1; dx <= 1 && !found; ++dx)
                        found = near(a[static_cast<std::size_t>(y * kWidth + x)],
                                     b[static_cast<std::size_t>((y + dy) * kWidth + x + dx)]);
                count += !found;
            }
        return count;
    };
    int lit = 0;
    for (const auto& p : picture) lit += !near(p, picture.front());
    EXPECT_GT(lit, 1000);
    // Checking both directions catches extra streaks as well as missing ones. With 1001 lit pixels
    // the limit is 20, so at most 19 may differ.
    EXPECT_LT(unmatched(pieces, picture), lit / 50);
    EXPECT_LT(unmatched(picture, pieces), lit / 50);
}

} // namespace DateRainTests
