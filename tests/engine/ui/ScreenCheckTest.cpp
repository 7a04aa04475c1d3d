/*
 * Tests the whole screen check on small fixtures: text that leaves its box or is too small,
 * unresolved keys, controls off the screen, and things covered by other drawings. A test builds
 * labels, buttons and images on the canvas of UiFixture, calls Drawn to lay them out and collect
 * the findings, and looks for the object and part of the reason with Names. Creation order
 * matters, since a later sibling is drawn over an earlier one. The last test goes through Shot,
 * which turns a finding into a test failure.
 */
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
    // True if one single finding matches both the object and the reason. The object is the path
    // below the root canvas, so "Play" stands for "Canvas/Play"; findings about other objects are
    // ignored, which lets a test leave earlier fixtures on the screen.
    static bool Names(const std::vector<Finding>& found, const std::string& object, const std::string& reasonPart) {
        for (const Finding& f : found)
            if (f.object == "Canvas/" + object && f.reason.find(reasonPart) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ScreenCheckTest, TextThatFitsAndControlsInViewPass) {
    // The fixtures are placed apart from each other, because an overlap would be reported as
    // covering.
    MakeLabel("Title", 10, 180, 300, 40, "Fits well");
    MakeLabel("Wrapped", 10, 100, 150, 70, "Two short lines of text");
    // None of these marks is an unresolved key: the first # belongs to a colour tag, "#1" is a
    // number and the @ is followed by a space.
    MakeLabel("Tagged", 10, 60, 300, 30, "<color=#FF0000>red</color> & #1 & mail@ hello");
    MakeButton("Play", 10, 10, 100, 40);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ScreenCheckTest, FindsTextOutsideItsBoxAndNamesTheScreenObjectAndText) {
    // Each row breaks a box in its own way: a line too wide without wrapping, wrapped lines too
    // high for 26 pixels, and one word with no place to break, which stays too wide for 50 pixels
    // even with wrapping on and plenty of height.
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
        // Must be fatal, as the checks below read found[0].
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found[0].screen, "fixture");
        EXPECT_EQ(found[0].text, c.text);
        EXPECT_NE(found[0].Describe().find(std::string("fixture|Canvas/") + c.name), std::string::npos);
        // The next case uses the same place, where a leftover label would add findings of its own.
        Engine::DestroyImmediate(label->GetGameObject());
    }
}

TEST_F(ScreenCheckTest, FindsTextScaledDownTooSmallToRead) {
    auto* banner = MakeLabel("Banner", 10, 100, 280, 40, "Spin the wheel!", 30);
    auto found = Drawn();
    EXPECT_TRUE(found.empty());
    // 30 pixels * 0.08 = 2.4. The limit on this 320x240 screen is 3.5, from a 16:9 band 180 high:
    // 14 * 180 / 720.
    banner->GetTransform().SetLocalScale({0.08f, 0.08f, 1});
    found = Drawn();
    EXPECT_TRUE(Names(found, "Banner", "px a player reads"));
}

TEST_F(ScreenCheckTest, FindsUnresolvedKeysAndSymbols) {
    // A key or symbol is found alone, inside a sentence and at its end.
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
    // The button runs from 300 to 400, so only 20 of its 100 pixels are in view.
    MakeButton("OffScreen", 300, 10, 100, 40); // the screen is 320 wide
    auto found = Drawn();
    EXPECT_TRUE(Names(found, "OffScreen", "not wholly on screen"));

    MakeButton("Hidden", 100, 100, 40, 40);
    // Covers 80..200 both ways and is drawn after the button at 100..140, which therefore has no
    // pixel left in sight.
    MakeImage("Board", Root(), 80, 80, 120, 120, Platform::Color{0, 0, 1, 1});
    found = Drawn();
    EXPECT_TRUE(Names(found, "Hidden", "wholly covered by Canvas/Board"));

    // Partly covered is still in reach (so not "wholly"), but hides part of it; a veil over the whole
    // screen stands in front of everything and hides nothing in play.
    MakeButton("Peeking", 10, 150, 60, 40);
    // Covers x from 40 to 100, the right half of the button at 10..70.
    MakeImage("HalfCover", Root(), 40, 150, 60, 40, Platform::Color{0, 0, 1, 1});
    auto* glass = MakeImage("Glass", Root(), 0, 0, 320, 240, Platform::Color{0, 0, 1, 1});
    // The glass is opaque and drawn last, yet the findings must go on naming the half cover and
    // the board.
    glass->raycastTarget = false;
    found = Drawn();
    EXPECT_FALSE(Names(found, "Peeking", "wholly covered"));
    EXPECT_TRUE(Names(found, "Peeking", "control is covered by Canvas/HalfCover"));
    EXPECT_FALSE(Names(found, "Hidden", "Glass"));
}

TEST_F(ScreenCheckTest, FindsTextAndControlsPartlyUnderAnotherDrawingNamingBoth) {
    struct Case {
        const char* what;
        float x, y, w, h; // the cover
        bool found;
    } cases[] = {
        {"over the end of the line", 150, 100, 80, 30, true},
        {"over its first letters", 0, 100, 30, 30, true},
        {"beside the letters, in the box's empty margin", 250, 100, 60, 30, false},
        {"touching the top of the line", 40, 123, 80, 20, false},
    };
    MakeLabel("Line", 10, 100, 300, 30, "Some words to read", 20);
    for (const Case& c : cases) {
        auto* cover = MakeImage("Counter", Root(), c.x, c.y, c.w, c.h, Platform::Color{1, 0.8f, 0, 1});
        auto found = Drawn();
        EXPECT_EQ(Names(found, "Line", "text is covered by Canvas/Counter"), c.found) << c.what;
        // A cover left from the first two cases would still be reported in the last two, which
        // expect nothing.
        Engine::DestroyImmediate(cover->GetGameObject());
    }
    // A control's own icon on its face is part of it; a faint glint, or something drawn under it, is no cover.
    auto* button = MakeButton("Play", 10, 10, 120, 50);
    // A child of the button, so its position counts from the button's corner.
    MakeImage("Icon", button->GetGameObject(), 5, 5, 30, 30, Platform::Color{0, 0, 0, 1});
    // Reaches past the button's right edge at 130, so it is its alpha of 0.1 that keeps it from
    // counting as a cover.
    MakeImage("Glint", Root(), 60, 20, 100, 30, Platform::Color{1, 1, 1, 0.1f});
    EXPECT_TRUE(Drawn().empty());
    // A sibling badge set within its face is a decoration; one reaching past its edge covers it.
    auto* badge = MakeImage("Badge", Root(), 100, 40, 40, 30, Platform::Color{1, 0, 0, 1});
    // The badge spans 100..140 by 40..70 and so passes the button's edges at 130 and 60. Moved to
    // (60, 20) it spans 60..100 by 20..50 and lies wholly on the face.
    EXPECT_TRUE(Names(Drawn(), "Play", "control is covered by Canvas/Badge"));
    Engine::UI::RectTransform::Of(badge->GetGameObject())->SetAnchoredPosition({60, 20});
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(ScreenCheckTest, AShotFailsOnAFindingAndWritesThePicture) {
    MakeLabel("Raw", 10, 100, 300, 60, "#missing");
    app.RunFrame();
    // Passes only if the shot raises exactly one non-fatal failure containing this text, so the
    // fixture must have a single fault.
    EXPECT_NONFATAL_FAILURE(QOVATest::Screen::Shot("screen_check_fixture"), "screen_check_fixture|Canvas/Raw");
    EXPECT_TRUE(std::filesystem::exists(QOVATest::Screen::ShotPath("screen_check_fixture")));
}

} // namespace ScreenCheckTests
