#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "UiFixture.h"
#include "engine/render/FrameDrawing.h"
#include "engine/ui/Label.h"

using namespace Engine::UI;
using Engine::Screenshot;

namespace EngineTest {

// Labels share their rendered pictures by text and style; what is drawn must still be each
// label's own text and colour, however often it goes back to one it showed before.
class TextPicturesTest : public UiFixture {
protected:
    Label* MakeLabel(float y, const std::string& text) {
        auto* label = MakeRect("Label", Root(), 10, y, 300, 40)->GetGameObject()->AddComponent<Label>();
        label->SetText(text);
        label->fontSize = 28;
        return label;
    }
    // Pixels of the band 10..310 x (240 - y - 40)..(240 - y) that are lit, and how red they are on the whole.
    std::pair<int, int> Lit(float y) {
        app.RunFrame();
        SDL_Surface* shot = Screenshot::Capture();
        int lit = 0, red = 0;
        for (int py = 240 - static_cast<int>(y) - 40; py < 240 - static_cast<int>(y); ++py)
            for (int px = 10; px < 310; ++px) {
                Screenshot::Rgba p = Screenshot::PixelAt(shot, px, py);
                if (p.r + p.g + p.b > 300) ++lit;
                if (p.r > 200 && p.g < 60) ++red;
            }
        SDL_FreeSurface(shot);
        return {lit, red};
    }
};

TEST_F(TextPicturesTest, ALabelGoingBackToAnEarlierTextOrColourShowsItAgain) {
    Label* first = MakeLabel(20, "WWWW");
    Label* second = MakeLabel(120, "WWWW");
    const auto wide = Lit(20);
    EXPECT_GT(wide.first, 100);
    EXPECT_EQ(Lit(120).first, wide.first); // the same text and style: the same picture

    first->SetText("i");
    const auto narrow = Lit(20);
    EXPECT_LT(narrow.first, wide.first / 4);
    EXPECT_EQ(Lit(120).first, wide.first); // the other label keeps its own

    first->SetText("WWWW");
    EXPECT_EQ(Lit(20).first, wide.first);
    first->SetColor({1, 0, 0, 1});
    EXPECT_GT(Lit(20).second, wide.first / 2);
    EXPECT_EQ(Lit(120).second, 0);
    first->SetColor(Engine::Color::White());
    EXPECT_EQ(Lit(20), wide);
    (void)second;
}

// Pixels of the screen band y0..y1 (top down), row after row.
std::vector<Screenshot::Rgba> Band(SDL_Surface* shot, int y0, int y1) {
    std::vector<Screenshot::Rgba> band;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < 320; ++x) band.push_back(Screenshot::PixelAt(shot, x, y));
    return band;
}

TEST_F(TextPicturesTest, AScalingLabelMakesAFewPicturesAndItsExactOneOnceItRests) {
    Label* scaling = MakeLabel(150, "Grow");
    Label* still = MakeLabel(20, "Grow");
    still->GetTransform().SetLocalScale({2, 2, 1});
    auto drawFrame = [&] {
        app.RunFrame();
        SDL_FreeSurface(DrawCanvases());
    };
    drawFrame();
    const int before = scaling->PicturesMade();
    // Twice its size over 40 frames: a new whole pixel size in nearly every frame.
    for (int frame = 1; frame <= 40; ++frame) {
        const float s = 1 + frame / 40.0f;
        scaling->GetTransform().SetLocalScale({s, s, 1});
        drawFrame();
    }
    const int duringScaling = scaling->PicturesMade() - before;
    EXPECT_GE(duringScaling, 2);
    EXPECT_LE(duringScaling, 8);

    // At rest it is drawn as a label that never moved: the same pixels, band for band.
    scaling->GetTransform().SetLocalPosition(still->GetTransform().LocalPosition());
    still->GetGameObject()->SetActive(false);
    app.RunFrame();
    SDL_Surface* resting = DrawCanvases();
    scaling->GetGameObject()->SetActive(false);
    still->GetGameObject()->SetActive(true);
    app.RunFrame();
    SDL_Surface* never = DrawCanvases();
    const auto a = Band(resting, 100, 240), b = Band(never, 100, 240);
    int lit = 0;
    for (const auto& p : b) lit += p.r + p.g + p.b > 300;
    EXPECT_GT(lit, 200);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), [](const Screenshot::Rgba& x, const Screenshot::Rgba& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }));
    SDL_FreeSurface(resting);
    SDL_FreeSurface(never);
}

} // namespace EngineTest
