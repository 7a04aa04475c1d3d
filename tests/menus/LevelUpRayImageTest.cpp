#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/Object.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/level_up/LevelUpRayImage.h"
#include "ui/WidgetFixture.h"
#include "support/screen/ScreenBytes.h"

namespace LevelUpRayImageTests {

class LevelUpRayImageTest : public QOVATest::WidgetFixture {
protected:
    int ScreenWidth() const override { return 640; }

    // The screen as drawn with one ray over a grey ground, turned by `angle`, drawn as pieces or whole.
    std::vector<Engine::Screenshot::Rgba> Draw(bool pieces, float angle, float alpha) {
        auto* ground = NewObject("Ground")->AddComponent<Engine::UI::Image>();
        ground->GetComponent<Engine::UI::RectTransform>()->Stretch();
        ground->SetColor({0.4f, 0.45f, 0.5f, 1});
        Engine::GameObject* arm = NewObject("Arm");
        arm->GetTransform().SetLocalRotation(angle);
        Engine::GameObject* object = NewObject("Ray", arm);
        object->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({900, 70});
        Engine::UI::Image* ray = pieces ? object->AddComponent<QOVA::LevelUpRayImage>()
                                        : object->AddComponent<Engine::UI::Image>();
        ray->SetColor({1, 0.95f, 0.7f, alpha});
        app.RunFrame();
        std::vector<Engine::Screenshot::Rgba> pixels = QOVATest::ScreenPixels();
        Engine::DestroyImmediate(ground->GetGameObject());
        Engine::DestroyImmediate(arm);
        return pixels;
    }
};

// Upright, turned a little and across the diagonal, see-through or not: the ray in pieces or rows covers
// the pixels the whole bar does, but for a step of one pixel here and there along its long edges; a row
// is blended as a fill, which rounds a shade or two differently from a triangle.
TEST_F(LevelUpRayImageTest, PiecesCoverThePixelsOfTheWholeBar) {
    struct Case {
        float angle, alpha;
    };
    for (const Case c : {Case{0, 0.5f}, Case{10, 0.3f}, Case{45, 0.5f}, Case{112.5f, 1}, Case{157.5f, 0.6f}}) {
        SCOPED_TRACE(testing::Message() << "angle " << c.angle << ", alpha " << c.alpha);
        const auto whole = Draw(false, c.angle, c.alpha), pieces = Draw(true, c.angle, c.alpha);
        ASSERT_EQ(whole.size(), pieces.size());
        int lit = 0, differ = 0;
        const Engine::Screenshot::Rgba ground = whole.front();
        for (std::size_t i = 0; i < whole.size(); ++i) {
            const auto &a = whole[i], &b = pieces[i];
            if (a.r != ground.r || a.g != ground.g || a.b != ground.b) ++lit;
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 8) ++differ;
        }
        // The bar is 300 by about 23 pixels on this screen: a step along its long edges is a few in a hundred.
        EXPECT_GT(lit, 6000);
        EXPECT_LT(differ, lit / 20) << "of " << lit << " lit pixels";
    }
}

TEST_F(LevelUpRayImageTest, ALongBarIsCutIntoPiecesAboutAsLongAsItIsWide) {
    EXPECT_EQ(QOVA::LevelUpRayImage::Pieces(900, 70), 13);
    EXPECT_EQ(QOVA::LevelUpRayImage::Pieces(70, 70), 1);
    EXPECT_EQ(QOVA::LevelUpRayImage::Pieces(30, 70), 1);
    EXPECT_EQ(QOVA::LevelUpRayImage::Pieces(0, 70), 1);
    EXPECT_EQ(QOVA::LevelUpRayImage::Pieces(100000, 1), 64);
}

} // namespace LevelUpRayImageTests
