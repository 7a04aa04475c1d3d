#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/Sprites.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/Screen.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "support/screen/ReadingCheck.h"

namespace ScreenCheckReadingTests {

using QOVATest::Screen::Finding;

// A 1280 x 720 screen, the size the legible text is measured on, with a canvas in screen pixels.
class ScreenCheckReadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Application::Options options;
        options.headless = true;
        options.width = 1280;
        options.height = 720;
        // A failed Init ends SetUp here; GoogleTest then skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(app.Init(options));
        Engine::Sprites::Clear();
        canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        canvas->scaleMode = Engine::UI::ScaleMode::ConstantPixelSize;
        app.RunFrame();
    }
    void TearDown() override {
        // The icon test registers a sprite under "Icons", which must not be found by a test that
        // runs later.
        Engine::Sprites::Clear();
        app.Shutdown();
    }
    Engine::UI::RectTransform* Rect(const std::string& name, float x, float y, float w, float h) {
        auto* rect = Engine::GameObject::Create(name, &canvas->GetTransform())->AddComponent<Engine::UI::RectTransform>();
        // With both anchors and the pivot in the parent's lower-left corner, the size delta is the
        // plain size and the anchored position is the lower-left corner.
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return rect;
    }
    std::vector<Finding> Drawn() {
        app.RunFrame();
        // The check reads the laid-out canvases, so the layout is brought up to date between the
        // frame and CheckReading.
        Engine::UI::Canvas::ForceUpdateCanvases();
        std::vector<Finding> found;
        QOVATest::Screen::CheckReading("fixture", Engine::UI::Canvas::ActiveRootCanvases(), found);
        return found;
    }
    Engine::Application app;
    Engine::UI::Canvas* canvas = nullptr;
};

TEST_F(ScreenCheckReadingTest, TextUnderFourteenPixelsAtSevenHundredAndTwentyLinesIsFound) {
    EXPECT_FLOAT_EQ(QOVATest::Screen::LegiblePixels(), 14);
    struct Case {
        float size, scale;
        bool tweening, found;
    };
    // What counts is the font size times the scale: 30 at 0.4 is drawn at 12 pixels and is found,
    // while 14 at 1 sits exactly on the limit and passes.
    for (const Case& c : {Case{14, 1, false, false}, Case{13, 1, false, true}, Case{30, 0.4f, false, true},
                          Case{30, 0.4f, true, false}, Case{30, 1, false, false}}) {
        SCOPED_TRACE(std::to_string(c.size) + " at " + std::to_string(c.scale) + (c.tweening ? ", scaling in" : ""));
        auto* rect = Rect("Line", 100, 100, 600, 60);
        auto* label = rect->GetGameObject()->AddComponent<Engine::UI::Label>();
        label->SetText("Spin the wheel");
        label->fontSize = c.size;
        rect->GetTransform().SetLocalScale({c.scale, c.scale, 1});
        // A bubble growing in is on its way to its size.
        if (c.tweening) Engine::ObjectTweens::Scale(rect->GetGameObject(), {1, 1, 1}, 1);
        const auto found = Drawn();
        // Exactly one finding is expected, and the assertion also guards the reads of found[0]
        // below.
        ASSERT_EQ(found.size(), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_EQ(found[0].object, "Canvas/Line");
            EXPECT_EQ(found[0].text, "Spin the wheel");
            EXPECT_NE(found[0].reason.find("under the 14 px a player reads"), std::string::npos) << found[0].reason;
        }
        // A label left behind would be counted again: the 13-pixel one would give the next case
        // two findings instead of one.
        Engine::DestroyImmediate(rect->GetGameObject());
    }
}

// The layouts keep their whole 16:9 reference in view: on a screen taller than that they fill a 16:9
// band of its width, and the text is read as on a 16:9 screen that wide; a wider screen reads by height.
TEST_F(ScreenCheckReadingTest, TheLegibleSizeFollowsTheSixteenByNineBandTheLayoutsFillIn) {
    struct Case {
        int width, height;
        float legible;
    };
    // At 960x720 the 16:9 band is 960 * 9 / 16 = 540 high, so the limit is 14 * 540 / 720 = 10.5.
    // At 1024x768 the band is 576 high, which gives 11.2. 1680x720 is wider than 16:9 and keeps
    // the 14 of its 720 lines.
    for (const Case& c : {Case{1280, 720, 14}, Case{960, 720, 10.5f}, Case{1024, 768, 11.2f}, Case{1680, 720, 14}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Engine::Screen::SetResolution(c.width, c.height, false);
        app.RunFrame();
        // The expected limits hold only for the requested size, so a case whose resolution was not
        // taken stops here.
        ASSERT_EQ(Engine::Screen::Height(), c.height);
        EXPECT_NEAR(QOVATest::Screen::LegiblePixels(), c.legible, 0.01f);
        EXPECT_FLOAT_EQ(Engine::UI::Label::LegibleScreenPixels(), QOVATest::Screen::LegiblePixels());
    }
    Engine::Screen::SetResolution(1280, 720, false);
    app.RunFrame();
}

TEST_F(ScreenCheckReadingTest, AnIconDrawnAsAStandInForItsPictureIsFound) {
    QOVATest::LogCapture quiet; // the stand-in says so in the log
    auto picture = Engine::ShapeSprites::RoundedPanel("Picture", 8, 2);
    Engine::Sprites::Register(picture, "Icons");
    struct Case {
        const char* name;
        bool inPack, shown, found;
    };
    for (const Case& c : {Case{"Picture", true, true, false}, Case{"Missing", false, true, true},
                          Case{"Missing", false, false, false}}) {
        SCOPED_TRACE(std::string(c.name) + (c.shown ? "" : ", hidden"));
        auto* image = Rect("Icon", 100, 100, 64, 64)->GetGameObject()->AddComponent<Engine::UI::Image>();
        image->sprite = Engine::ShapeSprites::Icon("Icons", c.name, "Mi", {0.5f, 0.2f, 0.6f, 1});
        ASSERT_EQ(image->sprite->IsPlaceholder(), !c.inPack);
        if (!c.shown) image->SetColor({1, 1, 1, 0});
        const auto found = Drawn();
        ASSERT_EQ(found.size(), c.found ? 1u : 0u);
        if (c.found) {
            EXPECT_EQ(found[0].reason, "icon Missing drawn as a stand-in, not its picture");
        }
        Engine::DestroyImmediate(image->GetGameObject());
    }
}

} // namespace ScreenCheckReadingTests
