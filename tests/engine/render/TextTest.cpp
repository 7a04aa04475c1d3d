/*
 * Checks rich text from markup to pixels: tags are parsed into styled runs, a text block measures
 * and wraps them, and its texture is examined by counting pixels. The measuring tests only set a
 * style and text and query sizes, while the pixel tests first create a software renderer and then
 * ask the block for its texture. Thresholds and ratios stand in for exact glyph shapes, so the
 * checks do not depend on one font's precise outlines.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderQueue.h"
#include "engine/render/RichText.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/TextBlock.h"
#include "support/LogCapture.h"

using namespace Engine;

TEST(RichText, TagsNestAndUnknownTagsStayText) {
    // Expected runs: "a", bold "b", bold red "c", half-size "d", "<x>e", and the sprite. Closing
    // tags directly after one another add no empty run, and the unknown tag joins the text that
    // follows it.
    auto runs = RichText::Parse(
        "a<b>b<color=#FF0000>c</color></b><size=50%>d</size><x>e<sprite=\"Icons\" name=\"Star\">");
    // Stops the test here on a wrong count, since the lines below index up to runs[5].
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color, Platform::Color(1, 0, 0, 1));
    EXPECT_TRUE(runs[2].bold);
    EXPECT_FLOAT_EQ(runs[3].sizeScale, 0.5f);
    EXPECT_EQ(runs[4].text, "<x>e");
    EXPECT_TRUE(runs[5].isSprite);
    EXPECT_EQ(runs[5].spriteAsset, "Icons");
    EXPECT_EQ(runs[5].spriteName, "Star");
    EXPECT_EQ(RichText::StripTags("<color=#00ff00>go</color> <b>on</b>"), "go on");
    // With false as the second argument the tag is kept as literal text.
    EXPECT_EQ(RichText::Parse("<b>x", false)[0].text, "<b>x");
    EXPECT_FALSE(RichText::ParseHexColor("#12345").has_value());
    // The length counts characters, not bytes: the accented letter takes two bytes, so two
    // characters give three bytes.
    EXPECT_EQ(Utf8::Prefix("h\xC3\xA9llo", 2), "h\xC3\xA9");
}

TEST(TextBlock, PreferredWidthGrowsWithTextAndWrappingAddsLines) {
    TextBlock block;
    TextStyle style;
    style.fontSize = 20;
    block.SetStyle(style);
    block.SetText("Hello");
    float shortWidth = block.PreferredWidth();
    block.SetText("Hello there, how are you?");
    float longWidth = block.PreferredWidth();
    EXPECT_GT(shortWidth, 20);
    EXPECT_GT(longWidth, shortWidth * 2);
    float oneLine = block.PreferredHeight();
    EXPECT_EQ(block.LineCount(), 1);

    // The text is more than twice shortWidth, so at 1.5 times that width it cannot stay on one
    // line.
    style.wrapWidth = shortWidth * 1.5f;
    block.SetStyle(style);
    EXPECT_GT(block.LineCount(), 2);
    EXPECT_GT(block.PreferredHeight(), oneLine * 2);
    EXPECT_FLOAT_EQ(block.PreferredWidth(), longWidth); // unwrapped width is still what it wants
    EXPECT_LE(block.Size().x, style.wrapWidth + 1);
}

// A space may hang past the edge where a line wraps; it is no part of the line's width, so a
// wrapped block is never wider than it was asked to wrap at.
TEST(TextBlock, TheSpaceWhereALineWrapsIsNoPartOfItsWidth) {
    TextBlock block;
    TextStyle style;
    style.fontSize = 20;
    block.SetStyle(style);
    block.SetText("Hello");
    const float word = block.PreferredWidth();
    block.SetText("Hello ");
    const float space = block.PreferredWidth() - word;
    // Keeps the test meaningful: with a word of 50 and a space of 6 the wrap width is 53, and
    // counting the space would give 56. A tiny space would make the two results hard to tell
    // apart.
    ASSERT_GT(space, 2);
    style.wrapWidth = word + space / 2; // the word fits, its space runs past the edge
    block.SetStyle(style);
    block.SetText("Hello there");
    EXPECT_EQ(block.LineCount(), 2);
    // The size reported is the wrap width itself, not the narrower width of the longest word.
    EXPECT_FLOAT_EQ(block.Size().x, style.wrapWidth);
}

TEST(TextBlock, ColorTagColoursItsPixelsOnScreen) {
    QOVATest::SoftwareRenderer renderer(200, 40);
    TextBlock block;
    TextStyle style;
    style.fontSize = 28;
    block.SetStyle(style);
    block.SetText("<color=#FF0000>RRRR</color><color=#0000FF>BBBB</color>");
    auto texture = block.GetTexture();
    ASSERT_NE(texture, nullptr);
    RenderQueue queue;
    // With an identity transform the quad's coordinates are target pixels, so texture pixel (x, y)
    // is read back at the same place in the screenshot.
    queue.Begin(Affine2D{});
    queue.AddPixelQuad(texture->Native(), {0, 0, float(texture->Width()), float(texture->Height())},
                       Platform::Color::White(), Platform::Color::White(), {});
    queue.Flush(renderer.Get());
    SDL_Surface* shot = Screenshot::Capture();
    int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
    float half = texture->Width() / 2.0f;
    for (int y = 0; y < texture->Height(); ++y)
        for (int x = 0; x < texture->Width(); ++x) {
            auto p = Screenshot::PixelAt(shot, x, y);
            // Strict limits skip the softened glyph edges, so only nearly pure red or blue counts.
            bool red = p.r > 200 && p.g < 40 && p.b<40, blue = p.b> 200 && p.r < 40 && p.g < 40;
            (x < half ? redLeft : redRight) += red;
            (x < half ? blueLeft : blueRight) += blue;
        }
    SDL_FreeSurface(shot);
    EXPECT_GT(redLeft, 30);
    EXPECT_GT(blueRight, 30);
    EXPECT_EQ(redRight, 0);
    EXPECT_EQ(blueLeft, 0);
}

TEST(TextBlock, CachedUntilChangedAndVisibleCharactersLimitInk) {
    QOVATest::SoftwareRenderer renderer;
    TextBlock block;
    TextStyle style;
    style.fontSize = 20;
    block.SetStyle(style);
    block.SetText("WWWWWW");
    block.GetTexture();
    // Setting equal text and an equal style again must not discard the texture already made.
    block.SetText("WWWWWW");
    block.SetStyle(style);
    block.GetTexture();
    EXPECT_EQ(block.RenderCount(), 1);

    auto ink = [&](int visible) {
        style.maxVisibleCharacters = visible;
        block.SetStyle(style);
        SDL_Surface* s = block.GetTexture()->Surface();
        int count = 0;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) count += Screenshot::PixelAt(s, x, y).a > 128;
        return count;
    };
    // Six equal letters mean three should leave about half the ink: of 600 pixels, 300, well
    // between the limits of 200 and 400. Here -1 sets no limit.
    int all = ink(-1), three = ink(3), none = ink(0);
    EXPECT_EQ(none, 0);
    EXPECT_GT(three, all / 3);
    EXPECT_LT(three, all * 2 / 3);
    // The last style shows no characters, yet the count still covers the whole text.
    EXPECT_EQ(block.CharacterCount(), 6);
}

TEST(TextBlock, OutlineAndGradientAndInlineSpriteRender) {
    QOVATest::SoftwareRenderer renderer;
    QOVATest::LogCapture log;
    TextBlock block;
    TextStyle style;
    style.fontSize = 30;
    style.outlineWidth = 2;
    style.outlineColor = Platform::Color(0, 1, 0);
    // Both gradient ends have full red, as does any blend of them, so pixels with high green and
    // low red can come only from the outline.
    style.gradient = {{Platform::Color(1, 1, 1), Platform::Color(1, 0, 0)}};
    block.SetStyle(style);
    block.SetText("I <sprite name=\"NoSuchIcon\">");
    SDL_Surface* s = block.GetTexture()->Surface();
    int green = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            auto p = Screenshot::PixelAt(s, x, y);
            green += p.a > 200 && p.g > 200 && p.r < 60;
        }
    EXPECT_GT(green, 10);
    EXPECT_EQ(log.Count("NoSuchIcon"), 1); // the inline sprite fell back to a placeholder
    // Sprite state is shared beyond this test, so it is cleared before others run.
    Sprites::Clear();
}
