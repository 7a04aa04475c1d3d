#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/screen/ScreenCheck.h"
#include "UiFixture.h"
#include "engine/render/RichText.h"
#include "engine/ui/Label.h"
#include "platform/TextMarkup.h"

using Engine::RichText;
using Engine::TextRun;
using Platform::TextMarkup;

namespace EngineTest {

TEST(LabelMarkup, APersonsTextMadeLiteralReadsBackAsTyped) {
    for (const std::string typed : {"Ann", "<size=400><color=red>", "<b>Bo</b>", "</noparse><b>x", "<noparse>",
                                    "a</NOPARSE>b</noparse>c", "<sprite name=\"x\">", "<", "</noparse"}) {
        SCOPED_TRACE(typed);
        std::vector<TextRun> runs = RichText::Parse("[" + TextMarkup::Literal(typed) + "]");
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].text, "[" + typed + "]");
        EXPECT_FALSE(runs[0].bold);
        EXPECT_FALSE(runs[0].color);
        EXPECT_FALSE(runs[0].sizePixels);
        EXPECT_FALSE(runs[0].isSprite);
    }
    EXPECT_EQ(TextMarkup::Literal("Ann"), "Ann"); // nothing to guard: unchanged
    // Markup of the game's own around it still applies; an unclosed stretch runs to the end.
    std::vector<TextRun> runs = RichText::Parse("<b>Dear</b> <noparse><i>Eve");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[1].text, " <i>Eve");
    EXPECT_FALSE(runs[1].italic);
}

class LabelMarkupTest : public UiFixture {};

// A letter whose writer's name is made of markup: the name shows as typed, the rest of the letter keeps
// its own style. Written to screenshots/letter_markup_name.png in the build folder for a person to look at.
TEST_F(LabelMarkupTest, ANameWithMarkupIsDrawnLiterally) {
    using namespace Engine::UI;
    MakeImage("Paper", Root(), 0, 0, 320, 240, {0.96f, 0.93f, 0.85f, 1})->raycastTarget = false;
    const std::string name = "<size=400><color=red>Mallory";
    auto makeLabel = [&](float y, const std::string& text, bool rich) {
        auto* label = MakeRect("Letter", Root(), 10, y, 300, 60)->GetGameObject()->AddComponent<Label>();
        label->fontSize = 14;
        label->richText = rich;
        label->SetColor({0.15f, 0.1f, 0.2f, 1});
        label->SetText(text);
        return label;
    };
    Label* letter = makeLabel(
        150, "<b>Dear agency,</b> " + TextMarkup::Literal(name) + " thanks you for a lovely date.", true);
    Label* plain = makeLabel(70, "From " + name, false);
    Label* reference = makeLabel(0, "<b>Dear agency,</b> Mallory thanks you for a lovely date.", true);
    app.RunFrames(2);

    const std::string shown = "Dear agency, " + name + " thanks you for a lovely date.";
    EXPECT_EQ(letter->CharacterCount(), static_cast<int>(Engine::Utf8::CountCodePoints(shown)));
    EXPECT_EQ(plain->CharacterCount(), static_cast<int>(Engine::Utf8::CountCodePoints("From " + name)));
    // Not 400 pixels tall: the size tag in the name did nothing.
    EXPECT_LT(letter->PreferredHeight(), 100);
    EXPECT_LT(reference->PreferredHeight(), 100);

    app.RunFrame();
    QOVATest::Screen::Shot("letter_markup_name");
}

} // namespace EngineTest

namespace EngineTest {

// A wrapped label shrunk to nothing, by a zero font size or a zero scale, draws nothing and takes
// the frame down with it no more.
TEST_F(LabelMarkupTest, AWrappedLabelShrunkToNothingDrawsNothing) {
    using namespace Engine::UI;
    for (const bool scaledAway : {false, true}) {
        SCOPED_TRACE(scaledAway ? "scaled to zero" : "font size zero");
        auto* rect = MakeRect("Shrunk", Root(), 10, 10, 200, 60);
        auto* label = rect->GetGameObject()->AddComponent<Label>();
        label->fontSize = scaledAway ? 20 : 0;
        label->wordWrapping = true;
        label->SetText("A town to unlock on the map");
        if (scaledAway) rect->GetGameObject()->GetTransform().SetLocalScale({0, 0, 1});
        SDL_Surface* shot = DrawCanvases();
        ASSERT_NE(shot, nullptr);
        SDL_FreeSurface(shot);
        rect->GetGameObject()->SetActive(false);
    }
}

} // namespace EngineTest
