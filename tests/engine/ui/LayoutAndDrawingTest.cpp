/*
 * Checks layout components by the rectangles they give their children, labels by the sizes they
 * report, and the canvas by the pixels and lists it produces. Tests of groups and of canvas scale
 * change settings, force a rebuild or a canvas update, and only then read the results. Drawing
 * tests take a surface from DrawCanvases, sample it and free it. Canvas positions count up from
 * the bottom while surface rows count down, so samples are flipped with the surface height.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace Engine::UI;
using Platform::Vector2;

namespace EngineTest {

class LayoutTest : public UiFixture {
protected:
    // The lower-left corner of a rectangle in its parent's rectangle, from the parent's lower-left.
    static Vector2 CornerInParent(RectTransform* r) {
        // Both rectangles are relative to their own pivots, and the local position runs from pivot
        // to pivot, so adding the child's corner and taking off the parent's gives the distance
        // between corners. In a parent 200 wide with a centred pivot, a child with its pivot at
        // its left edge and p.x = -70 gives -70 + 0 + 100 = 30.
        Platform::Rect pr = r->ParentRect()->GetRect();
        Platform::Rect own = r->GetRect();
        auto p = r->GetTransform().LocalPosition();
        return {p.x + own.x - pr.x, p.y + own.y - pr.y};
    }
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithSpacing) {
    RectTransform* panel = MakeRect("Panel", Root(), 0, 0, 200, 220);
    auto* group = panel->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 8;
    // The group only places the rows: their 120 x 50 must survive, and the 54 px left in the panel
    // (220 - 166) must not be shared out among them.
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(MakeRect("Row" + std::to_string(i), panel->GetGameObject(), 0, 0, 120, 50));
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    // Tops at 220, 162, 104 from the panel's bottom.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(CornerInParent(rows[i]).x, 0, 1e-3f);
        EXPECT_NEAR(CornerInParent(rows[i]).y + 50, 220 - i * 58.0f, 1e-3f);
        EXPECT_NEAR(rows[i]->Width(), 120, 1e-3f);
    }
    EXPECT_NEAR(group->PreferredHeight(), 3 * 50 + 2 * 8, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupControlsSizesPaddingAlignmentAndFlexibleShares) {
    RectTransform* bar = MakeRect("Bar", Root(), 0, 0, 300, 60);
    auto* group = bar->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    // The first pair is horizontal, the second vertical: 20 px go from the width of 300 and 10
    // from the height of 60, which leaves the 50 checked for the height of a.
    group->padding = {10, 10, 5, 5};
    group->spacing = 4;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = true;
    auto* a = MakeRect("A", bar->GetGameObject(), 0, 0, 1, 1);
    auto* b = MakeRect("B", bar->GetGameObject(), 0, 0, 1, 1);
    auto* ea = a->GetGameObject()->AddComponent<LayoutElement>();
    ea->preferredWidth = 50;
    auto* eb = b->GetGameObject()->AddComponent<LayoutElement>();
    eb->preferredWidth = 30;
    eb->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    EXPECT_NEAR(a->Width(), 50, 1e-3f);
    EXPECT_NEAR(b->Width(), 300 - 20 - 4 - 50, 1e-3f) << "the flexible child takes the rest";
    EXPECT_NEAR(CornerInParent(b).x, 10 + 50 + 4, 1e-3f);
    EXPECT_NEAR(a->Height(), 50, 1e-3f) << "stretched across, inside the padding";

    // With no flexible child the content is 50 + 4 + 30 = 84 wide, so there is slack for the
    // alignment to act on; b then spans 260 to 290, up to the right padding.
    eb->flexibleWidth = -1;
    group->childAlignment = TextAnchor::MiddleRight;
    LayoutRebuilder::ForceRebuildLayoutImmediate(bar);
    EXPECT_NEAR(CornerInParent(b).x + b->Width(), 290, 1e-3f) << "aligned right when nothing is flexible";
}

TEST_F(LayoutTest, GridFillsRowsAndFitterSizesToContent) {
    // The height of 10 holds no row; the fitter must replace it with that of three rows, 70.
    RectTransform* grid = MakeRect("Grid", Root(), 0, 0, 100, 10);
    auto* g = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    g->cellSize = {40, 20};
    g->spacing = {5, 5};
    g->constraint = GridConstraint::FixedColumnCount;
    g->constraintCount = 2;
    grid->GetGameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("C" + std::to_string(i), grid->GetGameObject(), 0, 0, 1, 1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(grid->Height(), 3 * 20 + 2 * 5, 1e-3f);
    EXPECT_NEAR(CornerInParent(cells[3]).x, 45, 1e-3f);
    // Cell 3 is the second in the second row. That row's top lies 25 below the grid's top and its
    // bottom 45 below, which is 25 from the grid's bottom.
    EXPECT_NEAR(CornerInParent(cells[3]).y, 70 - 45, 1e-3f) << "second row";
    // With cell 1 gone, cell 2 moves from the start of the second row to the second place of the
    // first, at x = 40 + 5.
    cells[1]->GetGameObject()->SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
    EXPECT_NEAR(CornerInParent(cells[2]).x, 45, 1e-3f) << "inactive children take no cell";
}

TEST_F(LayoutTest, LabelReportsItsTextSizeAndWrapsToItsWidth) {
    RectTransform* box = MakeRect("Box", Root(), 0, 0, 60, 200);
    auto* label = box->GetGameObject()->AddComponent<Label>();
    label->fontSize = 20;
    label->SetText("one two three four five");
    float oneLine = label->PreferredWidth();
    EXPECT_GT(oneLine, 60);
    EXPECT_GT(label->LineCount(), 1);
    EXPECT_GT(label->PreferredHeight(), 40);
    label->wordWrapping = false;
    EXPECT_EQ(label->LineCount(), 1);
    label->autoSize = true;
    label->fontSizeMin = 4;
    label->fontSizeMax = 40;
    EXPECT_LT(label->EffectiveFontSize(), 20) << "shrinks to fit 60 wide";
}

// A text longer than its box (a longer language's words) is drawn smaller until it fits, never below the
// legible size, and a text that fits keeps its size.
TEST_F(LayoutTest, LabelShrinksItsTextToFitButNotBelowTheLegibleSize) {
    // Same means the font size is untouched, Smaller that it drops but not under the legible size,
    // Legible that it stops there although the text still overflows.
    struct Case {
        const char* name;
        float width, height, fontSize;
        bool wrap, shrink;
        const char* text;
        enum { Same, Smaller, Legible } expected;
    };
    // The box decides the outcome: 60 px is too narrow for the longer text on one line at 20, 10
    // px is hopeless at a legible size, and a 0 x 0 box offers nothing to fit into, so the size
    // stays. Off has the text and box of TooLong with shrinking switched off.
    const Case cases[] = {
        {"Fits", 200, 40, 20, false, true, "Play", Case::Same},
        {"TooLong", 60, 40, 20, false, true, "Spielen Sie jetzt", Case::Smaller},
        {"WrapsPastHeight", 90, 30, 20, true, true, "Commencer une nouvelle partie", Case::Smaller},
        {"NeverFits", 10, 40, 20, false, true, "Geburtstagsfeierlichkeiten", Case::Legible},
        {"AlreadySmall", 10, 40, 4, false, true, "Geburtstag", Case::Same},
        {"Off", 60, 40, 20, false, false, "Spielen Sie jetzt", Case::Same},
        {"SizedByItsText", 0, 0, 20, false, true, "Spielen Sie jetzt", Case::Same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* label = MakeRect(c.name, Root(), 0, 0, c.width, c.height)->GetGameObject()->AddComponent<Label>();
        label->fontSize = c.fontSize;
        label->wordWrapping = c.wrap;
        label->shrinkToFit = c.shrink;
        label->SetText(c.text);
        const float legible = label->LegibleFontSize();
        ASSERT_GT(legible, 3);
        ASSERT_LT(legible, 10);
        const float size = label->EffectiveFontSize();
        switch (c.expected) {
        case Case::Same:
            EXPECT_EQ(size, c.fontSize);
            break;
        case Case::Smaller: {
            EXPECT_LT(size, c.fontSize);
            EXPECT_GE(size, std::round(legible));
            // It fits now: the screen's measure of it lies inside the box.
            label->fontSize = size;
            label->shrinkToFit = false;
            // Wrapped text is held to the height, a single line to the width. The slack grows with
            // the font: at size 10 it is 2 + 3 = 5 px.
            EXPECT_LE(label->wordWrapping ? label->PreferredHeight() : label->PreferredWidth(),
                      (label->wordWrapping ? c.height : c.width) + 2 + 0.3f * size);
            break;
        }
        case Case::Legible:
            EXPECT_EQ(size, std::round(legible));
            break;
        }
    }
    // Auto-sizing stops at the legible size too, unless the label was made to be smaller than that.
    auto* banner = MakeRect("Banner", Root(), 0, 0, 10, 40)->GetGameObject()->AddComponent<Label>();
    banner->SetText("Geburtstagsfeierlichkeiten");
    banner->autoSize = true;
    banner->fontSizeMin = 2;
    banner->fontSizeMax = 30;
    EXPECT_EQ(banner->EffectiveFontSize(), std::round(banner->LegibleFontSize()));
    // Now the whole range of 2 to 3 lies under the legible size, which can no longer be the floor;
    // the label falls to its own minimum.
    banner->fontSizeMax = 3;
    EXPECT_EQ(banner->EffectiveFontSize(), 2);
}

TEST_F(LayoutTest, RectangleAnchorsKeepPlaceAndScreenPoints) {
    RectTransform* r = MakeRect("R", Root(), 30, 40, 50, 60);
    Platform::Rect before = r->ScreenRect();
    // The new anchors hang on the parent's centre and top right corner, so the offsets must be
    // worked out again for the rectangle to stay at 30 to 80 by 40 to 100.
    r->SetAnchorsKeepingPlace({0.5f, 0.5f}, {1, 1});
    Platform::Rect after = r->ScreenRect();
    EXPECT_NEAR(after.x, before.x, 1e-3f);
    EXPECT_NEAR(after.y, before.y, 1e-3f);
    EXPECT_NEAR(after.width, 50, 1e-3f);
    EXPECT_NEAR(after.height, 60, 1e-3f);
    EXPECT_TRUE(r->ContainsScreenPoint({31, 41}));
    EXPECT_FALSE(r->ContainsScreenPoint({29, 41}));
    Vector2 local;
    ASSERT_TRUE(r->ScreenPointToLocalPoint({55, 70}, local));
    EXPECT_NEAR(local.x, 25, 1e-3f);
    EXPECT_NEAR(local.y, 30, 1e-3f);
    r->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 10);
    EXPECT_NEAR(r->Width(), 10, 1e-3f);
}

TEST_F(LayoutTest, ReferenceResolutionScalesTheCanvasToTheScreen) {
    canvas->scaleMode = ScaleMode::ScaleWithScreenSize;
    canvas->screenMatchMode = Engine::UI::ScreenMatchMode::MatchWidthOrHeight;
    // A match of 1 gives the whole say to the height: 240 / 1080 is about 0.222, so a rectangle
    // 540 high covers 120 px of the screen.
    canvas->matchWidthOrHeight = 1;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(canvas->ScaleFactor(), 240.0f / 1080, 1e-4f);
    EXPECT_NEAR(canvas->Rectangle()->Height(), 1080, 1e-2f);
    RectTransform* half = MakeRect("Half", Root(), 0, 0, 960, 540);
    EXPECT_NEAR(half->ScreenRect().height, 120, 1e-2f);
    // By default the whole reference stays in view: on this 4:3 screen the width decides, and the
    // canvas is taller than its reference.
    canvas->screenMatchMode = Engine::UI::ScreenMatchMode::Shrink;
    Canvas::ForceUpdateCanvases();
    // The smaller of 320 / 1920 (0.167) and 240 / 1080 (0.222) wins, and 240 divided by that scale
    // makes the canvas 1440 high.
    EXPECT_NEAR(canvas->ScaleFactor(), 320.0f / 1920, 1e-4f);
    EXPECT_NEAR(canvas->Rectangle()->Width(), 1920, 1e-2f);
    EXPECT_NEAR(canvas->Rectangle()->Height(), 1440, 1e-2f);
}

class DrawingTest : public UiFixture {};

TEST_F(DrawingTest, MaskedImageOutsideItsMaskDrawsNothingAndNestedMasksIntersect) {
    // On the screen the outer mask covers 20 to 120 and the inner one, offset by 50 from it, 70 to
    // 170; only 70 to 120 belongs to both.
    auto* outer = MakeRect("Outer", Root(), 20, 20, 100, 100)->GetGameObject();
    outer->AddComponent<RectMask>();
    auto* inner = MakeRect("Inner", outer, 50, 50, 100, 100)->GetGameObject();
    inner->AddComponent<RectMask>();
    MakeImage("Outside", outer, 150, 0, 40, 40, {1, 0, 0, 1}); // wholly right of the outer mask
    MakeImage("Across", inner, 0, 0, 100, 100, {0, 1, 0, 1});  // clipped to 70..120 both ways
    SDL_Surface* shot = DrawCanvases();
    ASSERT_NE(shot, nullptr);
    int red = 0;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x)
            if (Engine::Screenshot::PixelAt(shot, x, y).r > 0) ++red;
    EXPECT_EQ(red, 0);
    auto green = [&](int x, int yUp) { return Engine::Screenshot::PixelAt(shot, x, shot->h - 1 - yUp).g > 200; };
    // 95 lies in both masks, 125 only in the inner one and 65 only in the outer one, so each mask
    // is tested apart.
    EXPECT_TRUE(green(95, 95));
    EXPECT_FALSE(green(125, 95)) << "outside the outer mask";
    EXPECT_FALSE(green(65, 95)) << "outside the inner mask";
    SDL_FreeSurface(shot);
}

TEST_F(DrawingTest, ImageFillAndGroupAlpha) {
    auto* image = MakeImage("Bar", Root(), 0, 0, 100, 20, {1, 1, 1, 1});
    image->type = ImageType::Filled;
    image->SetFillAmount(0.5f);
    SDL_Surface* shot = DrawCanvases();
    // Row h - 10 crosses the middle of the bar, which is 20 high at the bottom edge. Half filled,
    // it ends at x = 50, between the samples at 25 and 75.
    auto at = [&](SDL_Surface* s, int x) { return Engine::Screenshot::PixelAt(s, x, s->h - 10); };
    EXPECT_GT(at(shot, 25).r, 200);
    EXPECT_EQ(at(shot, 75).r, 0);
    SDL_FreeSurface(shot);
    image->GetGameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    shot = DrawCanvases();
    EXPECT_NEAR(at(shot, 25).r, 128, 3);
    SDL_FreeSurface(shot);
}

} // namespace EngineTest

#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace EngineTest {

TEST_F(DrawingTest, CanvasesStackBySortingOrderAndANestedCanvasSwitchesItsSubtree) {
    auto* front = Engine::GameObject::Create("Front")->AddComponent<Canvas>();
    front->scaleMode = ScaleMode::ConstantPixelSize;
    front->sortingOrder = 5;
    auto* top = MakeImage("Top", front->GetGameObject(), 0, 0, 50, 50, {0, 0, 1, 1});
    auto* under = MakeImage("Under", Root(), 0, 0, 100, 100, {1, 0, 0, 1});
    // Hits come back topmost first, so the sorting order of 5 must beat the fixture's canvas,
    // though Under is larger and was made later.
    auto hits = events->RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].graphic, top);
    EXPECT_EQ(hits[1].graphic, under);
    SDL_Surface* shot = DrawCanvases();
    EXPECT_GT(Engine::Screenshot::PixelAt(shot, 10, shot->h - 10).b, 200);
    SDL_FreeSurface(shot);

    auto* nested = MakeRect("Nested", Root(), 0, 0, 100, 100)->GetGameObject();
    nested->AddComponent<Canvas>()->SetEnabled(false);
    // Passing false keeps the local placement; the nested rectangle starts at the same corner, so
    // the image would still cover the sampled point if it were drawn.
    under->GetTransform().SetParent(&nested->GetTransform(), false);
    front->SetEnabled(false);
    EXPECT_TRUE(events->RaycastAll({10, 10}).empty());
    shot = DrawCanvases();
    EXPECT_EQ(Engine::Screenshot::PixelAt(shot, 10, shot->h - 10).r, 0);
    SDL_FreeSurface(shot);
}

TEST_F(DrawingTest, RawImageShowsItsTextureOverItsRectangle) {
    auto texture = Engine::Texture::Create(2, 2, "swatch");
    SDL_FillRect(texture->Surface(), nullptr, SDL_MapRGBA(texture->Surface()->format, 0, 255, 0, 255));
    // The pixels were written straight into the surface, so the texture has to be told that they
    // changed.
    texture->MarkDirty();
    auto* raw = MakeRect("Raw", Root(), 20, 20, 40, 40)->GetGameObject()->AddComponent<RawImage>();
    raw->texture = texture;
    SDL_Surface* shot = DrawCanvases();
    EXPECT_GT(Engine::Screenshot::PixelAt(shot, 40, shot->h - 40).g, 200);
    EXPECT_EQ(Engine::Screenshot::PixelAt(shot, 70, shot->h - 40).g, 0);
    SDL_FreeSurface(shot);
}

} // namespace EngineTest

namespace EngineTest {

TEST_F(DrawingTest, SlicedImageKeepsItsBordersAndStretchesItsMiddle) {
    auto texture = Engine::Texture::Create(6, 6, "frame");
    SDL_Surface* s = texture->Surface();
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_Rect middle{2, 2, 2, 2};
    SDL_FillRect(s, &middle, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    texture->MarkDirty();
    // 10 canvas units per texture pixel, so the 2-pixel border is 20 units wide.
    auto sprite = std::make_shared<Engine::Sprite>("frame", texture, Platform::Rect{0, 0, 6, 6}, Vector2{3, 3}, 10,
                                                   Engine::SpriteBorder{2, 2, 2, 2});
    auto* image = MakeImage("Frame", Root(), 0, 0, 200, 100, {1, 1, 1, 1});
    image->sprite = sprite;
    image->type = ImageType::Sliced;
    SDL_Surface* shot = DrawCanvases();
    auto at = [&](int x, int yUp) { return Engine::Screenshot::PixelAt(shot, x, shot->h - 1 - yUp); };
    EXPECT_GT(at(10, 50).r, 200) << "left border";
    EXPECT_GT(at(100, 90).r, 200) << "top border";
    EXPECT_GT(at(100, 50).g, 200) << "middle";
    // Tells slicing from plain stretching, which would widen the border to a third of the image,
    // about 67, and leave red at x = 30.
    EXPECT_GT(at(30, 50).g, 200) << "the middle starts after the border";
    SDL_FreeSurface(shot);
    image->SetNativeSize();
    EXPECT_EQ(image->Rectangle()->Size(), Vector2(60, 60));
}

} // namespace EngineTest

namespace EngineTest {

// What a canvas drew is read between draws (the coverage checks, the focus frame); a graphic that goes,
// alone or with its object, leaves the list at once rather than at the next draw.
TEST_F(LayoutTest, AGraphicThatGoesLeavesTheCanvasDrawList) {
    auto* kept = MakeRect("Kept", Root(), 0, 0, 40, 40)->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* alone = MakeRect("Alone", Root(), 50, 0, 40, 40)->GetGameObject()->AddComponent<Engine::UI::Image>();
    auto* withObject = MakeRect("WithObject", Root(), 100, 0, 40, 40)->GetGameObject()->AddComponent<Engine::UI::Image>();
    Canvas::ForceUpdateCanvases();
    auto drawn = [&] {
        std::vector<const Graphic*> graphics;
        for (const auto& item : canvas->DrawList()) graphics.push_back(item.graphic);
        return graphics;
    };
    ASSERT_EQ(drawn(), (std::vector<const Graphic*>{kept, alone, withObject}));
    // Removes the component and leaves its object, so the object's end cannot be what clears the
    // entry. No canvas update is forced before the next check.
    Engine::DestroyImmediate(alone);
    EXPECT_EQ(drawn(), (std::vector<const Graphic*>{kept, withObject}));
    Engine::DestroyImmediate(withObject->GetGameObject());
    EXPECT_EQ(drawn(), (std::vector<const Graphic*>{kept}));
}

} // namespace EngineTest

namespace EngineTest {

// An image whose picture is not made yet makes it only once it lies on the screen: a counter parked
// off the edge costs nothing until it slides in.
TEST_F(LayoutTest, APictureNotMadeYetIsMadeOnlyWhenItsImageComesOnScreen) {
    int paintings = 0;
    auto picture = Engine::ShapePainter::Later("OffEdgeTest", 16, 16, {}, [&paintings](Engine::ShapePainter& p) {
        ++paintings;
        p.Circle(8, 8, 7, {1, 0, 0, 1});
    });
    auto* image = MakeImage("Parked", Root(), -60, 20, 40, 40, Platform::Color::White());
    image->sprite = picture;
    SDL_FreeSurface(DrawCanvases());
    EXPECT_EQ(paintings, 0);
    EXPECT_FALSE(picture->GetTexture()->IsMade());

    // The image now covers 30 to 70 by 20 to 60. The 16 px picture is enlarged 2.5 times, so the
    // circle's centre (8, 8) lands at (50, 40).
    image->Rectangle()->SetAnchoredPosition({30, 20});
    SDL_Surface* shot = DrawCanvases();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(paintings, 1);
    // The disc's middle, 50 px from the left and 40 px up a 240 px screen.
    const Uint8* middle = static_cast<const Uint8*>(shot->pixels) + (240 - 40) * shot->pitch + 50 * 4;
    EXPECT_GT(middle[0], 200);
    SDL_FreeSurface(shot);
}

// An auto-sized label takes the largest whole size between its smallest and largest at which its
// text fits the box, one line or wrapped, however many sizes it tries to find it.
TEST_F(LayoutTest, AnAutoSizedLabelTakesTheLargestSizeThatFits) {
    struct Case {
        const char* text;
        float width, height;
        bool wrap;
    };
    const Case cases[] = {
        {"Play", 300, 200, false},          {"Start a new game", 120, 60, false},
        {"Belvy's Dating Agency", 500, 90, false}, {"Find everyone in town their perfect match", 260, 90, true},
        {"Commencer une nouvelle partie", 90, 50, true}, {"Geburtstagsfeierlichkeiten", 40, 30, false},
    };
    // Measures the text at a fixed size with a separate label, so the search under test is checked
    // by plain measuring. Half a pixel of rounding is allowed, and wrapped text is held to the
    // height alone. The probe is destroyed again, so probes do not pile up under the root.
    auto fitsAt = [&](const Case& c, float points) {
        auto* probe = MakeRect("Probe", Root(), 0, 0, c.width, c.height)->GetGameObject()->AddComponent<Label>();
        probe->wordWrapping = c.wrap;
        probe->fontSize = points;
        probe->SetText(c.text);
        const bool fits = probe->PreferredHeight() <= c.height + 0.5f && (c.wrap || probe->PreferredWidth() <= c.width + 0.5f);
        Engine::DestroyImmediate(probe->GetGameObject());
        return fits;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto* label = MakeRect("Auto", Root(), 0, 0, c.width, c.height)->GetGameObject()->AddComponent<Label>();
        label->wordWrapping = c.wrap;
        label->autoSize = true;
        label->fontSizeMin = 8;
        label->fontSizeMax = 72;
        label->SetText(c.text);
        const float chosen = label->EffectiveFontSize();
        ASSERT_GE(chosen, 8);
        ASSERT_LE(chosen, 72);
        // At 8 the search can go no lower, so the text may still overflow.
        if (chosen > 8) {
            EXPECT_TRUE(fitsAt(c, chosen));
        }
        // Proves that the size is the largest: a choice of 30 is right only if 30 fits and 31 does
        // not. At 72 a larger size may fit but is not allowed.
        if (chosen < 72) {
            EXPECT_FALSE(fitsAt(c, chosen + 1));
        }
    }
}

} // namespace EngineTest
