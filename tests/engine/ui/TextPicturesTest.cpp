#include <gtest/gtest.h>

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

} // namespace EngineTest
