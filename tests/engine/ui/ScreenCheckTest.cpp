#include <gtest/gtest.h>

#include <gtest/gtest-spi.h>

#include <filesystem>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/screen/ScreenCheck.h"

namespace ScreenCheckTests {

using Engine::UI::Label;
using QOVATest::Screen::Finding;

// A small screen with one fixture at a time, checked as a screen test's screenshot would be.
class ScreenCheckTest : public EngineTest::UiFixture {
protected:
    Label* MakeLabel(const std::string& name, float x, float y, float w, float h, const std::string& text,
                     float size = 20) {
        auto* label = MakeRect(name, Root(), x, y, w, h)->GetGameObject()->AddComponent<Label>();
        label->SetText(text);
        label->fontSize = size;
        return label;
    }
    Engine::UI::Button* MakeButton(const std::string& name, float x, float y, float w, float h) {
        auto* image = MakeImage(name, Root(), x, y, w, h, Platform::Color::White());
        return image->GetGameObject()->AddComponent<Engine::UI::Button>();
    }
    std::vector<Finding> Drawn() {
        app.RunFrame();
        Engine::UI::Canvas::ForceUpdateCanvases();
        return QOVATest::Screen::Check("fixture");
    }
    static bool Names(const std::vector<Finding>& found, const std::string& object, const std::string& reasonPart) {
        for (const Finding& f : found)
            if (f.object == "Canvas/" + object && f.reason.find(reasonPart) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ScreenCheckTest, TextThatFitsAndControlsInViewPass) {
    MakeLabel("Title", 10, 180, 300, 40, "Fits well");
    MakeLabel("Wrapped", 10, 100, 150, 70, "Two short lines of text");
    MakeLabel("Tagged", 10, 60, 300, 30, "<color=#FF0000>red</color> & #1 & mail@ hello");
    MakeButton("Play", 10, 10, 100, 40);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ScreenCheckTest, FindsTextOutsideItsBoxAndNamesTheScreenObjectAndText) {
    struct Case {
        const char* name;
        float w, h;
        bool wrap;
        const char* text;
        const char* reason;
    } cases[] = {
        {"TooWide", 60, 40, false, "Open bottom row", "wide in a box 60 wide"},
        {"WrapsPastHeight", 80, 26, true, "We like the soup and the wine a lot", "(wrapped)"},
        {"LongWord", 50, 200, true, "InnerBodyAccessoryNone", "wide in a box 50 wide"},
    };
    for (const Case& c : cases) {
        auto* label = MakeLabel(c.name, 10, 10, c.w, c.h, c.text);
        label->wordWrapping = c.wrap;
        label->shrinkToFit = false; // a box that does not fit its text, as the check must find it
        auto found = Drawn();
        EXPECT_TRUE(Names(found, c.name, c.reason)) << c.name << ": " << (found.empty() ? "" : found[0].Describe());
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found[0].screen, "fixture");
        EXPECT_EQ(found[0].text, c.text);
        EXPECT_NE(found[0].Describe().find(std::string("fixture|Canvas/") + c.name), std::string::npos);
        Engine::DestroyImmediate(label->GetGameObject());
    }
}

TEST_F(ScreenCheckTest, FindsTextScaledDownTooSmallToRead) {
    auto* banner = MakeLabel("Banner", 10, 100, 280, 40, "Spin the wheel!", 30);
    auto found = Drawn();
    EXPECT_TRUE(found.empty());
    banner->GetTransform().SetLocalScale({0.1f, 0.1f, 1});
    found = Drawn();
    EXPECT_TRUE(Names(found, "Banner", "px a player reads"));
}

TEST_F(ScreenCheckTest, FindsUnresolvedKeysAndSymbols) {
    for (const char* text : {"#missing", "Press @UI/Cancel to go back", "Tip: #belvyTip01"}) {
        auto* label = MakeLabel("Raw", 10, 100, 300, 60, text);
        auto found = Drawn();
        EXPECT_TRUE(Names(found, "Raw", "unresolved")) << text;
        Engine::DestroyImmediate(label->GetGameObject());
    }
    // A hidden label is not read.
    auto* hidden = MakeLabel("Hidden", 10, 100, 300, 60, "#missing");
    hidden->SetAlpha(0);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ScreenCheckTest, FindsControlsOffScreenOrWhollyCovered) {
    MakeButton("OffScreen", 300, 10, 100, 40); // the screen is 320 wide
    auto found = Drawn();
    EXPECT_TRUE(Names(found, "OffScreen", "not wholly on screen"));

    MakeButton("Hidden", 100, 100, 40, 40);
    MakeImage("Board", Root(), 80, 80, 120, 120, Platform::Color{0, 0, 1, 1});
    found = Drawn();
    EXPECT_TRUE(Names(found, "Hidden", "wholly covered by Canvas/Board"));

    // Partly covered still reads as a control; a cover that lets the pointer through does not count.
    auto* peek = MakeButton("Peeking", 10, 150, 60, 40);
    MakeImage("HalfCover", Root(), 40, 150, 60, 40, Platform::Color{0, 0, 1, 1});
    auto* glass = MakeImage("Glass", Root(), 0, 0, 320, 240, Platform::Color{0, 0, 1, 1});
    glass->raycastTarget = false;
    found = Drawn();
    EXPECT_FALSE(Names(found, "Peeking", "covered"));
    EXPECT_FALSE(Names(found, "Hidden", "Glass"));
    (void)peek;
}

TEST_F(ScreenCheckTest, AShotFailsOnAFindingAndWritesThePicture) {
    MakeLabel("Raw", 10, 100, 300, 60, "#missing");
    app.RunFrame();
    EXPECT_NONFATAL_FAILURE(QOVATest::Screen::Shot("screen_check_fixture"), "screen_check_fixture|Canvas/Raw");
    EXPECT_TRUE(std::filesystem::exists(QOVATest::Screen::ShotPath("screen_check_fixture")));
}

} // namespace ScreenCheckTests
